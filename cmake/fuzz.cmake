# The fuzz build: clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every object is instrumented for coverage;
# only the fuzz targets link the fuzzer's own main (tests/fuzz).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PX_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
if(PX_SANITIZE)
  message(FATAL_ERROR "PX_FUZZ brings its own sanitizers; leave PX_SANITIZE off")
endif()
set(PX_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
add_compile_options(-fsanitize=fuzzer-no-link ${PX_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
add_link_options(${PX_FUZZ_SANITIZERS})
