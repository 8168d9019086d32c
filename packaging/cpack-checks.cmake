# Read by cpack before it builds the package.
if(DEFINED CPACK_PX_BUILD_PREFIX AND NOT CPACK_PX_BUILD_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR
    "This build is configured for ${CPACK_PX_BUILD_PREFIX}, the package installs into "
    "${CPACK_PACKAGING_INSTALL_PREFIX}: px407-setup would look for its port helper in the wrong "
    "place. Configure the build with -DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}.")
endif()
