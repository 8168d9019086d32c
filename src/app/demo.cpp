// The program on a simulated PX-407: no card, driver or privilege needed.
// Everything else is the program as it runs on a card.
//
// The simulated card's address switch stands at 0x200, as a card leaves the
// factory; PX407_DEMO_BASE (hexadecimal, a multiple of 8 up to 3F8) sets it
// elsewhere, to try the program against a card it does not find.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "portio/simulatedcard.h"
#include "settings.h"

namespace {

constexpr const char* kBaseVariable = "PX407_DEMO_BASE";

// False when the variable holds no address the switch can be set to.
bool SetSwitchFromEnvironment(TSimulatedCard& card) {
  const char* text = std::getenv(kBaseVariable);
  if (!text || !*text) return true;
  char* end = nullptr;
  const unsigned long address = std::strtoul(text, &end, 16);
  try {
    if (*end != '\0' || address > TSimulatedCard::kLastBaseAddress) throw std::invalid_argument(text);
    card.setBaseAddress(std::uint16_t(address));
  } catch (const std::invalid_argument&) {
    std::fprintf(stderr, "%s=%s: not a base address (a multiple of 8 from 0 to 3F8, in hexadecimal)\n",
                 kBaseVariable, text);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!SetSwitchFromEnvironment(InstallSimulatedCard())) return 2;
  return RunSettings(argc, argv);
}
