# The calibration assistant's model and sentences, from tables
px_add_test(test_assistant_model SOURCES assistant/test_assistant_model.cpp LIBS assistant)
# The sweeps and panel entries the program hands on to the assistant
px_add_test(test_assistant_feed SOURCES assistant/test_assistant_feed.cpp LIBS px407app)
# A fresh practice card calibrated by following the assistant alone
px_add_test(test_assistant_follower SOURCES assistant/test_assistant_follower.cpp practice/benchfixture.h
  LIBS px407app practice assistant)
