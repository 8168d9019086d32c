# The Debian package, built by CPack from this build's programs and checked
# from outside: contents, menu entries, metadata, icons, maintainer scripts,
# lintian. It never installs the package. The package is made from release
# programs, so a sanitizer build does not build one.
if(NOT PX_SANITIZE)
  add_test(NAME test_packaging_deb
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/deb.sh
                   ${CMAKE_BINARY_DIR} $<TARGET_EXISTS:px407-ports>)
  set_tests_properties(test_packaging_deb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()

# The programs the README names under build-release/ are built by run.sh.
add_test(NAME test_packaging_readme_programs
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/readme-programs.sh ${CMAKE_SOURCE_DIR})
