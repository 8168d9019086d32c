#include "readingtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace card {

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kDecimals = 3;

struct TFixedDigits {
  bool negative = false;
  // The value's magnitude times 1000 as decimal digits, most significant
  // first, without leading zeros but at least kDecimals + 1 of them.
  char digits[kSignificantDigits + kDecimals + 2] = {};
  int count = 0;
};

// The value brought to 18 significant digits and rounded to three decimals,
// halves away from zero. Values of 10^18 and more never come from a code;
// false for them (and for infinities and NaN).
bool ToFixed(long double value, TFixedDigits& fixed) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e18L) return false;
  // A negative value has its minus even when it rounds to 0.000; a zero,
  // negative zero too, has none.
  fixed.negative = value < 0;
  char sci[48];
  std::snprintf(sci, sizeof sci, "%.*Le", kSignificantDigits - 1, std::fabs(value));
  char mantissa[kSignificantDigits];
  int n = 0;
  const char* p = sci;
  for (; *p != 'e'; ++p)
    if (*p != '.' && n < kSignificantDigits) mantissa[n++] = *p;
  const int exponent = std::atoi(p + 1);

  // mantissa[i] stands for 10^(exponent - i); keep those down to 10^-3,
  // behind one leading slot that takes a carry.
  const int keep = exponent + 1 + kDecimals;
  char scaled[sizeof fixed.digits];
  int count = 0;
  scaled[count++] = '0';
  for (int i = 0; i < keep; ++i) scaled[count++] = i < n ? mantissa[i] : '0';
  if (keep >= 0 && keep < n && mantissa[keep] >= '5') {
    int i = count - 1;
    while (scaled[i] == '9') scaled[i--] = '0';
    ++scaled[i];
  }
  int first = 0;
  while (first < count - 1 && scaled[first] == '0') ++first;
  const int length = count - first;
  const int pad = length < kDecimals + 1 ? kDecimals + 1 - length : 0;
  fixed.count = 0;
  for (int i = 0; i < pad; ++i) fixed.digits[fixed.count++] = '0';
  for (int i = first; i < count; ++i) fixed.digits[fixed.count++] = scaled[i];
  return true;
}

}  // namespace

TReadingText FormatReading(long double volts) {
  TReadingText out{};
  TFixedDigits fixed;
  if (!ToFixed(volts, fixed)) {
    out.length = std::snprintf(out.text, sizeof out.text, "%.*LE", kSignificantDigits - 1, volts);
    out.pointAt = -1;
    return out;
  }
  char* p = out.text;
  if (fixed.negative) *p++ = '-';
  const int whole = fixed.count - kDecimals;
  for (int i = 0; i < whole; ++i) *p++ = fixed.digits[i];
  out.pointAt = int(p - out.text);
  *p++ = '.';
  for (int i = whole; i < fixed.count; ++i) *p++ = fixed.digits[i];
  *p = '\0';
  out.length = int(p - out.text);
  return out;
}

}  // namespace card
