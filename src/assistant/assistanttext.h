#pragma once
// The calibration assistant's sentences, in UTF-8: the step in words with
// the readings the lists really show, each channel's distance from the
// flicker point and its verdict, and the sentence a screen reader reads
// for a channel's row. Numbers are written with a point, whatever the
// locale, unless a decimal separator is given.
#include <string>
#include <string_view>

#include "card/calibrationtable.h"
#include "card/inputrange.h"
#include "fixedtext.h"
#include "sweepmodel.h"

namespace assistant {

// The reading a code shows in the calibration lists: "-4.998".
std::string CodeReading(int code, card::TInputRange range, std::string_view decimalSeparator = ".");

// "Offset, ±5 V: set the calibrator to -4.9988 V and turn RP2 until the
// reading flickers between -5.000 and -4.998".
std::string StepSentence(card::TInputRange range, card::TCalibStep step,
                         std::string_view decimalSeparator = ".");

// A distance in LSB as the assistant writes it: one decimal below 10, whole
// LSB from there; "2.5 LSB high", "37 LSB low", "0.0 LSB".
std::string LsbText(double distanceLsb, std::string_view decimalSeparator = ".");
void AppendLsbText(TFixedText& text, double distanceLsb, std::string_view decimalSeparator);

// The same distance in millivolts, one decimal: "6.1 mV high".
std::string MillivoltText(double distanceMv, std::string_view decimalSeparator = ".");

// The verdict in words: "reads 37 LSB high", "near the flicker point, reads
// 1.5 LSB low", "at the flicker point", "at the end of the scale: reads at
// least 0.5 LSB low; the reading will start to move once the pot is
// close", "no readings".
std::string VerdictText(const TChannelState& state, std::string_view decimalSeparator = ".");
void AppendVerdictText(TFixedText& text, const TChannelState& state, std::string_view decimalSeparator);

// A channel's row for a screen reader: "Channel 3: 2.5 LSB high",
// "Channel 3: at the flicker point", "Channel 3: at least 0.5 LSB low, at
// the end of the scale", "Channel 3: no readings".
std::string RowSentence(int channel, const TChannelState& state, std::string_view decimalSeparator = ".");
void AppendRowSentence(TFixedText& text, int channel, const TChannelState& state,
                       std::string_view decimalSeparator);

}  // namespace assistant
