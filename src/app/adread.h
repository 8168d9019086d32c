#pragma once
// One conversion of the PX-407's A/D converter by direct port I/O, the code
// as volts for the selected input range, and the volts as the text the
// calibration lists show.
//
// The card's registers, relative to its base address:
//
//   base + 0  read:  bits 7-4 the four low bits of the 12-bit result
//   base + 1  read:  the eight high bits of the result
//             write: starts a conversion (the program writes 0)
//   base + 2  read:  status, bit 7 set while a conversion runs
//             write: selects the input channel 0 to 7
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

// Milliseconds since local midnight, from 0 up to (not including) a day.
using TTimeOfDayClock = std::function<double()>;

// The local time of day, in whole milliseconds.
double LocalTimeOfDayMs();

namespace adreg {
constexpr std::uint32_t kLowByte = 0;
constexpr std::uint32_t kHighByte = 1;  // write: start
constexpr std::uint32_t kStatus = 2;    // write: channel
constexpr std::uint32_t kBusyBit = 0x80;
constexpr std::uint32_t kStartValue = 0;
}  // namespace adreg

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

// The A/D range items of the range combo box.
enum TADRangeItem : int { arPlusMinus5V = 0, arPlusMinus10V = 1, arZeroTo10V = 2 };

// The volts of a 12-bit code on the range of combo-box item `rangeItem`
// (an item other than the two bipolar ranges reads as 0 to 10 V).
long double ADVolts(int code, int rangeItem);

// The volts with exactly three decimals: brought to 18 significant digits,
// then rounded half away from zero; a minus for a negative value, no plus,
// no thousands separator, `decimalSeparator` between the whole and the
// decimals. The result is the only allocation.
QString FormatVolts(long double volts, QStringView decimalSeparator);
