# The assistant's window, its placement and its calibration record
px_add_test(test_assistant_record SOURCES assistant/test_assistant_record.cpp LIBS assistantwindow)
px_add_test(test_assistant_window SOURCES assistant/test_assistant_window.cpp LIBS assistantwindow)
px_add_test(test_assistant_link SOURCES assistant/test_assistant_link.cpp LIBS px407app)
# The assistant driven with real keys and pointer under Xvfb
add_test(NAME test_assistant_e2e COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/assistant.sh $<TARGET_FILE:px407-demo>
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/atspi.py)
set_tests_properties(test_assistant_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240 RUN_SERIAL TRUE)
