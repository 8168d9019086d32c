#pragma once
// Which card bases the port helper and the in-process hardware backend
// serve. The card's access pattern (portpattern.h) admits every base from
// 0x100 to 0x3F8, but Linux drives standard PC devices in that space, and a
// member of the px407 group is trusted with the card, not with those. So a
// base whose three registers overlap one of kSystemDevices is refused,
// unless the administrator's configuration file (baseconfig.h) names the
// bases the card may have: then exactly those are served, and no other.
//
// A refused base is a card that does not answer: the gate (portpattern.h)
// answers its reads as an empty bus and drops its writes.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card/registers.h"
#include "portrange.h"

// A device of the PC that Linux drives inside the card space.
struct TSystemDevice {
  TPortRange ports;
  const char* name;
};

// The standard devices at fixed addresses between 0x100 and 0x3FF.
inline constexpr TSystemDevice kSystemDevices[] = {
    {{0x170, 8}, "the secondary IDE channel"},
    {{0x1F0, 8}, "the primary IDE channel"},
    {{0x376, 1}, "the secondary IDE channel's control register"},
    {{0x3F6, 1}, "the primary IDE channel's control register"},
    {{0x2E8, 8}, "the serial port COM4"},
    {{0x2F8, 8}, "the serial port COM2"},
    {{0x3E8, 8}, "the serial port COM3"},
    {{0x3F8, 8}, "the serial port COM1"},
    {{0x278, 8}, "the parallel port LPT2"},
    {{0x378, 8}, "the parallel port LPT1"},
    {{0x3BC, 4}, "the parallel port of the monochrome adapter"},
    {{0x3F0, 8}, "the floppy disk controller"},
    {{0x3B0, 0x30}, "the VGA adapter"},
};

enum class TBaseVerdict : std::uint8_t {
  bvServed,
  bvSystemDevice,  // overlaps a standard device and no file allows it
  bvNotListed,     // the configuration file names bases, and not this one
};

class TBaseFilter {
 public:
  // Without a configuration: every base but those of the system devices.
  TBaseFilter() = default;
  // With the bases an administrator allows: those and no other.
  explicit TBaseFilter(std::vector<std::uint16_t> allowed) : allowed_(std::move(allowed)) {}

  TBaseVerdict Check(std::uint16_t base) const;
  bool Listing() const { return allowed_.has_value(); }

 private:
  std::optional<std::vector<std::uint16_t>> allowed_;
};

// The first system device that one of the card's registers at `base` would
// touch, or nullptr.
const TSystemDevice* SystemDeviceAt(std::uint16_t base);

// The card base a port of the card space belongs to.
constexpr std::uint16_t BaseOfPort(std::uint16_t port) {
  return std::uint16_t(port - port % card::kBaseAddressStep);
}

// "base 0x3F8 refused: its registers 0x3F8-0x3FA overlap the serial port
// COM1, which Linux drives; an administrator can allow it in <file>", or
// "base 0x300 refused: <file> does not list it". No line end.
std::string BaseRefusalLine(std::uint16_t base, TBaseVerdict verdict, const std::string& configFile);
