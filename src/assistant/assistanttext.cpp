/*
 * Builds the assistant's sentences from a channel's state and the calibration table, putting the
 * given decimal separator in place of the point. The Append functions write into a TFixedText, and
 * the string versions run them through Written and copy the result out.
 */
#include "assistanttext.h"

#include <cmath>

#include "card/readingtext.h"

namespace assistant {

namespace {

// From this many LSB on, a distance is written in whole LSB.
constexpr double kWholeLsbFrom = 10.0;

const char* kStepNames[] = {"Offset", "Gain"};
constexpr std::string_view kNoReadings = "no readings";
constexpr std::string_view kAtFlicker = "at the flicker point";

// Replaces only the first point in the text.
std::string WithSeparator(std::string text, std::string_view separator) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

void AppendWithDirection(TFixedText& text, double value, double wholeFrom, std::string_view unit,
                         std::string_view separator) {
  const double magnitude = std::fabs(value);
  const bool zero = text.appendFixed(magnitude, magnitude >= wholeFrom ? 0 : 1, separator);
  text << unit;
  if (!zero) text << (value > 0 ? " high" : " low");
}

// The verdicts said without a distance; false for the others.
bool AppendWithoutDistance(TFixedText& text, TVerdict verdict) {
  if (verdict == TVerdict::NoReadings)
    text << kNoReadings;
  else if (verdict == TVerdict::AtFlicker)
    text << kAtFlicker;
  else
    return false;
  return true;
}

// Runs a writer on a fresh TFixedText and copies what it wrote into a std::string.
template <typename F>
std::string Written(F&& write) {
  TFixedText text;
  write(text);
  return std::string(text.view());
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
  // The pot number is written as one digit, which holds for pots 0 to 9.
  text += char('0' + point.pot);
  text += " until the reading flickers between ";
  // The flicker bounds are written through CodeReading, the way the lists show those codes.
  text += CodeReading(point.lowerCode, range, decimalSeparator);
  text += " and ";
  text += CodeReading(point.upperCode, range, decimalSeparator);
  return text;
}

void AppendLsbText(TFixedText& text, double distanceLsb, std::string_view decimalSeparator) {
  AppendWithDirection(text, distanceLsb, kWholeLsbFrom, " LSB", decimalSeparator);
}

std::string LsbText(double distanceLsb, std::string_view decimalSeparator) {
  return Written([&](TFixedText& text) { AppendLsbText(text, distanceLsb, decimalSeparator); });
}

std::string MillivoltText(double distanceMv, std::string_view decimalSeparator) {
  // Setting wholeFrom to infinity keeps one decimal at every size, so millivolts are never rounded
  // to whole numbers.
  return Written([&](TFixedText& text) { AppendWithDirection(text, distanceMv, INFINITY, " mV", decimalSeparator); });
}

// NoReadings and AtFlicker have fixed words. Near adds its lead before the distance, and
// EndOfScale says "at least" because the reading is pinned at the scale's end.
void AppendVerdictText(TFixedText& text, const TChannelState& state, std::string_view decimalSeparator) {
  if (AppendWithoutDistance(text, state.verdict)) return;
  const bool pinned = state.verdict == TVerdict::EndOfScale;
  if (state.verdict == TVerdict::Near) text << "near the flicker point, ";
  text << (pinned ? "at the end of the scale: reads at least " : "reads ");
  AppendLsbText(text, state.distanceLsb, decimalSeparator);
  if (pinned) text << "; the reading will start to move once the pot is close";
}

std::string VerdictText(const TChannelState& state, std::string_view decimalSeparator) {
  return Written([&](TFixedText& text) { AppendVerdictText(text, state, decimalSeparator); });
}

// This is the short form of the verdict for a screen reader. It gives the channel number, then the
// fixed words or the distance, with "at least" and the end-of-scale tail for a pinned reading.
void AppendRowSentence(TFixedText& text, int channel, const TChannelState& state,
                       std::string_view decimalSeparator) {
  text << "Channel " << channel << ": ";
  if (AppendWithoutDistance(text, state.verdict)) return;
  const bool pinned = state.verdict == TVerdict::EndOfScale;
  if (pinned) text << "at least ";
  AppendLsbText(text, state.distanceLsb, decimalSeparator);
  if (pinned) text << ", at the end of the scale";
}

std::string RowSentence(int channel, const TChannelState& state, std::string_view decimalSeparator) {
  return Written([&](TFixedText& text) { AppendRowSentence(text, channel, state, decimalSeparator); });
}

}  // namespace assistant
