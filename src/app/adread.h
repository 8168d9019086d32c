#pragma once
// One conversion of the PX-407's A/D converter by direct port I/O (its
// registers are in card/registers.h), and a reading's volts as the text the
// calibration lists show.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

// Milliseconds since local midnight, from 0 up to (not including) a day.
using TTimeOfDayClock = std::function<double()>;

// The local time of day, in whole milliseconds.
double LocalTimeOfDayMs();

constexpr double kMillisecondsPerDay = 86400000.0;
// How long the read waits for the end of a conversion, in clock time.
constexpr double kConversionWaitMs = 2;
// A deadline this far ahead of the clock means the clock has passed midnight.
constexpr double kMidnightWrapMs = 10000;

// Selects the channel, starts a conversion, polls the status until it
// reports the end (at least once, at most until the clock has passed the
// start by the wait) and reads the low, then the high byte. No code when the
// conversion did not end in time, or when a port answered anything but a
// byte (0xAA55, say, from a port layer without port access).
std::optional<int> ReadADCode(std::int32_t base, std::uint8_t channel, const TTimeOfDayClock& clock);

// The reading's text (card::FormatReading: three decimals, halves away from
// zero, no plus, no thousands separator) with `decimalSeparator` between the
// whole and the decimals. The result is the only allocation.
QString FormatVolts(long double volts, QStringView decimalSeparator);
