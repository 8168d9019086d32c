// A stand-in for px407-ports that does what the real helper must not: it
// keeps every capability it started with and serves every card base, the
// PC's own devices' included. Only the privilege suites use it, started in
// place of the helper (PX_TEST_PORT_HELPER), to show that their checks fail
// against a helper like this one.
#include <cerrno>
#include <vector>

#include "ports/portserver.h"

int main() {
  constexpr int kSocketFd = 3;
  int error = 0;
  const THelperStatus status = TakePorts(error);
  const auto hello = EncodeHello({status, std::uint8_t(error > 255 ? 255 : error)});
  if (!WriteFull(kSocketFd, hello.data(), hello.size()) || status != THelperStatus::hsReady) return 1;
  std::vector<std::uint16_t> everyBase;
  for (std::uint16_t base = kCardPorts.first; base <= card::kLastBaseAddress; base += card::kBaseAddressStep)
    everyBase.push_back(base);
  TCardPortGate gate(ProcessorPortIo(), TBaseFilter(everyBase), {});
  return ServePorts(kSocketFd, gate).endedByEof ? 0 : 1;
}
