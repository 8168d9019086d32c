/*
 * Wraps a TSimulatedCard with the bench's pots, jumpers, calibrator and slot. Each setter acts
 * only when its value changes: it reapplies the range and errors to the simulated card where they
 * depend on it, then calls OnChange. Port access reaches the simulated card only while the card is
 * in its slot.
 */
#include "practicecard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The offset pot that trims a range: RP3 for the unipolar ones, RP2 else.
int OffsetPotOf(card::TInputRange range) {
  return range == card::irZeroTo10V || range == card::irZeroTo20V ? TPracticeCard::rpUnipolarOffset
                                                                  : TPracticeCard::rpBipolarOffset;
}

void CheckPot(int pot) {
  if (pot < TPracticeCard::kFirstPot || pot > TPracticeCard::kLastPot)
    throw std::out_of_range("the card's pots are RP1 to RP3");
}

}  // namespace

TPracticeCard::TPracticeCard(TSimulatedCard::TMillisecondClock clock, std::uint32_t seed)
    : card_(std::move(clock), TSimulatedCard::SeededRandomSource(seed)), random_(seed) {
  card_.setNoiseAmplitude(0);  // the card adds its own, normally distributed
  potTurns_.fill(kPotMidTurns);
  std::uniform_real_distribution<double> offset(kFreshOffsetMinCodes, kFreshOffsetMaxCodes);
  std::uniform_real_distribution<double> gain(kFreshGainMin, kFreshGainMax);
  std::bernoulli_distribution negative(0.5);
  for (int r = 0; r < kRanges; ++r) {
    // Each range gets its own error: 4 to 10 codes of offset and 0.25 to 0.6 percent of gain, each
    // with a random sign.
    freshOffsetCodes_[r] = offset(random_) * (negative(random_) ? -1 : 1);
    freshGain_[r] = gain(random_) * (negative(random_) ? -1 : 1);
  }
  // Pushes the starting range and errors into the simulated card before any port access.
  ApplyTrims();
}

double TPracticeCard::PotTurns(int pot) const {
  CheckPot(pot);
  return potTurns_[std::size_t(pot)];
}

void TPracticeCard::setPotTurns(int pot, double turns) {
  CheckPot(pot);
  turns = std::clamp(turns, 0.0, kPotTurns);
  if (potTurns_[std::size_t(pot)] == turns) return;
  potTurns_[std::size_t(pot)] = turns;
  ApplyTrims();
  Changed();
}

void TPracticeCard::TurnPot(int pot, int steps) {
  // Whole steps from where the screw stands, so positions stay on the grid.
  const double at = std::round(PotTurns(pot) * kStepsPerTurn);
  // At 7.5 turns the screw stands on step 375; three steps more give 378/50 = 7.56 turns.
  setPotTurns(pot, (at + steps) / kStepsPerTurn);
}

card::TInputRange TPracticeCard::RangeOf(TPolarityJumper polarity, TSpanJumper span) {
  if (polarity == pjBipolar) return span == sj5V ? card::irPlusMinus5V : card::irPlusMinus10V;
  return span == sj5V ? card::irZeroTo10V : card::irZeroTo20V;
}

void TPracticeCard::setPolarity(TPolarityJumper v) {
  if (polarity_ == v) return;
  polarity_ = v;
  ApplyTrims();
  Changed();
}

void TPracticeCard::setSpan(TSpanJumper v) {
  if (span_ == v) return;
  span_ = v;
  ApplyTrims();
  Changed();
}

void TPracticeCard::setBaseAddress(std::uint16_t address) {
  if (card_.BaseAddress() == address) return;
  card_.setBaseAddress(address);
  Changed();
}

void TPracticeCard::setCalibratorVolts(double volts) {
  volts = std::clamp(volts, -kCalibratorLimit, kCalibratorLimit);
  // For example, 1.23456 V becomes 1.2346 V. A value that rounds to the current one changes
  // nothing and calls no OnChange.
  volts = std::round(volts / kCalibratorStep) * kCalibratorStep;
  if (calibratorVolts_ == volts) return;
  calibratorVolts_ = volts;
  Changed();
}

void TPracticeCard::setCalibratorConnected(bool v) {
  if (calibratorConnected_ == v) return;
  calibratorConnected_ = v;
  // Let go, the inputs start from where the calibrator held them.
  floating_.fill(calibratorVolts_);
  Changed();
}

void TPracticeCard::setInSlot(bool v) {
  if (inSlot_ == v) return;
  inSlot_ = v;
  Changed();
}

double TPracticeCard::OffsetErrorCodes(card::TInputRange range) const {
  const double turns = potTurns_[std::size_t(OffsetPotOf(range))];
  // The offset pot adds up to plus or minus kOffsetTrimCodes: +15 codes at 15 turns, -15 at 0
  // turns, nothing at mid-travel.
  return freshOffsetCodes_[range] + (turns - kPotMidTurns) / kPotMidTurns * kOffsetTrimCodes;
}

double TPracticeCard::GainError(card::TInputRange range) const {
  const double turns = potTurns_[rpGain];
  // Likewise, RP1 moves the gain error by up to plus or minus 0.01 around its fresh value.
  return freshGain_[range] + (turns - kPotMidTurns) / kPotMidTurns * kGainTrim;
}

void TPracticeCard::Changed() {
  if (OnChange) OnChange();
}

void TPracticeCard::ApplyTrims() {
  const card::TInputRange range = RangeOf(polarity_, span_);
  card_.setRange(range);
  // The simulated card takes the gain as a factor (1 + error) and the offset in volts, so the
  // codes are divided by the range's codes per volt.
  card_.setGainError(1 + GainError(range));
  card_.setOffsetError(OffsetErrorCodes(range) / double(card::CodesPerVolt(range)));
}

void TPracticeCard::SetInputsForConversion() {
  // Converts 0.25 codes of noise into volts of the current range.
  const double noiseVolts = kNoiseCodes / double(card::CodesPerVolt(Range()));
  const int channel = card_.SelectedChannel();
  double volts;
  if (calibratorConnected_) {
    volts = calibratorVolts_;
  } else {
    // A floating input picks up whatever is near and drifts, pulled back
    // a little towards 0 V by the input's leakage.
    double& drift = floating_[std::size_t(channel)];
    // Only the selected channel's drift moves: 0.98 times its last value plus a Gaussian step
    // scaled by 0.05 V, held within the calibrator's limits.
    drift =
        std::clamp(0.98 * drift + kFloatingStepVolts * gauss_(random_), -kCalibratorLimit, kCalibratorLimit);
    volts = drift;
  }
  card_.setInputVoltage(channel, volts + noiseVolts * gauss_(random_));
}

std::uint32_t TPracticeCard::In(std::uint16_t port) {
  if (!inSlot_) return kOpenBus;
  return card_.In(port);
}

void TPracticeCard::Out(std::uint16_t port, std::uint8_t value) {
  if (!inSlot_) return;
  // The input voltage and noise for the selected channel are set before a write to the result-high
  // register reaches the simulated card, so that write meets a fresh input.
  if (port == card_.BaseAddress() + card::kResultHighRegister) SetInputsForConversion();
  card_.Out(port, value);
}
