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
# What the privilege suites must fail against: a helper that keeps its
# capabilities and serves every base (their negative control).
add_executable(px407-careless-helper ports/carelesshelper.cpp)
target_link_libraries(px407-careless-helper PRIVATE portserver)
set_target_properties(px407-careless-helper PROPERTIES AUTOMOC OFF)
px_strict(px407-careless-helper)
