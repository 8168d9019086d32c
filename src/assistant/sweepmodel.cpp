/*
 * Turns the sweeps of the last two seconds into a verdict per channel about the flicker point.
 * placePoint sets the point (flickerPosition_ and lowerCode_) from the calibration table, or from
 * a voltage the user overrides it with. Each change of step or voltage runs placePoint and then
 * clear, so readings are never judged against a point they were not taken for. addSweep stores
 * codes in a fixed ring and drops sweeps that have left the window. Every addSweep or clear
 * recomputes every channel's state from the whole window through update. channel and allAtFlicker
 * only read those states.
 */
#include "sweepmodel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assistant {

namespace {

constexpr double kMillivoltsPerVolt = 1000.0;

}  // namespace

// point_ starts null, so placePoint looks up the point for the default range and step.
TSweepModel::TSweepModel() {
  placePoint();
}

void TSweepModel::setStep(card::TInputRange range, card::TCalibStep step) {
  // Returning early also skips clear, so choosing the current step again keeps the window.
  if (range == range_ && step == step_) return;
  // Throws for a range without a calibration before anything changes.
  const card::TCalibPoint& point = card::CalibPoint(range, step);
  range_ = range;
  step_ = step;
  point_ = &point;
  // A new step drops any override, so the calibrator is taken to be at the table's value again.
  overridden_ = false;
  placePoint();
  clear();
}

void TSweepModel::setCalibratorVolts(double volts) {
  // A bad value is rejected before any state changes.
  if (!std::isfinite(volts)) throw std::invalid_argument("the calibrator voltage is not a number");
  // Only the same value while already overridden is skipped. A first override applies and clears
  // the window even when it equals the table's value.
  if (overridden_ && volts == calibratorVolts_) return;
  overridden_ = true;
  calibratorVolts_ = volts;
  placePoint();
  clear();
}

void TSweepModel::clearCalibratorVolts() {
  if (!overridden_) return;
  overridden_ = false;
  placePoint();
  clear();
}

void TSweepModel::placePoint() {
  if (!point_) point_ = &card::CalibPoint(range_, step_);
  if (!overridden_) {
    // On the ±5 V offset step the table's text "-4.9988" gives -4.9988 V, a flicker position of
    // 0.5 and lower code 0.
    calibratorVolts_ = card::CalibratorVolts(*point_);
    flickerPosition_ = card::FlickerPosition(*point_);
    lowerCode_ = point_->lowerCode;
    return;
  }
  // The transition nearest the voltage is half a code above the code below
  // it; kept on the scale, so that both codes exist.
  const double position = card::CodePosition(range_, calibratorVolts_);
  // On ±5 V, -4.9988 V falls at 0.0012 × 409.6 = 0.49152, so lowerCode_ is 0. A position of 4505.6
  // is held to lower code 4094 with the flicker position at 4095.
  lowerCode_ = int(std::clamp(std::floor(position), 0.0, double(card::kMaxCode - 1)));
  flickerPosition_ = std::clamp(position, 0.0, double(card::kMaxCode));
}

void TSweepModel::clear() {
  first_ = 0;
  size_ = 0;
  update();
}

void TSweepModel::addSweep(std::span<const std::optional<int>, kChannels> codes, std::int64_t msecs) {
  // A timestamp earlier than the newest sweep's empties the ring before anything else happens.
  if (size_ > 0 && msecs < ring_[(first_ + size_ - 1) % kCapacity].msecs) {
    first_ = 0;
    size_ = 0;
  }
  // Drop what has left the window, then make room in a full ring.
  while (size_ > 0 && ring_[first_].msecs <= msecs - kWindowMs) {
    first_ = (first_ + 1) % kCapacity;
    --size_;
  }
  // A full ring loses its oldest sweep even when that sweep is still inside the window.
  if (size_ == kCapacity) {
    first_ = (first_ + 1) % kCapacity;
    --size_;
  }
  TSweep& sweep = ring_[(first_ + size_) % kCapacity];
  sweep.msecs = msecs;
  for (int c = 0; c < kChannels; ++c) {
    const std::optional<int>& code = codes[std::size_t(c)];
    // A code off the converter's scale is no reading of it.
    sweep.codes[std::size_t(c)] =
        code && *code >= 0 && *code <= card::kMaxCode ? std::int16_t(*code) : kFailed;
  }
  ++size_;
  update();
}

