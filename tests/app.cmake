# Suites of the PX-407 program
px_add_test(test_app_mainform SOURCES app/test_mainform.cpp LIBS px407app)

# The real executable under Xvfb, driven by real key events.
add_test(NAME test_app_e2e_exit COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/exit.sh $<TARGET_FILE:px407-setup>)
set_tests_properties(test_app_e2e_exit PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE)
px_add_test(test_app_board SOURCES app/test_board.cpp LIBS px407app)
set_tests_properties(test_app_board PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/app/screen-1280x1024.json")
px_add_test(test_app_formbinder SOURCES app/test_formbinder.cpp LIBS px407app)
# Popups near the screen's edges under a window manager with a title bar.
add_test(NAME test_app_e2e_popup_edges COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/popup-edges.sh $<TARGET_FILE:px407-demo>)
set_tests_properties(test_app_e2e_popup_edges PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE)

# The A/D read and the calibration procedures
px_add_test(test_app_adread SOURCES app/test_adread.cpp LIBS px407app)
px_add_test(test_app_calibration SOURCES app/test_calibration.cpp LIBS px407app)

# Calibration on the simulated card, read from outside through the
# accessibility bus: once with the card found, once with its switch elsewhere.
foreach(scenario card nocard)
  add_test(NAME test_app_e2e_calibration_${scenario}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/calibration.sh $<TARGET_FILE:px407-demo>
      ${CMAKE_CURRENT_SOURCE_DIR}/e2e/atspi.py ${scenario})
  set_tests_properties(test_app_e2e_calibration_${scenario} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE)
endforeach()
