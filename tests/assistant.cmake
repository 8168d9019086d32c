# The calibration assistant's model and sentences, from tables
px_add_test(test_assistant_model SOURCES assistant/test_assistant_model.cpp LIBS assistant)
# The sweeps and panel entries the program hands on to the assistant
px_add_test(test_assistant_feed SOURCES assistant/test_assistant_feed.cpp LIBS px407app)