const TChannelState& TSweepModel::channel(int channel) const {
  if (channel < 0 || channel >= kChannels) throw std::out_of_range("no such channel");
  return channels_[std::size_t(channel)];
}

// An empty window has NoReadings on every channel, so the answer is then false.
bool TSweepModel::allAtFlicker() const {
  return std::all_of(channels_.begin(), channels_.end(),
                     [](const TChannelState& s) { return s.verdict == TVerdict::AtFlicker; });
}

void TSweepModel::update() {
  for (int c = 0; c < kChannels; ++c) updateChannel(c);
}

void TSweepModel::updateChannel(int channel) {
  TChannelState s;
  long long sum = 0;
  long long sumSquares = 0;
  int below = 0;
  int lower = 0;
  int upper = 0;
  int atBottom = 0;
  int atTop = 0;
  // The minimum starts at the top and the maximum at the bottom, so the first good reading sets
  // both.
  s.minCode = card::kMaxCode;
  s.maxCode = 0;
  for (int i = 0; i < size_; ++i) {
    const int code = ring_[(first_ + i) % kCapacity].codes[std::size_t(channel)];
    if (code == kFailed) {
      ++s.errors;
      continue;
    }
    ++s.count;
    sum += code;
    // Even 64 readings of 4095 sum to about 1.07e9 when squared.
    sumSquares += (long long)code * code;
    s.minCode = std::min(s.minCode, code);
    s.maxCode = std::max(s.maxCode, code);
    // With the flicker point at 0.5, code 0 counts as below it and code 1 as above it.
    if (code < flickerPosition_) ++below;
    if (code == lowerCode_) ++lower;
    if (code == lowerCode_ + 1) ++upper;
    if (code == 0) ++atBottom;
    if (code == card::kMaxCode) ++atTop;
  }
  // With no good readings the verdict stays NoReadings. The error count is kept, and the minimum
  // and maximum show 0.
  if (s.count == 0) {
    s.minCode = s.maxCode = 0;
    channels_[std::size_t(channel)] = s;
    return;
  }
  const double n = s.count;
  s.meanCode = double(sum) / n;
  // This is the mean of the squares minus the square of the mean. Clamping at zero absorbs
  // rounding that would otherwise make the root fail. Codes 0, 1, 1, 0 give 0.5 − 0.25, a spread
  // of 0.5.
  s.spreadLsb = std::sqrt(std::max(0.0, double(sumSquares) / n - s.meanCode * s.meanCode));
  s.shareBelow = below / n;
  s.shareAbove = 1.0 - s.shareBelow;
  s.shareLowerCode = lower / n;
  s.shareUpperCode = upper / n;
  s.distanceLsb = s.meanCode - flickerPosition_;
  // On ±5 V there are 409.6 codes per volt, so 2 LSB is about 4.88 mV.
  s.distanceMv = s.distanceLsb / double(card::CodesPerVolt(range_)) * kMillivoltsPerVolt;
  s.direction = s.distanceLsb > 0 ? TDirection::High : s.distanceLsb < 0 ? TDirection::Low : TDirection::None;

  // Both codes seen, neither dominating, and the mean between them: a
  // stray reading of one code among readings far off is no flicker.
  const bool flickers = lower > 0 && upper > 0 && s.shareLowerCode <= kFlickerShareLimit &&
                        s.shareUpperCode <= kFlickerShareLimit && std::fabs(s.distanceLsb) <= 1.0;
  // EndOfScale is tested before Near. Every reading at 4095 against a flicker point of 4094.5 lies
  // only 0.5 away, yet it is reported as the end of the scale.
  if (flickers)
    s.verdict = TVerdict::AtFlicker;
  else if (atBottom == s.count || atTop == s.count)
    s.verdict = TVerdict::EndOfScale;
  else if (std::fabs(s.distanceLsb) <= kNearLsb)
    s.verdict = TVerdict::Near;
  else
    s.verdict = TVerdict::Far;
  channels_[std::size_t(channel)] = s;
}

}  // namespace assistant
