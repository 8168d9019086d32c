/*
 * Forwards every read and write to a TCardPortGate, which passes only the card's access pattern at
 * served bases; Granted checks a port against kGrantedPorts.
 */
#include "hardwarebackend.h"

#include <utility>

THardwareBackend::THardwareBackend(TRawPortIo raw) : gate_(std::move(raw)) {}

THardwareBackend::THardwareBackend(TCardPortGate gate) : gate_(std::move(gate)) {}

bool THardwareBackend::Granted(std::uint16_t port) {
  for (const TPortRange& range : kGrantedPorts)
    if (range.Contains(port)) return true;
  return false;
}

std::uint32_t THardwareBackend::In(std::uint16_t port) {
  return gate_.In(port);
}

void THardwareBackend::Out(std::uint16_t port, std::uint8_t value) {
  gate_.Out(port, value);
}
