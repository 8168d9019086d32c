#pragma once
// Where the parts that the board's highlight circles mark stand on the card
// photograph, in picture pixels (600 x 343). The photograph generator draws
// these parts from this table, and the asset tests check the main window's
// highlight rectangles against it.
#include <QRectF>
#include <QString>
#include <vector>

namespace boardlayout {

constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 343;
constexpr double kPinPitch = 8.0;  // 0.1 inch at the photograph's scale

enum class PartKind {
  Header,     // pin header (jumper block): Columns x Rows pins, shunts per Shunts
  DipSwitch,  // seven-position DIP switch
  Trimpot,    // 15-turn trimming potentiometer, lying, screw at the top end
  DSub37,     // 37-pin D-sub on the bracket
};

struct Part {
  QString Highlight;   // objectName of the highlight that marks this part
  QString Designator;  // silkscreen reference: "JP1", "SW1", "RP1", "J1"
  PartKind Kind;
  QRectF Outline;   // the part's body, picture pixels
  int Columns = 0;  // header pins across
  int Rows = 0;     // header pins down
  // Header shunts: one entry per shunt, the index of its first pin (row-major)
  // and whether it bridges across (true) or down (false).
  std::vector<std::pair<int, bool>> Shunts;
  bool BlueShunt = false;
};

// Every highlighted part, in the order of the highlight table.
const std::vector<Part>& Parts();

// The outlines of the parts one highlight marks; empty for an unknown name.
std::vector<QRectF> OutlinesOf(const QString& highlight);

// The names of the thirteen highlights, in table order.
const std::vector<QString>& HighlightNames();

}  // namespace boardlayout
