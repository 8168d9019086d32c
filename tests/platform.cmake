# Suites of the toolkit layer
px_add_test(test_platform_canvas SOURCES platform/test_canvas.cpp LIBS platform)
px_add_test(test_platform_basics SOURCES platform/test_basics.cpp LIBS platform)
# The program-defined message it sends as its example is the board image's.
px_add_test(test_platform_application SOURCES platform/test_application.cpp LIBS SetupCtrls)
px_add_test(test_platform_picture SOURCES platform/test_picture.cpp LIBS platform)
px_add_test(test_platform_controls SOURCES platform/test_controls.cpp LIBS platform)
px_add_test(test_platform_platformchoice SOURCES platform/test_platformchoice.cpp LIBS platform)
px_add_test(test_platform_userchanges SOURCES platform/test_userchanges.cpp LIBS platform)
px_add_test(test_platform_richtext SOURCES platform/test_richtext.cpp LIBS platform)
px_add_test(test_platform_events SOURCES platform/test_events.cpp LIBS platform)
px_add_test(test_platform_listbox SOURCES platform/test_listbox.cpp LIBS platform)
px_add_test(test_platform_windowaccessibility SOURCES platform/test_windowaccessibility.cpp LIBS platform)
