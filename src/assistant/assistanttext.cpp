#include "assistanttext.h"

#include <charconv>
#include <cmath>

#include "card/readingtext.h"

namespace assistant {

namespace {

// From this many LSB on, a distance is written in whole LSB.
constexpr double kWholeLsbFrom = 10.0;

const char* kStepNames[] = {"Offset", "Gain"};

std::string WithSeparator(std::string text, std::string_view separator) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

// `value` with `decimals` decimals, a point, no locale.
std::string Fixed(double value, int decimals, std::string_view separator) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return WithSeparator(std::string(buffer, result.ptr), separator);
}

// The magnitude as written, and whether it shows as zero.
std::string Magnitude(double value, double wholeFrom, std::string_view separator) {
  const double magnitude = std::fabs(value);
  return Fixed(magnitude, magnitude >= wholeFrom ? 0 : 1, separator);
}

bool ShowsAsZero(const std::string& magnitude) {
  return magnitude.find_first_not_of("0.,") == std::string::npos;
}

std::string WithDirection(double value, double wholeFrom, const char* unit, std::string_view separator) {
  std::string text = Magnitude(value, wholeFrom, separator);
  const bool zero = ShowsAsZero(text);
  text += unit;
  if (!zero) text += value > 0 ? " high" : " low";
  return text;
}

}  // namespace

std::string CodeReading(int code, card::TInputRange range, std::string_view decimalSeparator) {
  return WithSeparator(card::FormatReading(card::CodeToVolts(code, range)).text, decimalSeparator);
}

std::string StepSentence(card::TInputRange range, card::TCalibStep step, std::string_view decimalSeparator) {
  const card::TCalibPoint& point = card::CalibPoint(range, step);
  std::string text = kStepNames[step];
  text += ", ";
  text += card::RangeName(range);
  text += ": set the calibrator to ";
  text += WithSeparator(point.calibratorText, decimalSeparator);
  text += " V and turn RP";
  text += char('0' + point.pot);
  text += " until the reading flickers between ";
  text += CodeReading(point.lowerCode, range, decimalSeparator);
  text += " and ";
  text += CodeReading(point.upperCode, range, decimalSeparator);
  return text;
}

std::string LsbText(double distanceLsb, std::string_view decimalSeparator) {
  return WithDirection(distanceLsb, kWholeLsbFrom, " LSB", decimalSeparator);
}

std::string MillivoltText(double distanceMv, std::string_view decimalSeparator) {
  return WithDirection(distanceMv, INFINITY, " mV", decimalSeparator);
}

std::string VerdictText(const TChannelState& state, std::string_view decimalSeparator) {
  switch (state.verdict) {
    case TVerdict::NoReadings:
      return "no readings";
    case TVerdict::AtFlicker:
      return "at the flicker point";
    case TVerdict::Near:
      return "near the flicker point, reads " + LsbText(state.distanceLsb, decimalSeparator);
    case TVerdict::EndOfScale:
      return "at the end of the scale: reads at least " + LsbText(state.distanceLsb, decimalSeparator) +
             "; the reading will start to move once the pot is close";
    case TVerdict::Far:
      break;
  }
  return "reads " + LsbText(state.distanceLsb, decimalSeparator);
}

std::string RowSentence(int channel, const TChannelState& state, std::string_view decimalSeparator) {
  std::string text = "Channel " + std::to_string(channel) + ": ";
  switch (state.verdict) {
    case TVerdict::NoReadings:
      return text + "no readings";
    case TVerdict::AtFlicker:
      return text + "at the flicker point";
    case TVerdict::EndOfScale:
      return text + "at least " + LsbText(state.distanceLsb, decimalSeparator) + ", at the end of the scale";
    case TVerdict::Near:
    case TVerdict::Far:
      break;
  }
  return text + LsbText(state.distanceLsb, decimalSeparator);
}

}  // namespace assistant
