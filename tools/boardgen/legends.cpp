// The small parts and the silkscreen legends of the card.
#include "board.h"
#include "boardlayout.h"
#include "parts.h"

namespace boardgen {

namespace {

const QColor kSilk(234, 236, 226);
constexpr double kLabel = 5.0;  // height of the reference designators

// One silkscreen line. (X, Y) is the baseline point that TextPath anchors, and Align picks whether
// the text starts at, centres on or ends at X.
struct TLegend {
  const char* Text;
  double X, Y, Size;
  TAlign Align;
  bool Bold;
};

// Built on first use and kept for the program's life. Right-aligned designators end just left of
// their part. For example, R1 to R3 end at x 399, and the resistors' left joints are at 404.
const std::vector<TLegend>& Legends() {
  static const std::vector<TLegend> legends = {
      // Automatic conversion start.
      {"JP1", 99, 247, kLabel, TAlign::Right, false},
      {"AUTO", 117, 253, kLabel, TAlign::Left, false},
      // Address switch.
      {"SW1", 392, 213, kLabel, TAlign::Left, false},
      {"BASE ADDR", 392, 221, 3.8, TAlign::Left, false},
      // Trigger.
      {"JP2", 515, 108, kLabel, TAlign::Right, false},
      {"EXT", 532, 99, 4.4, TAlign::Left, false},
      {"TMR", 532, 117, 4.4, TAlign::Left, false},
      // Input range.
      {"UNIP", 376, 23, 4.4, TAlign::Right, false},
      {"JP3", 376, 32, kLabel, TAlign::Right, false},
      {"BIP", 376, 41, 4.4, TAlign::Right, false},
      {"5V", 379, 73, 4.4, TAlign::Right, false},
      {"JP4", 379, 82, kLabel, TAlign::Right, false},
      {"10V", 379, 90, 4.4, TAlign::Right, false},
      // Interrupts.
      {"JP5", 237, 270, kLabel, TAlign::Right, false},
      {"IRQ", 237, 279, 4.4, TAlign::Right, false},
      {"JP6", 290, 226, kLabel, TAlign::Right, false},
      {"EOC", 306, 217, 4.4, TAlign::Left, false},
      {"EXT", 306, 235, 4.4, TAlign::Left, false},
      // Counter clock.
      {"JP7", 515, 81, kLabel, TAlign::Right, false},
      {"CLK0", 531, 81, 4.4, TAlign::Left, false},
      // Digital lines.
      {"JP8", 499, 151, kLabel, TAlign::Right, false},
      {"D4", 523, 151, 4.4, TAlign::Left, false},
      {"D5", 523, 159, 4.4, TAlign::Left, false},
      {"D6", 523, 167, 4.4, TAlign::Left, false},
      {"D7", 523, 175, 4.4, TAlign::Left, false},
      {"JP9", 499, 192, kLabel, TAlign::Right, false},
      {"D3", 523, 192, 4.4, TAlign::Left, false},
      {"D2", 523, 200, 4.4, TAlign::Left, false},
      {"D1", 523, 208, 4.4, TAlign::Left, false},
      {"D0", 523, 216, 4.4, TAlign::Left, false},
      {"IN", 523, 226, 3.6, TAlign::Left, false},
      // Potentiometers and connector.
      {"RP1", 401, 76, 4.4, TAlign::Center, false},
      {"RP2", 425, 76, 4.4, TAlign::Center, false},
      {"RP3", 450, 76, 4.4, TAlign::Center, false},
      {"J1", 571, 110, kLabel, TAlign::Left, false},
      // The card and its maker.
      {"ORVANE", 150, 250, 9.5, TAlign::Left, true},
      {"PX-407", 149, 270, 17.0, TAlign::Left, true},
      {"12-BIT ANALOG I/O   REV C", 150, 280, 4.6, TAlign::Left, false},
      {"(C) 1996  MADE IN U.S.A.", 150, 287, 3.8, TAlign::Left, false},
      {"R1", 399, 106, 4.4, TAlign::Right, false},
      {"R2", 399, 116, 4.4, TAlign::Right, false},
      {"R3", 399, 126, 4.4, TAlign::Right, false},
      {"R4", 432, 100, 4.0, TAlign::Left, false},
      {"R7", 545, 142, 4.0, TAlign::Right, false},
      {"C1", 20, 254, 4.4, TAlign::Right, false},
      {"C2", 66, 276, 4.4, TAlign::Left, false},
      {"C3", 333, 16, 4.4, TAlign::Right, false},
      {"C4", 333, 51, 4.4, TAlign::Right, false},
      {"X1", 138, 50, kLabel, TAlign::Right, false},
      {"RN1", 204, 202, 4.4, TAlign::Right, false},
  };
  // Covers the designators, the jumper setting names, the digital line numbers, the maker's name
  // and card name, and the labels of the passive parts placed in AddPassives.
  return legends;
}

}  // namespace

// Each kBands row holds three band colour indices, 0 to 9, into AddResistor's colour table; rows 1
// and 2 are used twice.
void AddPassives(TArtwork& art) {
  TScene& s = art.Parts;
  static const int kBands[][3] = {{1, 0, 3}, {4, 7, 2}, {2, 2, 1}, {1, 0, 2},
                                  {3, 3, 2}, {1, 0, 4}, {4, 7, 3}, {2, 2, 2}};
  // Three horizontal resistors, each 24 pixels long and 10 pixels apart, at y 104, 114 and 124,
  // just under the legends R1 to R3 at 106, 116 and 126.
  for (int i = 0; i < 3; ++i)
    AddResistor(s, QPointF(404, 104 + 10 * i), QPointF(428, 104 + 10 * i), kBands[i]);
  // A second group is spaced 8 apart (y 108, 116 and 124) and uses kBands rows 3 to 5.
  for (int i = 0; i < 3; ++i)
    AddResistor(s, QPointF(436, 108 + 8 * i), QPointF(460, 108 + 8 * i), kBands[3 + i]);
  AddResistor(s, QPointF(550, 128), QPointF(550, 152), kBands[6]);
  AddResistor(s, QPointF(558, 128), QPointF(558, 152), kBands[7]);
  AddResistor(s, QPointF(214, 62), QPointF(214, 86), kBands[1]);
  AddResistor(s, QPointF(222, 62), QPointF(222, 86), kBands[2]);
  // Each rectangle is an area beside which one decoupling capacitor stands; the flag picks blue or
  // orange.
  const std::vector<std::pair<QRectF, bool>> decoupled = {
      {QRectF(318, 136, 160, 42), true}, {QRectF(24, 22, 96, 42), true},    {QRectF(326, 258, 80, 20), false},
      {QRectF(430, 258, 80, 20), false}, {QRectF(24, 100, 64, 20), true},   {QRectF(110, 100, 56, 20), false},
      {QRectF(188, 100, 56, 20), true},  {QRectF(24, 150, 80, 20), false},  {QRectF(126, 150, 80, 20), true},
      {QRectF(244, 18, 64, 20), true},   {QRectF(230, 150, 56, 20), false}, {QRectF(24, 204, 80, 20), true},
      {QRectF(126, 204, 56, 20), false}};
  for (const auto& [body, blue] : decoupled) {
    // The capacitor stands 6.5 pixels right of the rectangle, 8 pixels tall and centred on it. For
    // {318, 136, 160, 42}, x is 484.5 and the capacitor runs from y 153 to 161. Because it is
    // upright, AddCeramic prints no value on it.
    const double x = body.right() + 6.5;
    AddCeramic(s, QPointF(x, body.center().y() - 4), QPointF(x, body.center().y() + 4), blue);
  }
  // This one is horizontal, so it does get the printed value.
  AddCeramic(s, QPointF(556, 60), QPointF(572, 60), false);
  AddCeramic(s, QPointF(505, 64), QPointF(505, 74), true);
  AddElectrolytic(s, QPointF(32, 266), 9.0, QString::fromUtf8("22µ"));
  AddElectrolytic(s, QPointF(58, 266), 6.5, QString::fromUtf8("10µ"));
  AddTantalum(s, QPointF(80, 282), false);
  AddTantalum(s, QPointF(339, 24), true);
  AddTantalum(s, QPointF(339, 42), true);
  AddTantalum(s, QPointF(560, 74), false);
  // The resistor network's body is 72 × 8 pixels. The nine pads below sit on its centre line at x
  // 210 to 274, 8 pixels apart.
  AddSip(s, QRectF(206, 198, 72, 8), 9, "L091S103");
  for (int i = 0; i < 9; ++i) art.Pads.push_back(QPointF(210 + 8 * i, 202));
}

// The table's legends come first, then the interrupt numbers, and the board paints them in that
// order.
void AddLegends(TArtwork& art) {
  for (const TLegend& l : Legends()) {
    // The closure keeps its own copy of the entry, not a reference into the table.
    const TLegend copy = l;
    art.Legends.push_back([copy](QPainter& p) {
      FillText(p, QString::fromLatin1(copy.Text), copy.Size, copy.X, copy.Y, kSilk, copy.Align, copy.Bold);
    });
  }
  // The interrupt numbers under the six channel pairs.
  for (const boardlayout::Part& part : boardlayout::Parts()) {
    // Only JP5, the IRQ header, gets numbers.
    if (part.Highlight != QLatin1String("IRQHighlight")) continue;
    for (int i = 0; i < part.Columns; ++i) {
      // The 0.5 matches AddHeader's inset, so each number is centred under its pin column. JP5's
      // outline starts at x 244, so the numbers 2 to 7 stand at 248.5, 256.5 and so on up to
      // 288.5, at y = 283 + 6.5 = 289.5.
      const double x = part.Outline.left() + 0.5 + (i + 0.5) * boardlayout::kPinPitch;
      art.Legends.push_back([x, i, y = part.Outline.bottom() + 6.5](QPainter& p) {
        FillText(p, QString::number(i + 2), 4.4, x, y, kSilk, TAlign::Center);
      });
    }
  }
}

}  // namespace boardgen
