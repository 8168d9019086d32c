# Suites of the toolkit layer
px_add_test(test_platform_canvas SOURCES platform/test_canvas.cpp LIBS platform)
px_add_test(test_platform_basics SOURCES platform/test_basics.cpp LIBS platform)
px_add_test(test_platform_application SOURCES platform/test_application.cpp LIBS platform)
px_add_test(test_platform_picture SOURCES platform/test_picture.cpp LIBS platform)
px_add_test(test_platform_controls SOURCES platform/test_controls.cpp LIBS platform)
px_add_test(test_platform_platformchoice SOURCES platform/test_platformchoice.cpp LIBS platform)
px_add_test(test_platform_userchanges SOURCES platform/test_userchanges.cpp LIBS platform)
