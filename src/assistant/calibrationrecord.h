#pragma once
// The record of a calibration check: the card and its settings, who checked
// it with which calibrator, and the points measured as found (before any
// adjustment) and as left (after it). A point holds, per channel, the mean
// reading against the voltage the user dialled, its error in millivolts and
// in LSB, and whether it lies within the limit in force when the point was
// taken. Plain data; nothing here shows or writes anything.
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "card/inputrange.h"
#include "card/registers.h"

namespace assistant {

constexpr int kRecordChannels = card::kChannelCount;
// Voltages are written with a tenth of a millivolt, as a calibrator shows them.
constexpr int kVoltDecimals = 4;
// The limit a check starts with: one code either way.
constexpr double kDefaultLimitLsb = 1.0;

enum TCheckKind { ckAsFound, ckAsLeft };

struct TChannelCheck {
  bool hasReading = false;  // the channel delivered readings
  double meanCode = 0;
  double meanVolts = 0;
  double errorMv = 0;   // mean reading minus the dialled voltage
  double errorLsb = 0;  // the same in codes of the range
  bool pass = false;    // has readings and |errorLsb| <= the limit
};

// One channel's error: `meanCode` against where `volts` falls on the scale
// of `range` (an ideal converter reads code k from k - 0.5 to k + 0.5 LSB).
TChannelCheck CheckChannel(std::optional<double> meanCode, double volts, card::TInputRange range, double limitLsb);

struct TCheckPoint {
  TCheckKind kind = ckAsFound;
  QDateTime time;
  double volts = 0;  // what the user dialled on the calibrator
  double limitLsb = kDefaultLimitLsb;
  std::array<TChannelCheck, kRecordChannels> channels{};
  // Every channel read, and read within the limit.
  bool Passed() const;
};

class TCalibrationRecord {
 public:
  QString card;
  QString baseAddress;  // hexadecimal, as the switch shows it
  card::TInputRange range = card::irPlusMinus5V;
  double limitLsb = kDefaultLimitLsb;
  QString technician;
  QString calibrator;
  QString calibratorSerial;

  const QList<TCheckPoint>& Points() const { return points_; }
  void AddPoint(const TCheckPoint& point) { points_.append(point); }
  void Clear() { points_.clear(); }

  // The card as it leaves the bench: its as-left points all pass; without
  // as-left points, its as-found points decide. A record without points
  // has not passed.
  bool Passed() const;

 private:
  QList<TCheckPoint> points_;
};

// "As Found", "As Left"; "PASS", "FAIL".
QString CheckKindText(TCheckKind kind);
QString ResultText(bool pass);

}  // namespace assistant
