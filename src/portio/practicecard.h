#pragma once
// The practice card: a PX-407 on the bench with the parts a technician
// handles while setting it up and calibrating it. Its range jumpers and its
// address switch decide how and where it converts, whatever the program
// believes; its three 15-turn trimming pots RP1 (gain), RP2 (offset of the
// bipolar ranges) and RP3 (offset of 0 to 10 V) trim its converter; a
// calibrator drives all eight inputs wired together, or nothing (the inputs
// float and the readings wander); and the card can be taken out of its slot,
// when every port reads like an empty bus.
//
// It is a port backend like the hardware: the program reads it through the
// same InPortB/OutPortB. The conversions themselves are the simulated
// card's, with the card's clock injected, so tests need no waiting.
//
// The converter: x = (V + noise - bottom) * codes per volt * (1 + gain error)
// + offset error, in codes; the code is x to the nearest step (a transition
// half a step either side of each code, as a real converter's), clamped to
// 0..4095. Gain pivots on the bottom of the range, so the offset point just
// above the bottom hardly moves when RP1 is turned: offset first, gain second.
// A fresh card leaves the bench out of calibration by an amount drawn from
// its seed: several steps of offset and a few tenths of a percent of gain on
// every range, every pot at mid-travel.
#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "card/calibrationtable.h"
#include "card/inputrange.h"
#include "card/registers.h"
#include "portio.h"
#include "simulatedcard.h"

// The polarity jumper, BIP or UNIP, and the span jumper, 5V or 10V.
enum TPolarityJumper : std::uint8_t { pjBipolar, pjUnipolar };
enum TSpanJumper : std::uint8_t { sj5V, sj10V };

class TPracticeCard : public TPortBackend {
 public:
  // The pots, by the number printed beside them on the card.
  enum TPot : std::uint8_t {
    rpGain = card::cpGainPot,
    rpBipolarOffset = card::cpBipolarOffsetPot,
    rpUnipolarOffset = card::cpUnipolarOffsetPot
  };
  static constexpr int kFirstPot = rpGain;
  static constexpr int kLastPot = rpUnipolarOffset;

  static constexpr double kPotTurns = 15.0;
  static constexpr double kPotMidTurns = kPotTurns / 2;
  // The finest step a hand gives a trimming screw: 1/50 of a turn.
  static constexpr int kStepsPerTurn = 50;
  // What a pot trims from one end of its travel to the middle.
  static constexpr double kOffsetTrimCodes = 15.0;
  static constexpr double kGainTrim = 0.01;  // a fraction of the reading

  // The calibrator's output: -10.5 V to +10.5 V in steps of 0.1 mV.
  static constexpr double kCalibratorLimit = 10.5;
  static constexpr double kCalibratorStep = 0.0001;

  // Standard deviation of the converter's noise, in codes.
  static constexpr double kNoiseCodes = 0.25;
  // A floating input drifts by about this much from one conversion to the next.
  static constexpr double kFloatingStepVolts = 0.05;

  // How far out of calibration a fresh card is, at least and at most.
  static constexpr double kFreshOffsetMinCodes = 4.0;
  static constexpr double kFreshOffsetMaxCodes = 10.0;
  static constexpr double kFreshGainMin = 0.0025;
  static constexpr double kFreshGainMax = 0.006;

  // A card with the errors drawn from `seed`, on the given clock.
  TPracticeCard(TSimulatedCard::TMillisecondClock clock, std::uint32_t seed);

  // Called after every change of a setting, pot or the calibrator.
  std::function<void()> OnChange;

  double PotTurns(int pot) const;
  // Stops at both ends of the travel; pots are 1 to 3, else std::out_of_range.
  void setPotTurns(int pot, double turns);
  // Turns by whole steps of 1/50 of a turn, clockwise for positive counts.
  void TurnPot(int pot, int steps);

  TPolarityJumper Polarity() const { return polarity_; }
  void setPolarity(TPolarityJumper v);
  TSpanJumper Span() const { return span_; }
  void setSpan(TSpanJumper v);
  // The range the jumpers set.
  card::TInputRange Range() const { return card_.Range(); }
  static card::TInputRange RangeOf(TPolarityJumper polarity, TSpanJumper span);

  // The address the card's switch sets: a multiple of 8 up to 0x3F8.
  std::uint16_t BaseAddress() const { return card_.BaseAddress(); }
  void setBaseAddress(std::uint16_t address);

  // Volts, limited to the calibrator's range and rounded to its step.
  double CalibratorVolts() const { return calibratorVolts_; }
  void setCalibratorVolts(double volts);
  bool CalibratorConnected() const { return calibratorConnected_; }
  void setCalibratorConnected(bool v);

  bool InSlot() const { return inSlot_; }
  void setInSlot(bool v);

  // The errors of the range the jumpers set, as the pots leave them: the
  // code offset at the bottom of the range, and the gain error as a fraction.
  double OffsetErrorCodes() const { return OffsetErrorCodes(Range()); }
  double GainError() const { return GainError(Range()); }
  double OffsetErrorCodes(card::TInputRange range) const;
  double GainError(card::TInputRange range) const;

  // The converter behind the ports (read-only: the card's settings live here).
  const TSimulatedCard& Converter() const { return card_; }

  std::uint32_t In(std::uint16_t port) override;
  void Out(std::uint16_t port, std::uint8_t value) override;

 private:
  static constexpr int kRanges = card::irZeroTo20V + 1;
  void Changed();
  void ApplyTrims();
  void SetInputsForConversion();

  TSimulatedCard card_;
  std::mt19937 random_;
  std::normal_distribution<double> gauss_{0.0, 1.0};
  std::array<double, kLastPot + 1> potTurns_{};
  std::array<double, kRanges> freshOffsetCodes_{};
  std::array<double, kRanges> freshGain_{};
  std::array<double, card::kChannelCount> floating_{};
  TPolarityJumper polarity_ = pjBipolar;
  TSpanJumper span_ = sj5V;
  double calibratorVolts_ = 0;
  bool calibratorConnected_ = true;
  bool inSlot_ = true;
};
