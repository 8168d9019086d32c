// Stand-ins for px407-ports that each do one thing the real helper must
// not, built twice from this file:
//   PX_CARELESS_KEEPS_CAPABILITIES  keeps every capability it started with
//   (otherwise)                     serves every card base, the PC's own
//                                   devices' included
// Only the privilege suites use them, started in place of the helper
// (PX_TEST_PORT_HELPER), to show that their checks fail against them.
#include <cerrno>
#include <vector>

#include "ports/portserver.h"

int main() {
  int error = 0;
  THelperStatus status = TakePorts(error);
#ifndef PX_CARELESS_KEEPS_CAPABILITIES
  if (!GiveUpEveryCapability()) status = THelperStatus::hsPrivilegesKept;
#endif
  if (!SendHello(kHelperSocketFd, status, error) || status != THelperStatus::hsReady) return 1;
#ifdef PX_CARELESS_KEEPS_CAPABILITIES
  TCardPortGate gate(ProcessorPortIo());
#else
  std::vector<std::uint16_t> everyBase;
  for (std::uint16_t base = kCardPorts.first; base <= card::kLastBaseAddress; base += card::kBaseAddressStep)
    everyBase.push_back(base);
  TCardPortGate gate(ProcessorPortIo(), TBaseFilter(everyBase), {});
#endif
  return ServePorts(kHelperSocketFd, gate).endedByEof ? 0 : 1;
}
