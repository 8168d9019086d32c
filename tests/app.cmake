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
# accessibility bus: once with the card found, once with its switch elsewhere,
# once ending with File, Exit while it reads.
foreach(scenario card nocard exit)
  add_test(NAME test_app_e2e_calibration_${scenario}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/calibration.sh $<TARGET_FILE:px407-demo>
      ${CMAKE_CURRENT_SOURCE_DIR}/e2e/atspi.py ${scenario})
  set_tests_properties(test_app_e2e_calibration_${scenario} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE)
endforeach()

# The real executable on a headless weston with XWayland: run as an X client,
# its windows where it put them.
add_test(NAME test_app_e2e_wayland COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland.sh $<TARGET_FILE:px407-setup>)
set_tests_properties(test_app_e2e_wayland PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE)

# The whole program enlarged by a desktop scale factor of 2.
px_add_test(test_app_scaling SOURCES app/test_scaling.cpp LIBS px407app)
set_tests_properties(test_app_scaling PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")

# The tables of options and jumper positions, without a window.
px_add_test(test_app_optiontables SOURCES app/test_optiontables.cpp LIBS px407app)

# The option panels driven as a user does, on the whole main window.
add_library(options_fixture STATIC app/optionsfixture.cpp app/optionsfixture.h app/steps.h app/wheel.h)
target_include_directories(options_fixture PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/app)
target_link_libraries(options_fixture PUBLIC px407app Qt6::Test)
px_strict(options_fixture)
px_add_test(test_app_options SOURCES app/test_options.cpp LIBS options_fixture)
px_add_test(test_app_iolines SOURCES app/test_iolines.cpp LIBS options_fixture)
px_add_test(test_app_accessibility SOURCES app/test_accessibility.cpp LIBS options_fixture)

# What a screen reader reads of the running program, over the accessibility
# bus of a private session under Xvfb.
add_test(NAME test_app_e2e_accessibility
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/accessibility.sh $<TARGET_FILE:px407-demo>)
set_tests_properties(test_app_e2e_accessibility PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE)

# A day of calibration on the simulated card, 864,000 sweeps. The sanitizer
# build keeps freed memory in quarantine, which resident memory would show:
# the test runs there without it (leaks are what LeakSanitizer finds).
px_add_test(test_app_calibrationday SOURCES app/test_calibrationday.cpp app/pluggablecard.h LIBS px407app)
if(PX_SANITIZE)
  set_property(TEST test_app_calibrationday APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0")
endif()
# The card taken out during a sweep, with Retry and Cancel.
px_add_test(test_app_calibrationfaults SOURCES app/test_calibrationfaults.cpp app/pluggablecard.h LIBS px407app)

# A long random user session on the whole main window and the practice card.
px_add_test(test_app_usersession
  SOURCES app/test_usersession.cpp app/usersession.cpp app/usersession.h app/sessionwatch.cpp app/sessionwatch.h
    app/watchedcard.h app/wheel.h LIBS px407app practice card)
set_tests_properties(test_app_usersession PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/app/screen-1280x1024.json")
