/*
 * Turns text into filled outlines and mixes colours for the photograph's parts. LoadFonts must run
 * before any text is drawn: it registers the two DejaVu Sans files and keeps their family names in
 * file-level strings, which TextPath reads every time it builds a font. TextPath shapes each
 * string at a fixed large size, aligns it by the path's right edge and scales it down to the
 * requested height, so the letters do not depend on hinting or the screen. FillText and FillTextUp
 * only fill that path, the second after turning it.
 */
#include "drawing.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace boardgen {

namespace {

// Family names filled by LoadFonts; they stay empty until it has run.
QString RegularFamily;
QString BoldFamily;
constexpr double kDesignSize = 100.0;  // text is shaped large and scaled down

// Gives the first family Qt reports for the font file, or an empty string when the file cannot be
// added or names no family.
QString Load(const char* path) {
  const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

}  // namespace

bool LoadFonts() {
  RegularFamily = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  BoldFamily = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  return !RegularFamily.isEmpty() && !BoldFamily.isEmpty();
}

// The translate, scale, translate order means dx is in design units. For example, a 200-unit-wide
// word drawn Center at size 5 gets dx = -100, which after the 0.05 scale puts it 5 pixels left of
// x.
QPainterPath TextPath(const QString& text, double size, double x, double y, TAlign align, bool bold) {
  QFont font(bold ? BoldFamily : RegularFamily);
  font.setPixelSize(int(kDesignSize));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Measured from the origin, so the width includes the first letter's left bearing.
  const double width = path.boundingRect().right();
  double dx = 0;
  if (align == TAlign::Center) dx = -width / 2;
  if (align == TAlign::Right) dx = -width;
  QTransform t;
  t.translate(x, y);
  t.scale(size / kDesignSize, size / kDesignSize);
  t.translate(dx, 0);
  return t.map(path);
}

void FillText(QPainter& p, const QString& text, double size, double x, double y, const QColor& color,
              TAlign align, bool bold) {
  p.fillPath(TextPath(text, size, x, y, align, bold), color);
}

// The path is built at the origin and then rotated, so the baseline runs upward from (x, y) and
// the alignment applies along that vertical line.
void FillTextUp(QPainter& p, const QString& text, double size, double x, double y, const QColor& color,
                TAlign align, bool bold) {
  QTransform t;
  t.translate(x, y);
  t.rotate(-90);
  p.fillPath(t.map(TextPath(text, size, 0, 0, align, bold)), color);
}

// Interpolates each channel linearly: t = 0 gives a and t = 1 gives b. The result is always
// opaque, because fromRgbF is given no alpha.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace boardgen
