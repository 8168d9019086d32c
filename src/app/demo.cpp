// The program on the practice card: a simulated PX-407 on a bench of its own
// (calibrator, range jumpers, address switch, trimming pots, slot), opened in
// the "PX-407 practice card" window beside the main window. No card, driver
// or privilege is needed; everything else is the program as it runs on a
// card, reading the practice card through its ports.
//
// The card's address switch stands at 200, as a card leaves the factory and
// as the program's own starts; each run brings a fresh card, out of
// calibration by its own amount.
#include <chrono>
#include <memory>

#include "app/mainform.h"
#include "portio/practicecard.h"
#include "practice/practicewindow.h"
#include "settings.h"

int main(int argc, char** argv) {
  const auto seed = std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
  auto card = std::make_unique<TPracticeCard>(TSimulatedCard::SteadyClock(), seed);
  TPracticeCard& practice = *card;
  setPortBackend(std::move(card));
  return RunSettings(argc, argv, [&practice](TMainForm& form) {
    // Owned by the main window, and kept above it by the window manager.
    auto* bench = new TPracticeWindow(practice, &form);
    bench->show();
    bench->KeepClearOf(form.BoardImage1);
  });
}
