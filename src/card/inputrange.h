#pragma once
// The PX-407's input ranges, set with its polarity jumper (BIP or UNIP) and
// its span jumper (5V or 10V), and the one conversion between a 12-bit code
// and volts: volts = code / codes per volt + bottom of the range, in
// extended precision. The program offers the first three ranges, in this
// order; a card with UNIP and 10V converts 0 to 20 V.
#include <cstdint>

namespace card {

enum TInputRange : std::uint8_t { irPlusMinus5V, irPlusMinus10V, irZeroTo10V, irZeroTo20V };

// How many ranges the program offers (items of its range box, in order).
constexpr int kOfferedRangeCount = 3;

// The range of an item of the program's range box: items 0 to 2 are the
// first three ranges; any other item reads as 0 to 10 V.
TInputRange OfferedRange(int item);

long double RangeBottomVolts(TInputRange range);
long double RangeSpanVolts(TInputRange range);
// 4096 codes over the span.
long double CodesPerVolt(TInputRange range);

// The volts a code stands for.
long double CodeToVolts(int code, TInputRange range);

// Where a voltage falls on the converter's scale, in codes, unclamped and
// unrounded: code k reads from k - 0.5 to k + 0.5.
double CodePosition(TInputRange range, double volts);

// The code an ideal converter gives a voltage: the nearest code, clamped to
// 0 .. kMaxCode.
int IdealCode(TInputRange range, double volts);

// A short name for a range: "±5 V", "±10 V", "0 to 10 V", "0 to 20 V" (UTF-8).
const char* RangeName(TInputRange range);

}  // namespace card
