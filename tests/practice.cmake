# Suites of the practice card's window, and the calibration rehearsed on it
px_add_test(test_practice_calibration SOURCES practice/test_practice_calibration.cpp practice/benchfixture.h
  LIBS px407app practice)
px_add_test(test_practice_window SOURCES practice/test_practice_window.cpp practice/benchfixture.h
  LIBS px407app practice)
px_add_test(test_practice_keys SOURCES practice/test_practice_keys.cpp practice/benchfixture.h
  LIBS px407app practice)
