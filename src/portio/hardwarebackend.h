#pragma once
// The backend of a real machine with port access of its own: reads and
// writes the processor's I/O ports, but only the card's access pattern
// (ports/portpattern.h) at the bases the filter serves (ports/basefilter.h),
// the same that the port helper serves. Anything else is never touched: a
// read answers 0xFF, like an empty bus, and a write does nothing.
#include <cstdint>

#include "portio.h"
#include "ports/portpattern.h"

static_assert(kRefusedRead == kOpenBus, "a refused read answers as an empty bus does");

class THardwareBackend : public TPortBackend {
 public:
  // With the built-in base filter.
  explicit THardwareBackend(TRawPortIo raw);
  explicit THardwareBackend(TCardPortGate gate);

  // True for the ports of kGrantedPorts, the ones asked of the kernel.
  static bool Granted(std::uint16_t port);

  std::uint32_t In(std::uint16_t port) override;
  void Out(std::uint16_t port, std::uint8_t value) override;

  // Requests refused so far.
  std::uint64_t Refused() const { return gate_.Refused(); }

 private:
  TCardPortGate gate_;
};
