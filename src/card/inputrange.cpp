/*
 * Maps each input range to its bottom voltage, span and name in one table, and derives every
 * conversion between volts and codes from those two numbers.
 */
#include "inputrange.h"

#include <algorithm>
#include <cmath>

#include "registers.h"

namespace card {

namespace {

struct TRangeScale {
  long double bottom;
  long double span;
  const char* name;
};

constexpr TRangeScale kScales[] = {
    {-5.0L, 10.0L, "\u00b15 V"},    // irPlusMinus5V
    {-10.0L, 20.0L, "\u00b110 V"},  // irPlusMinus10V
    {0.0L, 10.0L, "0 to 10 V"},     // irZeroTo10V
    {0.0L, 20.0L, "0 to 20 V"},     // irZeroTo20V
};

const TRangeScale& Scale(TInputRange range) {
  // A value past irZeroTo20V, for example TInputRange(7), reads as 0 to 10 V.
  return kScales[range <= irZeroTo20V ? range : irZeroTo10V];
}

}  // namespace

TInputRange OfferedRange(int item) {
  return item >= 0 && item < kOfferedRangeCount ? TInputRange(item) : irZeroTo10V;
}

long double RangeBottomVolts(TInputRange range) {
  return Scale(range).bottom;
}

long double RangeSpanVolts(TInputRange range) {
  return Scale(range).span;
}

long double CodesPerVolt(TInputRange range) {
  // This gives 409.6 codes per volt on ±5 V and 204.8 on ±10 V.
  return kCodeCount / Scale(range).span;
}

long double CodeToVolts(int code, TInputRange range) {
  // Code 2048 on ±10 V gives 2048 / 204.8 − 10 = 0 V.
  return code / CodesPerVolt(range) + Scale(range).bottom;
}

double CodePosition(TInputRange range, double volts) {
  return (volts - double(Scale(range).bottom)) * (kCodeCount / double(Scale(range).span));
}

int IdealCode(TInputRange range, double volts) {
  // Adding 0.5 before the floor rounds a half upward, so a position of 0.5 gives code 1. The clamp
  // keeps out-of-range voltages at code 0 or kMaxCode.
  return int(std::clamp(std::floor(CodePosition(range, volts) + 0.5), 0.0, double(kMaxCode)));
}

const char* RangeName(TInputRange range) {
  return Scale(range).name;
}

}  // namespace card
