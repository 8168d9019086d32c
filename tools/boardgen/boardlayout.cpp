#include "boardlayout.h"

namespace boardlayout {

namespace {

// A part that is only a body: switch, pot, connector.
Part Body(const char* highlight, const char* designator, PartKind kind, const QRectF& outline) {
  Part p;
  p.Highlight = highlight;
  p.Designator = designator;
  p.Kind = kind;
  p.Outline = outline;
  return p;
}

// A pin header whose pins sit on the 0.1 inch grid, its body centred on (cx, cy).
Part Header(const char* highlight, const char* designator, double cx, double cy, int columns, int rows,
            std::vector<std::pair<int, bool>> shunts, bool blue = false) {
  const double w = columns * kPinPitch + 1.0;
  const double h = rows * kPinPitch + 1.0;
  Part p = Body(highlight, designator, PartKind::Header, QRectF(cx - w / 2, cy - h / 2, w, h));
  p.Columns = columns;
  p.Rows = rows;
  p.Shunts = std::move(shunts);
  p.BlueShunt = blue;
  return p;
}

std::vector<Part> Build() {
  std::vector<Part> parts;
  // Automatic conversion start: two pins, one above the other, open.
  parts.push_back(Header("AutoHighlight", "JP1", 108.0, 250.0, 1, 2, {}));
  parts.push_back(Body("BaseHighlight", "SW1", PartKind::DipSwitch, QRectF(325.5, 206.0, 61.0, 25.0)));
  // Trigger: three pins down, open.
  parts.push_back(Header("TriggerHighlight", "JP2", 523.5, 105.5, 1, 3, {}));
  // Polarity and range: three pins down, shunt on one pair.
  parts.push_back(Header("ADHighlight1", "JP3", 385.0, 29.5, 1, 3, {{1, false}}));
  // IRQ channels 2 to 7: six columns of two pins.
  parts.push_back(Header("IRQHighlight", "JP5", 268.5, 274.5, 6, 2, {{3, false}}, true));
  // Digital lines D4 to D7 (upper block) and D0 to D3 (lower): pairs across.
  parts.push_back(Header("DIOHighlight0", "JP9", 511.0, 202.5, 2, 4, {{0, true}, {4, true}}));
  parts.push_back(Header("IRQSHighlight", "JP6", 298.0, 223.0, 1, 3, {}));
  parts.push_back(Header("ClockHighlight", "JP7", 523.0, 78.5, 1, 2, {}));
  parts.push_back(Header("DIOHighlight1", "JP8", 511.0, 161.5, 2, 4, {{2, true}}, true));
  // The three trimming potentiometers at the top edge: RP1 gain, RP2 and RP3 offset.
  parts.push_back(Body("CalibOffsetHighlight", "RP2", PartKind::Trimpot, QRectF(417.0, 7.0, 16.0, 60.0)));
  parts.push_back(Body("CalibOffsetHighlight", "RP3", PartKind::Trimpot, QRectF(442.0, 7.0, 16.0, 60.0)));
  parts.push_back(Body("CalibGainHighlight", "RP1", PartKind::Trimpot, QRectF(393.0, 7.0, 16.0, 60.0)));
  // The I/O connector on the bracket, where the inputs are wired for the check.
  parts.push_back(Body("CalibCheckHighlight", "J1", PartKind::DSub37, QRectF(569.0, 115.0, 30.0, 187.0)));
  parts.push_back(Header("ADHighlight2", "JP4", 387.5, 79.0, 1, 3, {{0, false}}));
  return parts;
}

}  // namespace

const std::vector<Part>& Parts() {
  static const std::vector<Part> parts = Build();
  return parts;
}

std::vector<QRectF> OutlinesOf(const QString& highlight) {
  std::vector<QRectF> out;
  for (const Part& p : Parts())
    if (p.Highlight == highlight) out.push_back(p.Outline);
  return out;
}

const std::vector<QString>& HighlightNames() {
  static const std::vector<QString> names = {
      "AutoHighlight", "BaseHighlight",        "TriggerHighlight",   "ADHighlight1",
      "IRQHighlight",  "DIOHighlight0",        "IRQSHighlight",      "ClockHighlight",
      "DIOHighlight1", "CalibOffsetHighlight", "CalibGainHighlight", "CalibCheckHighlight",
      "ADHighlight2"};
  return names;
}

}  // namespace boardlayout
