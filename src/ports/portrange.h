/*
 * Half-open runs of ports, [first, first + count), with membership and overlap tests.
 */
#pragma once
// A run of consecutive I/O ports.
#include <cstdint>

struct TPortRange {
  std::uint16_t first;
  std::uint16_t count;
  // The sums and differences are taken in int, so a run that ends at 0xFFFF doesn't wrap.
  constexpr bool Contains(std::uint16_t port) const { return port >= first && port - first < count; }
  constexpr bool Overlaps(const TPortRange& other) const {
    return first < other.first + other.count && other.first < first + count;
  }
};
