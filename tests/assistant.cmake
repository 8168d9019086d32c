# The calibration assistant's model and sentences, from tables
px_add_test(test_assistant_model SOURCES assistant/test_assistant_model.cpp LIBS assistant)
