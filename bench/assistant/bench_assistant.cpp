// The calibration assistant's model: the update for one sweep of eight
// channels once its window is full, and the allocations per sweep then,
// alone and fed by the main window's own reading loop against the
// simulated card, with and without the assistant listening.
#include <array>
#include <cstdio>
#include <optional>

#include "SetupCtrls/setupsupporter.h"
#include "allocationcount.h"
#include "app/mainform.h"
#include "assistant/sweepmodel.h"
#include "platform/application.h"
#include "portio/portbackendscope.h"
#include "portio/simulatedcard.h"

namespace {

constexpr int kModelSweeps = 200000;
constexpr int kLoopSweeps = 20000;
constexpr std::int64_t kTickMs = 100;
// Sweeps that fill the window before anything is measured.
constexpr int kFill = 2 * assistant::TSweepModel::kCapacity;

// Readings round the gain point, some failed: every branch of the update.
constexpr int kPatternLength = 7;
constexpr std::array<int, kPatternLength> kPattern = {4094, 4095, 4095, 4093, 4094, 4090, -1};

std::array<std::optional<int>, assistant::TSweepModel::kChannels> SweepCodes(int i) {
  std::array<std::optional<int>, assistant::TSweepModel::kChannels> codes;
  for (std::size_t ch = 0; ch < codes.size(); ++ch) {
    const int code = kPattern[(std::size_t(i) + ch) % kPatternLength];
    if (code >= 0) codes[ch] = code;
  }
  return codes;
}

struct TRun {
  double microsPerSweep;
  double allocationsPerSweep;
};

TRun ModelAlone() {
  std::vector<std::array<std::optional<int>, assistant::TSweepModel::kChannels>> sweeps;
  for (int i = 0; i < kPatternLength; ++i) sweeps.push_back(SweepCodes(i));
  assistant::TSweepModel model;
  model.setStep(card::irPlusMinus5V, card::csGain);
  std::int64_t msecs = 0;
  for (int i = 0; i < kFill; ++i) model.addSweep(sweeps[std::size_t(i % kPatternLength)], msecs += kTickMs);
  double sink = 0;
  const TMeasured run = Measure([&] {
    for (int i = 0; i < kModelSweeps; ++i) {
      model.addSweep(sweeps[std::size_t(i % kPatternLength)], msecs += kTickMs);
      sink += model.channel(i % assistant::TSweepModel::kChannels).distanceLsb;
    }
  });
  volatile double keep = sink;
  (void)keep;
  return {run.microseconds / kModelSweeps, double(run.allocations) / kModelSweeps};
}

// Sweeps of the program's reading handler, with the assistant's model
// listening or not.
TRun ProgramLoop(TMainForm& form, bool listening) {
  assistant::TSweepModel model;
  std::int64_t msecs = 0;
  form.OnCalibSweep = nullptr;
  if (listening)
    form.OnCalibSweep = [&](QObject*, const TMainForm::TSweepCodes& codes, card::TInputRange range,
                            std::uint8_t panel) {
      model.setStep(range, panel == TMainForm::cpGain ? card::csGain : card::csOffset);
      model.addSweep(codes, msecs += kTickMs);
    };
  TSetupSupporter* sup = form.SetSup;
  const TCalibEvent handler = sup->OnGetCalibString;
  bool itsAllBad = true;
  auto sweep = [&] {
    for (int ch = 0; ch < card::kChannelCount; ++ch) (void)handler(sup, std::uint8_t(ch), itsAllBad);
  };
  for (int i = 0; i < kFill; ++i) sweep();
  const TMeasured run = Measure([&] {
    for (int i = 0; i < kLoopSweeps; ++i) sweep();
  });
  return {run.microseconds / kLoopSweeps, double(run.allocations) / kLoopSweeps};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const TRun alone = ModelAlone();

  TApplication app(argc, argv);
  TPortBackendScope<TSimulatedCard> card;
  card->setConversionTime(0);
  for (int ch = 0; ch < card::kChannelCount; ++ch) card->setInputVoltage(ch, 4.9963);
  TMainForm form;
  form.GainPanel->OnEnter(form.GainPanel);  // takes the base address, 0x200
  const TRun without = ProgramLoop(form, false);
  const TRun with = ProgramLoop(form, true);

  std::printf("assistant_model_sweep_8ch: %.3f us\n", alone.microsPerSweep);
  std::printf("assistant_model_allocations_per_sweep: %.3f allocations\n", alone.allocationsPerSweep);
  std::printf("assistant_loop_sweep_without: %.2f us\n", without.microsPerSweep);
  std::printf("assistant_loop_sweep_with: %.2f us\n", with.microsPerSweep);
  std::printf("assistant_loop_with_vs_without: %.3f ratio\n", with.microsPerSweep / without.microsPerSweep);
  std::printf("assistant_loop_allocations_per_sweep_without: %.3f allocations\n",
              without.allocationsPerSweep);
  std::printf("assistant_loop_allocations_per_sweep_with: %.3f allocations\n", with.allocationsPerSweep);
  std::printf("assistant_added_allocations_per_sweep: %.3f allocations\n",
              with.allocationsPerSweep - without.allocationsPerSweep);
  return 0;
}
