// One calibration sweep of eight channels through the main window's reading
// handler against the simulated card, with a conversion that ends at once:
// the time per sweep and per port cycle, and the allocations per reading,
// counted by this binary's own operator new and malloc (QString's buffer
// comes from malloc), which should be the reading's text and nothing else.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "platform/application.h"
#include "portio/portbackendscope.h"
#include "portio/portio.h"
#include "portio/simulatedcard.h"

#include "allocationcount.h"

// --- the benchmark ----------------------------------------------------------
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSweeps = 20000;
constexpr int kChannels = 8;

// The simulated card, with every port cycle counted.
class TCountingCard : public TPortBackend {
 public:
  TSimulatedCard card;
  long cycles = 0;
  std::uint32_t In(std::uint16_t port) override {
    ++cycles;
    return card.In(port);
  }
  void Out(std::uint16_t port, std::uint8_t value) override {
    ++cycles;
    card.Out(port, value);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  TPortBackendScope<TCountingCard> ports;
  ports->card.setConversionTime(0);
  for (int ch = 0; ch < kChannels; ++ch) ports->card.setInputVoltage(ch, kDemoInputVoltages[std::size_t(ch)]);

  TMainForm form;
  form.CheckPanel->OnEnter(form.CheckPanel);  // takes the base address, 0x200
  TSetupSupporter* sup = form.SetSup;
  const TCalibEvent handler = sup->OnGetCalibString;
  bool itsAllBad = true;
  long failures = 0;
  auto sweep = [&] {
    for (int ch = 0; ch < kChannels; ++ch)
      if (handler(sup, std::uint8_t(ch), itsAllBad) == TMainForm::kADErrorText) ++failures;
  };
  sweep();  // the first use of the clock reads the time zone

  ports->cycles = 0;
  const TMeasured run = Measure([&] {
    for (int i = 0; i < kSweeps; ++i) sweep();
  });
  const std::chrono::duration<double, std::micro> spent(run.microseconds);
  const long allocations = run.allocations;
  const long cycles = ports->cycles;

  // One port cycle alone: a status read of the simulated card.
  constexpr int kPortReads = 1000000;
  std::uint32_t bits = 0;
  const Clock::time_point portStart = Clock::now();
  for (int i = 0; i < kPortReads; ++i) bits |= InPortB(card::kDefaultBaseAddress + 2);
  const std::chrono::duration<double, std::nano> portSpent = Clock::now() - portStart;

  // The clock the wait runs on, alone.
  constexpr int kClockCalls = 200000;
  double sink = 0;
  const Clock::time_point clockStart = Clock::now();
  for (int i = 0; i < kClockCalls; ++i) sink += LocalTimeOfDayMs();
  const std::chrono::duration<double, std::nano> clockSpent = Clock::now() - clockStart;
  volatile double keep = sink + bits;
  (void)keep;

  const double perSweep = spent.count() / kSweeps;
  const double perCycle = spent.count() * 1000.0 / double(cycles);
  const double readings = double(kSweeps) * kChannels;
  std::printf("calib_sweep_8ch: %.2f us\n", perSweep);
  std::printf("calib_sweep_per_port_cycle: %.1f ns\n", perCycle);
  std::printf("calib_port_cycle_alone: %.1f ns\n", portSpent.count() / kPortReads);
  std::printf("calib_port_cycles_per_reading: %.2f cycles\n", double(cycles) / readings);
  std::printf("calib_time_of_day_call: %.1f ns\n", clockSpent.count() / kClockCalls);
  std::printf("calib_sweep_vs_tick: %.5f ratio\n", perSweep / (TSetupSupporter::kTimerIntervalMs * 1000.0));
  std::printf("calib_allocations_per_reading: %.3f allocations\n", double(allocations) / readings);
  std::printf("calib_failed_readings: %ld readings\n", failures);
  return 0;
}
