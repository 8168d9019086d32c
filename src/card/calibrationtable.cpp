/*
 * Holds one fixed calibration point per offered range and step, and reads numbers from them.
 * CalibPoint indexes the table after checking its bounds. CalibratorVolts parses the dialled text.
 * FlickerPosition places the point half a code above the lower code.
 */
#include "calibrationtable.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace card {

namespace {

// [offered range][step]
constexpr TCalibPoint kPoints[kOfferedRangeCount][2] = {
    // irPlusMinus5V
    {{"-4.9988", cpBipolarOffsetPot, "-5.000", "-4.997", 0, 1},
     {"+4.9963", cpGainPot, "+4.995", "+4.997", 4094, 4095}},
    // irPlusMinus10V
    {{"-9.9976", cpBipolarOffsetPot, "-10.000", "-9.995", 0, 1},
     {"+9.9927", cpGainPot, "+9.990", "+9.995", 4094, 4095}},
    // irZeroTo10V
    {{"+0.0012", cpUnipolarOffsetPot, "0.000", "+0.002", 0, 1},
     {"+9.9963", cpGainPot, "+9.995", "+9.997", 4094, 4095}},
};

}  // namespace

const TCalibPoint& CalibPoint(TInputRange range, TCalibStep step) {
  // irZeroTo20V, the fourth range, has no row, so it throws here, as does any step past csGain.
  if (int(range) >= kOfferedRangeCount || step > csGain)
    throw std::out_of_range("no calibration point for this range or step");
  return kPoints[range][step];
}

double CalibratorVolts(const TCalibPoint& point) {
  // Read with a point whatever the locale says; from_chars takes no plus sign.
  const char* text = point.calibratorText;
  if (*text == '+') ++text;
  double volts = 0;
  // "+4.9963" is read from after its plus sign. Text that does not parse leaves volts at 0.
  std::from_chars(text, text + std::strlen(text), volts);
  return volts;
}

double FlickerPosition(const TCalibPoint& point) {
  // A lower code of 4094 gives 4094.5.
  return point.lowerCode + 0.5;
}

}  // namespace card
