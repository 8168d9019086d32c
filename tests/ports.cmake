# Suites of the port helper and the program's side of it
find_package(Threads REQUIRED)
px_add_test(test_ports_pattern SOURCES ports/tst_portpattern.cpp LIBS portio)
px_add_test(test_ports_protocol SOURCES ports/tst_portprotocol.cpp LIBS portprotocol)
px_add_test(test_ports_helperbackend SOURCES ports/tst_helperbackend.cpp ports/helperpair.h portio/portaccesstostring.h
  LIBS portio portserver Threads::Threads)
px_add_test(test_ports_access SOURCES ports/tst_portaccess.cpp LIBS portio)
add_dependencies(test_ports_access px407-ports)
target_compile_definitions(test_ports_access PRIVATE PX_BUILT_PORT_HELPER="$<TARGET_FILE:px407-ports>")
px_add_test(test_ports_helperprivileges SOURCES ports/tst_helperprivileges.cpp portio/procstatus.h LIBS portserver)
# The program's start with real privileges (as root): the helper with its
# file capability, and the program started through sudo.
px_add_test(test_ports_privilegedstart SOURCES ports/tst_privilegedstart.cpp LIBS portio portserver)
add_dependencies(test_ports_privilegedstart px407-ports)
target_compile_definitions(test_ports_privilegedstart PRIVATE PX_BUILT_PORT_HELPER="$<TARGET_FILE:px407-ports>")
px_add_test(test_ports_basefilter SOURCES ports/tst_basefilter.cpp LIBS portio)
target_sources(test_ports_privilegedstart PRIVATE ports/testhelper.h)
# The program's readings without a card, through the helper as a user meets
# it (as root, on a kernel that grants ports: the QEMU guest).
px_add_test(test_ports_nocard SOURCES ports/tst_nocard.cpp ports/testhelper.h LIBS px407app portserver)
add_dependencies(test_ports_nocard px407-ports)
target_compile_definitions(test_ports_nocard PRIVATE PX_BUILT_PORT_HELPER="$<TARGET_FILE:px407-ports>")
# What the privilege suites must fail against (their negative control): a
# helper that keeps its capabilities, and one that serves every base.
foreach(careless keeps-capabilities serves-every-base)
  add_executable(px407-helper-${careless} ports/carelesshelper.cpp)
  target_link_libraries(px407-helper-${careless} PRIVATE portserver)
  set_target_properties(px407-helper-${careless} PROPERTIES AUTOMOC OFF)
  px_strict(px407-helper-${careless})
endforeach()
target_compile_definitions(px407-helper-keeps-capabilities PRIVATE PX_CARELESS_KEEPS_CAPABILITIES)

# The suites above on a real kernel: a QEMU guest booted from the build's
# files, where ioperm works (skipped, with one line, without QEMU, the
# kernel package or root).
add_test(NAME test_ports_qemu COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/qemu/run-guest.sh ${CMAKE_BINARY_DIR})
set_tests_properties(test_ports_qemu PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
