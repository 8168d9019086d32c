#include "adread.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/rounding.h"
#include "portio/portio.h"

double LocalTimeOfDayMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const long long seconds = (local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec;
  return double(seconds * 1000LL + now.tv_nsec / 1000000L);
}

namespace {

// A read that is a byte from the card; anything wider is the port layer's
// own answer (0xAA55 without port access) and no reading.
bool IsByte(std::uint32_t value) {
  return value <= 0xFFu;
}

}  // namespace

std::optional<int> ReadADCode(std::int32_t base, std::uint8_t channel, const TTimeOfDayClock& clock) {
  const std::uint32_t b = std::uint32_t(base);
  OutPortB(b + adreg::kStatus, channel);
  OutPortB(b + adreg::kHighByte, adreg::kStartValue);

  double t = clock();
  double deadline = double(RoundHalfEven(t + kConversionWaitMs));
  bool ended = false;
  while (!ended && t < deadline) {
    // The clock has passed midnight since the start: the deadline moves
    // back by a day with it.
    if (deadline - t > kMidnightWrapMs) deadline -= kMillisecondsPerDay;
    const std::uint32_t status = InPortB(b + adreg::kStatus);
    if (!IsByte(status)) return std::nullopt;
    ended = (status & adreg::kBusyBit) == 0;
    t = clock();
  }
  if (!ended) return std::nullopt;

  const std::uint32_t lo = InPortB(b + adreg::kLowByte);
  const std::uint32_t hi = InPortB(b + adreg::kHighByte);
  if (!IsByte(lo) || !IsByte(hi)) return std::nullopt;
  return int(std::uint16_t((lo >> 4) + (hi << 4)));
}

long double ADVolts(int code, int rangeItem) {
  constexpr long double kCodesPerVolt5 = 409.6L;   // 4096 codes over 10 V
  constexpr long double kCodesPerVolt10 = 204.8L;  // 4096 codes over 20 V
  switch (rangeItem) {
    case arPlusMinus5V:
      return code / kCodesPerVolt5 - 5;
    case arPlusMinus10V:
      return code / kCodesPerVolt10 - 10;
    default:
      return code / kCodesPerVolt5;
  }
}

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

QString FormatVolts(long double volts, QStringView decimalSeparator) {
  TFixedDigits fixed;
  if (!ToFixed(volts, fixed)) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*LE", kSignificantDigits - 1, volts);
    return QString::fromLatin1(text);
  }
  const int whole = fixed.count - kDecimals;
  QString text(int(fixed.negative) + fixed.count + decimalSeparator.size(), Qt::Uninitialized);
  QChar* out = text.data();
  if (fixed.negative) *out++ = QLatin1Char('-');
  for (int i = 0; i < whole; ++i) *out++ = QLatin1Char(fixed.digits[i]);
  for (QChar c : decimalSeparator) *out++ = c;
  for (int i = whole; i < fixed.count; ++i) *out++ = QLatin1Char(fixed.digits[i]);
  return text;
}
