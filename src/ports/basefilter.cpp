/*
 * Decides whether a card base is served and words the refusal. Check follows the administrator's
 * list when there is one; otherwise it refuses any base whose registers overlap a system device.
 * BaseRefusalLine then names either that device or the file.
 */
#include "basefilter.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr TPortRange RegistersAt(std::uint16_t base) {
  return {base, card::kRegisterCount};
}

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

const TSystemDevice* SystemDeviceAt(std::uint16_t base) {
  for (const TSystemDevice& device : kSystemDevices)
    if (device.ports.Overlaps(RegistersAt(base))) return &device;
  return nullptr;
}

TBaseVerdict TBaseFilter::Check(std::uint16_t base) const {
  // A list, even one that names a system-device base, replaces the built-in refusal entirely.
  if (allowed_)
    return std::find(allowed_->begin(), allowed_->end(), base) != allowed_->end() ? TBaseVerdict::bvServed
                                                                                  : TBaseVerdict::bvNotListed;
  return SystemDeviceAt(base) ? TBaseVerdict::bvSystemDevice : TBaseVerdict::bvServed;
}

std::string BaseRefusalLine(std::uint16_t base, TBaseVerdict verdict, const std::string& configFile) {
  std::string line = "base " + Hex(base) + " refused: ";
  const TSystemDevice* device = SystemDeviceAt(base);
  // Any verdict other than bvSystemDevice is worded as a base the file does not list. The device
  // is looked up again because the verdict does not carry it.
  if (verdict != TBaseVerdict::bvSystemDevice || !device) return line + configFile + " does not list it";
  return line + "its registers " + Hex(base) + "-" + Hex(base + card::kRegisterCount - 1u) + " overlap " +
         device->name + ", which Linux drives; an administrator can allow it in " + configFile;
}
