#pragma once
// The PX-407's calibration, per offered range: the offset is trimmed first,
// with RP2 on the bipolar ranges and RP3 on 0 to 10 V, against a calibrator
// voltage just above the bottom of the range; then the gain, always with
// RP1, against a voltage just below the top. Each voltage lies on the
// converter's transition between two neighbouring codes, so a card in
// calibration reads it flickering between them.
//
// The texts are the instructions' own, word for word: the calibrator value
// to dial and the two readings to look for. The instructions' readings are
// the trimmed card's nominal values; the list shows the codes' readings,
// which may differ in the last digit ("-4.997" named, "-4.998" shown).
#include <cstdint>

#include "inputrange.h"

namespace card {

enum TCalibStep : std::uint8_t { csOffset, csGain };

// The pots, by the number printed beside them on the card.
enum TCalibPot : std::uint8_t { cpGainPot = 1, cpBipolarOffsetPot = 2, cpUnipolarOffsetPot = 3 };

struct TCalibPoint {
  const char* calibratorText;  // "-4.9988": what the user dials, in volts
  TCalibPot pot;
  const char* lowerText;  // the readings the instructions name, in volts
  const char* upperText;
  int lowerCode;  // the two codes the trimmed card flickers between
  int upperCode;
};

// The point of one step on one of the offered ranges; a range the program
// does not offer throws std::out_of_range.
const TCalibPoint& CalibPoint(TInputRange range, TCalibStep step);

// The calibrator value as a number.
double CalibratorVolts(const TCalibPoint& point);

// Where the reading should flicker, on the converter's scale: the
// transition between the two codes, half a code above the lower one.
double FlickerPosition(const TCalibPoint& point);

}  // namespace card
