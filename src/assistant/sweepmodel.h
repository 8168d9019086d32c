#pragma once
// What the calibration assistant makes of the sweeps the reading loop
// already does: for each of the card's channels, over the last two seconds
// or so, the mean code, its spread, how the readings fall either side of
// the point where the reading should flicker, how far the mean lies from
// that point and what that means for the user turning the pot.
//
// The point comes from the card's one calibration table: the step's two
// codes and the transition between them (card::FlickerPosition), unless the
// user says the calibrator is set to another voltage, when the point is
// where that voltage falls on the converter's scale.
//
// Plain C++; keeps its readings in a ring of fixed size, so that a sweep
// allocates nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "card/calibrationtable.h"
#include "card/inputrange.h"
#include "card/registers.h"

namespace assistant {

enum class TVerdict : std::uint8_t {
  NoReadings,  // nothing in the window, or only failed readings
  Far,         // more than kNearLsb from the point
  Near,        // within kNearLsb of the point
  AtFlicker,   // both codes seen, neither in more than three quarters of the readings
  EndOfScale,  // every reading at code 0, or every reading at the top code
};

enum class TDirection : std::uint8_t { None, High, Low };

struct TChannelState {
  int count = 0;   // successful readings in the window
  int errors = 0;  // failed readings ("Error") in the window
  double meanCode = 0;
  // The spread of the codes: their standard deviation (of the readings
  // themselves, not of a sample estimate), in LSB.
  double spreadLsb = 0;
  int minCode = 0;
  int maxCode = 0;
  // The share of the readings below the flicker point (at the lower code or
  // under it) and above it; together 1 when there are readings.
  double shareBelow = 0;
  double shareAbove = 0;
  // How often each of the two flicker codes was read, as a share.
  double shareLowerCode = 0;
  double shareUpperCode = 0;
  // The mean's distance from the flicker point: positive when it reads high.
  // At the end of the scale the true distance is at least this much.
  double distanceLsb = 0;
  double distanceMv = 0;
  TVerdict verdict = TVerdict::NoReadings;
  TDirection direction = TDirection::None;
};

class TSweepModel {
 public:
  static constexpr int kChannels = card::kChannelCount;
  // The window: the sweeps of about the last two seconds. At the loop's
  // 100 ms that is 20 sweeps; the ring holds enough for sweeps three times
  // as fast, beyond which the window gets shorter than two seconds.
  static constexpr std::int64_t kWindowMs = 2000;
  static constexpr int kCapacity = 64;
  // Within this many LSB of the flicker point a channel is near it.
  static constexpr double kNearLsb = 2.0;
  // At the flicker point neither code takes more than this share.
  static constexpr double kFlickerShareLimit = 0.75;

  TSweepModel();

  // The range and the step being calibrated. A change empties the window
  // and takes the calibrator to be at the table's value for the new step;
  // the same step again changes nothing.
  void setStep(card::TInputRange range, card::TCalibStep step);
  // The voltage the calibrator is really set to, in volts, if not the
  // table's; the flicker point moves with it. A change empties the window.
  void setCalibratorVolts(double volts);
  // Back to the table's value.
  void clearCalibratorVolts();

  card::TInputRange range() const { return range_; }
  card::TCalibStep step() const { return step_; }
  const card::TCalibPoint& point() const { return *point_; }
  double calibratorVolts() const { return calibratorVolts_; }
  bool calibratorOverridden() const { return overridden_; }
  // Where the reading should flicker, in codes (k + 0.5 between k and k + 1).
  double flickerPosition() const { return flickerPosition_; }
  int lowerCode() const { return lowerCode_; }
  int upperCode() const { return lowerCode_ + 1; }

  // One sweep: each channel's code, or nothing where the reading failed,
  // at `msecs` on any steady millisecond clock. A clock that goes back
  // empties the window first.
  void addSweep(std::span<const std::optional<int>, kChannels> codes, std::int64_t msecs);
  // Forgets every sweep.
  void clear();

  // Sweeps in the window now.
  int sweepCount() const { return size_; }
  // Throws std::out_of_range for a channel outside 0 to 7.
  const TChannelState& channel(int channel) const;
  // Every channel at the flicker point.
  bool allAtFlicker() const;

 private:
  // A failed reading is stored as this code.
  static constexpr std::int16_t kFailed = -1;
  struct TSweep {
    std::int64_t msecs;
    std::array<std::int16_t, kChannels> codes;
  };

  void placePoint();
  void update();
  void updateChannel(int channel);

  card::TInputRange range_ = card::irPlusMinus5V;
  card::TCalibStep step_ = card::csOffset;
  const card::TCalibPoint* point_ = nullptr;
  bool overridden_ = false;
  double calibratorVolts_ = 0;
  double flickerPosition_ = 0;
  int lowerCode_ = 0;

  std::array<TSweep, kCapacity> ring_{};
  int first_ = 0;  // index of the oldest sweep
  int size_ = 0;
  std::array<TChannelState, kChannels> channels_{};
};

}  // namespace assistant
