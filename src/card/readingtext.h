#pragma once
// The text of a reading as the calibration lists show it: the volts with
// exactly three decimals, brought to 18 significant digits and then rounded
// half away from zero; a minus for a negative value, no plus, no thousands
// separator. Written into a buffer of its own, so it allocates nothing.
namespace card {

struct TReadingText {
  // Null-terminated; the decimal point is '.', at `pointAt`.
  char text[48];
  int length;
  // Index of the decimal point, or -1 for a value no code gives (infinite,
  // NaN, or 10^18 and more), which is written as "%.17LE" and stands as it is.
  int pointAt;
};

TReadingText FormatReading(long double volts);

}  // namespace card
