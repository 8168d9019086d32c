#pragma once
// The port helper a privilege suite gives its file capability: the one the
// build made, or the one PX_TEST_PORT_HELPER names (the suites' negative
// control starts a careless stand-in that way; the helper itself reads no
// such variable).
#include <cstdlib>
#include <string>

inline std::string PortHelperUnderTest() {
  const char* chosen = std::getenv("PX_TEST_PORT_HELPER");
  return chosen && *chosen ? std::string(chosen) : std::string(PX_BUILT_PORT_HELPER);
}
