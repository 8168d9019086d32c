#pragma once
// Painting helpers shared by the photograph's parts: text as outlines (so
// that it does not depend on hinting or the screen), colours and the scene
// that collects parts with their shadows.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <vector>

namespace boardgen {

// Loads the fonts the photograph is lettered with; false when one is missing.
bool LoadFonts();

enum class TAlign { Left, Center, Right };

// Outline of a text line whose letters are `size` picture pixels high (em),
// placed with its baseline at (x, y).
QPainterPath TextPath(const QString& text, double size, double x, double y, TAlign align = TAlign::Left,
                      bool bold = false);

void FillText(QPainter& p, const QString& text, double size, double x, double y, const QColor& color,
              TAlign align = TAlign::Left, bool bold = false);
// The same turned a quarter turn counter-clockwise about (x, y).
void FillTextUp(QPainter& p, const QString& text, double size, double x, double y, const QColor& color,
                TAlign align = TAlign::Left, bool bold = false);

// A part standing on the board: its drawing and the shape its shadow takes.
struct TItem {
  QPainterPath Silhouette;
  double Height = 1.0;  // how far above the board it reaches, picture pixels
  std::function<void(QPainter&)> Draw;
};

class TScene {
 public:
  void Add(QPainterPath silhouette, double height, std::function<void(QPainter&)> draw) {
    Items.push_back(TItem{std::move(silhouette), height, std::move(draw)});
  }
  std::vector<TItem> Items;
};

QColor Mix(const QColor& a, const QColor& b, double t);

}  // namespace boardgen
