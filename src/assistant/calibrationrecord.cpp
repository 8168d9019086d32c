/*
 * Turns a channel's mean reading into its error against the dialled voltage, then decides pass or
 * fail for one point and for a whole record. A record's verdict rests on its as-left points once
 * any exist.
 */
#include "calibrationrecord.h"

#include <cmath>

namespace assistant {

namespace {
constexpr double kMillivoltsPerVolt = 1000.0;
}

TChannelCheck CheckChannel(std::optional<double> meanCode, double volts, card::TInputRange range, double limitLsb) {
  TChannelCheck check;
  // A channel without readings keeps the default check, whose pass is false, so any point holding
  // it fails.
  if (!meanCode) return check;
  const double codesPerVolt = double(card::CodesPerVolt(range));
  check.hasReading = true;
  check.meanCode = *meanCode;
  check.meanVolts = double(card::RangeBottomVolts(range)) + *meanCode / codesPerVolt;
  check.errorLsb = *meanCode - card::CodePosition(range, volts);
  check.errorMv = check.errorLsb / codesPerVolt * kMillivoltsPerVolt;
  check.pass = std::abs(check.errorLsb) <= limitLsb;
  return check;
}

bool TCheckPoint::Passed() const {
  for (const TChannelCheck& c : channels)
    if (!c.pass) return false;
  return true;
}

bool TCalibrationRecord::Passed() const {
  bool anyLeft = false;
  for (const TCheckPoint& p : points_) anyLeft = anyLeft || p.kind == ckAsLeft;
  bool any = false;
  for (const TCheckPoint& p : points_) {
    // Once an as-left point exists, as-found points are skipped: a failing as-found point followed
    // by a passing as-left one gives a pass.
    if (anyLeft && p.kind != ckAsLeft) continue;
    if (!p.Passed()) return false;
    any = true;
  }
  return any;
}

QString CheckKindText(TCheckKind kind) {
  return kind == ckAsLeft ? QStringLiteral("As Left") : QStringLiteral("As Found");
}

QString ResultText(bool pass) {
  return pass ? QStringLiteral("PASS") : QStringLiteral("FAIL");
}

}  // namespace assistant
