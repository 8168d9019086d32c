# The assistant's window, its placement and its calibration record
px_add_test(test_assistant_record SOURCES assistant/test_assistant_record.cpp LIBS assistantwindow)
px_add_test(test_assistant_window SOURCES assistant/test_assistant_window.cpp LIBS assistantwindow)
