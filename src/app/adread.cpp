#include "adread.h"

#include <ctime>

#include "card/readingtext.h"
#include "card/registers.h"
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
  OutPortB(b + card::kStatusRegister, channel);
  OutPortB(b + card::kResultHighRegister, card::kStartValue);

  double t = clock();
  double deadline = double(RoundHalfEven(t + kConversionWaitMs));
  bool ended = false;
  while (!ended && t < deadline) {
    // The clock has passed midnight since the start: the deadline moves
    // back by a day with it.
    if (deadline - t > kMidnightWrapMs) deadline -= kMillisecondsPerDay;
    const std::uint32_t status = InPortB(b + card::kStatusRegister);
    if (!IsByte(status)) return std::nullopt;
    ended = (status & card::kBusyBit) == 0;
    t = clock();
  }
  if (!ended) return std::nullopt;

  const std::uint32_t lo = InPortB(b + card::kResultLowRegister);
  const std::uint32_t hi = InPortB(b + card::kResultHighRegister);
  if (!IsByte(lo) || !IsByte(hi)) return std::nullopt;
  return card::CodeOfResultBytes(std::uint8_t(lo), std::uint8_t(hi));
}

QString FormatVolts(long double volts, QStringView decimalSeparator) {
  const card::TReadingText reading = card::FormatReading(volts);
  if (reading.pointAt < 0) return QString::fromLatin1(reading.text, reading.length);
  QString text(reading.length - 1 + decimalSeparator.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (int i = 0; i < reading.pointAt; ++i) *out++ = QLatin1Char(reading.text[i]);
  for (QChar c : decimalSeparator) *out++ = c;
  for (int i = reading.pointAt + 1; i < reading.length; ++i) *out++ = QLatin1Char(reading.text[i]);
  return text;
}
