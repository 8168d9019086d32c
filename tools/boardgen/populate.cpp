// Where the card's parts stand, the copper that joins them and the legends
// printed beside them.
#include <cmath>

#include "board.h"
#include "boardlayout.h"
#include "parts.h"
#include "random.h"

namespace boardgen {

namespace {

using boardlayout::kPinPitch;

// An off-white used for the chip outlines and designators drawn in Populate.
const QColor kSilk(234, 236, 226);
constexpr double kFingerTop = 315.0;

// Finger i sits i pin pitches right of x = 310. kFingerTop is the y where traces meet the fingers.
double FingerX(int i) {
  return 310.0 + kPinPitch * i;
}

struct TChip {
  const char* Designator;
  QRectF Body;
  int Pins;
  QStringList Marking;
};

// Built once, on first use. The order of this table sets the order in which chips join the scene,
// and the order in which the random links below draw their numbers.
const std::vector<TChip>& Chips() {
  static const std::vector<TChip> chips = {
      {"U1", QRectF(470, 11, 112, 42), 28, {"AD574AJN", "9612 B", "PHILIPPINES"}},
      {"U2", QRectF(318, 136, 160, 42), 40, {"CP82C55A", "Z9548 MALAYSIA"}},
      {"U3", QRectF(24, 22, 96, 42), 24, {"CP82C54-2", "9607 H"}},
      {"U4", QRectF(326, 258, 80, 20), 20, {"74HCT245N", "9551"}},
      {"U5", QRectF(430, 258, 80, 20), 20, {"74HCT688N", "9549"}},
      {"U6", QRectF(24, 100, 64, 20), 16, {"74HCT138N", "9602"}},
      {"U7", QRectF(110, 100, 56, 20), 14, {"74HCT74N", "9547"}},
      {"U8", QRectF(188, 100, 56, 20), 14, {"74HCT32N", "9550"}},
      {"U9", QRectF(24, 150, 80, 20), 20, {"74HCT574N", "9603"}},
      {"U10", QRectF(126, 150, 80, 20), 20, {"74HCT244N", "9549"}},
      {"U11", QRectF(244, 18, 64, 20), 16, {"CD4051BE", "96 07"}},
      {"U12", QRectF(244, 62, 32, 20), 8, {"TL072", "CP"}},
      {"U13", QRectF(292, 62, 32, 20), 8, {"LF398", "N"}},
      {"U14", QRectF(466, 80, 32, 20), 8, {"AD586", "JN"}},
      {"U15", QRectF(230, 150, 56, 20), 14, {"74HCT04N", "9552"}},
      {"U16", QRectF(24, 204, 80, 20), 20, {"74HCT573N", "9604"}},
      {"U17", QRectF(126, 204, 56, 20), 14, {"74HCT393N", "9551"}},
  };
  return chips;
}

const TChip& Chip(const char* designator) {
  for (const TChip& c : Chips())
    if (QString::fromLatin1(c.Designator) == QLatin1String(designator)) return c;
  // An unknown designator falls back to the first chip, U1.
  return Chips().front();
}

// Pin indices follow ChipPin: 0-based, counter-clockwise from pin 1.
QPointF Pin(const char* chip, int index) {
  const TChip& c = Chip(chip);
  return ChipPin(c.Body, c.Pins, index);
}

// A route that leaves `a` vertically, runs along y = channel with 45-degree
// corners and enters `b` vertically.
QPolygonF Route(QPointF a, QPointF b, double channel) {
  QPolygonF poly;
  poly << a;
  const double dx = b.x() - a.x();
  // Each corner is 5 units long unless the pins are under 10 apart; then each corner takes half
  // the gap, so the two corners never overlap.
  const double k = std::min(std::abs(dx) / 2, 5.0);
  const double s = dx >= 0 ? 1.0 : -1.0;
  const double ua = channel > a.y() ? 1.0 : -1.0;
  const double ub = b.y() > channel ? 1.0 : -1.0;
  // Pins directly in line get one straight segment.
  if (std::abs(dx) < 0.01) {
    poly << b;
    return poly;
  }
  // Example: a = (100, 50), b = (120, 90), channel 70 gives k = 5. The points are (100, 50), (100,
  // 65), (105, 70), (115, 70), (120, 75), (120, 90).
  poly << QPointF(a.x(), channel - ua * k) << QPointF(a.x() + s * k, channel)
       << QPointF(b.x() - s * k, channel) << QPointF(b.x(), channel + ub * k) << b;
  return poly;
}

// A vertical run with one 45-degree jog at height `jog`.
QPolygonF Jog(QPointF a, QPointF b, double jog) {
  const double dx = b.x() - a.x();
  const double dir = b.y() > a.y() ? 1.0 : -1.0;
  // The slant drops by |dx|, so it runs at 45 degrees. Example: a = (10, 0), b = (14, 20), jog 5
  // gives (10, 0), (10, 5), (14, 9), (14, 20).
  return QPolygonF({a, QPointF(a.x(), jog), QPointF(b.x(), jog + dir * std::abs(dx)), b});
}

void AddTraces(TArtwork& art, TRandom& rng) {
  auto add = [&](QPolygonF poly, double width = 1.0) {
    art.Traces.push_back(TTrace{std::move(poly), width});
  };
  // Bus buffers to the edge fingers.
  for (int k = 0; k < 10; ++k) {
    // U4 pins 0 to 9 go to fingers 3 to 12, with jog heights alternating between 288 and 289 for
    // neighbours. U5 pins 0 to 9 go to fingers 16 to 25.
    add(Jog(Pin("U4", k), QPointF(FingerX(3 + k), kFingerTop), 288.0 + (k % 2)));
    add(Jog(Pin("U5", k), QPointF(FingerX(16 + k), kFingerTop), 289.0));
  }
  // Data bus from the buffer up to the I/O chip, round the left of the switch.
  for (int k = 0; k < 8; ++k) {
    const QPointF a = Pin("U2", k);
    const QPointF b = Pin("U4", 19 - k);
    // Each k gets a channel 2 units lower and 2 units further right, and a y2 1.6 units higher, so
    // the eight lines nest without crossing. Corners are cut by 2 or 1.5 units.
    const double y1 = 186.0 + 2.0 * k, x1 = 306.5 + 2.0 * k, y2 = 252.0 - 1.6 * k;
    add(QPolygonF({a, QPointF(a.x(), y1 - 2), QPointF(a.x() - 2, y1), QPointF(x1 + 2, y1),
                   QPointF(x1, y1 + 2), QPointF(x1, y2 - 2), QPointF(x1 + 2, y2), QPointF(b.x() - 1.5, y2),
                   QPointF(b.x(), y2 + 1.5), b}));
  }
  // Port lines down to the comparator and buffer on the right.
  for (int k = 0; k < 7; ++k) add(Jog(Pin("U2", 12 + k), Pin("U5", 18 - k), 240.0));
  // The address switch's contacts to the bus side.
  for (int i = 0; i < 7; ++i) {
    // Seven contacts sit 8 units apart from x = 332. Odd ones drop their via 3 units lower, so
    // neighbouring vias are staggered.
    const QPointF a(356.0 - 24.0 + 8.0 * i, 231.6);
    const QPointF via(a.x() + 4.0, a.y() + 7.0 + (i % 2) * 3.0);
    add(QPolygonF({a, QPointF(a.x(), via.y() - 4.0), via}));
    art.Vias.push_back(via);
  }
  // The two clusters at the lower left.
  for (int k = 0; k < 3; ++k) add(Route(Pin("U16", 9 - k), Pin("U17", k), 229.5 + 2.2 * k));
  for (int k = 0; k < 6; ++k) add(Route(Pin("U9", k + 2), Pin("U16", 19 - k), 185.0 + 2.0 * k));
  // A bus along the lower edge to the first fingers, fed from the logic on the left.
  const double busY[3] = {305.0, 301.0, 297.0};
  for (int j = 0; j < 3; ++j) {
    const double fx = FingerX(j);
    const double start = 20.0 + 14 * j;
    // The slant from (fx - (kFingerTop - busY), busY) to (fx, kFingerTop) has equal dx and dy, so
    // it meets the finger at 45 degrees. Only the first line is wide, at 2.2.
    add(QPolygonF({QPointF(start, busY[j]), QPointF(fx - (kFingerTop - busY[j]), busY[j]),
                   QPointF(fx, kFingerTop)}),
        j == 0 ? 2.2 : 1.0);
    add(QPolygonF({QPointF(start, busY[j]), QPointF(start, 200.0 - 8 * j)}), j == 0 ? 2.2 : 1.0);
  }
  for (int k = 0; k < 5; ++k) {
    // Five U10 pins each jog 8 units right to a via, each via 3 units higher than the one before.
    add(Jog(Pin("U10", k), QPointF(Pin("U10", k).x() + 8, 292.0 - 3.0 * k), 182.0 + 2 * k));
    art.Vias.push_back(QPointF(Pin("U10", k).x() + 8, 292.0 - 3.0 * k));
  }
  // Logic on the left: between neighbours and on to vias.
  for (int k = 0; k < 8; ++k) add(Route(Pin("U9", k), Pin("U10", 19 - k), 178.0 + 2.6 * k));
  for (int k = 0; k < 6; ++k) add(Route(Pin("U6", k), Pin("U9", 19 - k), 128.0 + 2.6 * k));
  for (int k = 0; k < 5; ++k) add(Route(Pin("U7", k), Pin("U10", 15 - k), 129.0 + 2.6 * k));
  for (int k = 0; k < 6; ++k) add(Route(Pin("U3", k + 1), Pin("U6", 15 - k), 74.0 + 2.6 * k));
  for (int k = 0; k < 5; ++k) add(Route(Pin("U3", 7 + k), Pin("U7", 13 - k), 80.0 + 2.6 * k));
  for (int k = 0; k < 4; ++k) add(Route(Pin("U8", k), Pin("U15", 13 - k), 130.0 + 2.6 * k));
  // Analog corner: multiplexer, amplifiers, converter, reference, pots.
  for (int k = 0; k < 4; ++k) add(Route(Pin("U11", k), Pin("U12", 7 - k), 46.0 + 2.6 * k));
  for (int k = 0; k < 3; ++k) add(Route(Pin("U12", k), Pin("U13", 7 - k), 90.0 + 2.6 * k));
  for (int k = 0; k < 4; ++k) {
    const QPointF a = Pin("U11", 8 + k);
    const double ch = 12.0 - 2.6 * k;
    const QPointF via(352.0 + 5.0 * k, ch);
    add(QPolygonF({a, QPointF(a.x(), ch + 2), QPointF(a.x() + 2, ch), via}));
    art.Vias.push_back(via);
  }
  for (int k = 0; k < 6; ++k) add(Route(Pin("U1", k), Pin("U2", 39 - k), 120.0 - 2.6 * k));
  for (int k = 0; k < 4; ++k) add(Route(Pin("U14", k), Pin("U1", 13 - k), 66.0 + 2.6 * k));
  // I/O lines from the chip to the digital jumpers and the connector.
  for (int k = 0; k < 8; ++k) {
    const QPointF a = Pin("U2", 20 + k);
    const QPointF b(565.5, 129.0 + 8.8 * (10 + k));
    // The first run ends at a via. The second runs down to a pad in a column at x = 565.5 with 8.8
    // spacing, starting at the eleventh position (k + 10).
    add(Route(a, QPointF(a.x() + 60.0 + 3 * k, 112.0 - 2.6 * k), 126.0 - 2.6 * k));
    art.Vias.push_back(QPointF(a.x() + 60.0 + 3 * k, 112.0 - 2.6 * k));
    add(QPolygonF({QPointF(500.0 - 2.6 * k, 226.0 + 3 * k), QPointF(540.0, 226.0 + 3 * k),
                   QPointF(548.0 + 0.4 * k, 234.0 + 3 * k), QPointF(548.0 + 0.4 * k, b.y() - 6),
                   QPointF(b.x() - 0.5, b.y())}));
  }
  // Scattered short links to vias, as on any two-layer card.
  for (const TChip& c : Chips()) {
    // Steps 3, 4 or 5 pins at a time. Every rng draw depends on all earlier draws, so changing the
    // chips or this loop moves every later link.
    for (int i = 0; i < c.Pins; i += 3 + rng.Below(3)) {
      const QPointF a = ChipPin(c.Body, c.Pins, i);
      // Counter-clockwise numbering from the lower left puts the first half of the pins on the
      // lower row. Those links leave downward; the rest leave upward.
      const bool down = i < c.Pins / 2;
      const double len = rng.Range(6.0, 14.0);
      const double side = rng.Below(2) ? 1.0 : -1.0;
      const QPointF bend(a.x(), a.y() + (down ? len : -len));
      // The link ends with a 4 x 4 diagonal to the via.
      const QPointF via = bend + QPointF(side * 4.0, down ? 4.0 : -4.0);
      add(QPolygonF({a, bend, via}));
      art.Vias.push_back(via);
    }
  }
  // Power and ground: wide runs from the fingers.
  add(QPolygonF({QPointF(FingerX(28), kFingerTop), QPointF(FingerX(28), 300), QPointF(FingerX(28) + 10, 290),
                 QPointF(555, 290), QPointF(555, 250)}),
      2.6);
  // The power runs from fingers 28 and 30 are 2.6 wide and climb to x = 555 and x = 563.
  add(QPolygonF({QPointF(FingerX(30), kFingerTop), QPointF(FingerX(30), 296), QPointF(563, 290),
                 QPointF(563, 240)}),
      2.6);
}

}  // namespace

TArtwork Populate() {
  TArtwork art;
  // A fixed seed makes the random links come out the same on every run.
  TRandom rng(0x50583430374F5256ull);
  // Parts join the scene in this order, and RenderBoard draws them in scene order, so later parts
  // paint over earlier ones.
  for (const TChip& c : Chips()) AddChip(art.Parts, c.Body, c.Pins, c.Marking);
  AddOscillator(art.Parts, QRectF(140, 28, 34, 32), {"ECS-100A", "10.000M", "9549"});
  unsigned base = 0x200 >> 3;  // address switch as delivered: 200 hex
  for (const boardlayout::Part& part : boardlayout::Parts()) {
    switch (part.Kind) {
      case boardlayout::PartKind::Header:
        AddHeader(art.Parts, part);
        break;
      case boardlayout::PartKind::DipSwitch:
        AddDipSwitch(art.Parts, part.Outline, base);
        break;
      case boardlayout::PartKind::Trimpot:
        AddTrimpot(art.Parts, part.Outline);
        break;
      case boardlayout::PartKind::DSub37:
        AddDSub(art.Parts, part.Outline);
        break;
    }
  }
  AddPassives(art);
  AddTraces(art, rng);
  AddLegends(art);
  for (const TChip& c : Chips()) {
    // The outline sits 1.6 beyond the body on each side and 1.0 above and below.
    const QRectF outline = c.Body.adjusted(-1.6, -1.0, 1.6, 1.0);
    const QString name = QString::fromLatin1(c.Designator);
    // Captures by value because the lambda runs later, after this loop's locals are gone.
    art.Legends.push_back([outline, name](QPainter& p) {
      p.setPen(QPen(kSilk, 0.8));
      p.setBrush(Qt::NoBrush);
      p.drawRect(outline);
      p.setPen(Qt::NoPen);
      // The designator is right-aligned 1.5 left of the outline, with its baseline 2 below the
      // outline's centre.
      FillText(p, name, 5.0, outline.left() - 1.5, outline.center().y() + 2.0, kSilk, TAlign::Right);
    });
  }
  return art;
}

}  // namespace boardgen
