/*
 * Draws the board's generic components as scene items: chips, resistors, ceramic, electrolytic and
 * tantalum capacitors, an oscillator can and a resistor network. Each Add function works out its
 * geometry first and captures it by value in a drawing closure, which it hands to TScene together
 * with a shadow silhouette and a height; the scene runs the closure later. DrawJoint and ChipPin
 * are shared: DrawJoint puts a solder joint under every leg, and ChipPin places pins on the 0.1
 * inch pitch from boardlayout. The file-level helpers supply rounded-rectangle paths, vertical
 * gradients and the shading of a tinned leg.
 */
#include "parts.h"

#include "random.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace boardgen {

namespace {

const QColor kEpoxy(28, 28, 31);
const QColor kMarking(150, 150, 146, 215);
const QColor kTin(196, 198, 196);

QPainterPath RoundRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QLinearGradient Vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

// The gradient runs across the leg's width, bright at 45 percent, so the wire looks round.
void Leg(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(120, 122, 124));
  g.setColorAt(0.45, QColor(232, 232, 228));
  g.setColorAt(1, QColor(140, 141, 142));
  p.fillRect(r, g);
}

}  // namespace

// The gradient's centre sits up and to the left of the joint, so each joint shows a highlight on
// that side.
void DrawJoint(QPainter& p, QPointF at, double radius) {
  QRadialGradient g(at + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  g.setColorAt(0, QColor(248, 248, 244));
  g.setColorAt(0.45, QColor(178, 180, 178));
  g.setColorAt(1, QColor(98, 102, 100));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at, radius, radius);
}

// Pins are numbered around the package. The first half runs left to right along the bottom, and
// the second half comes back right to left along the top. For 14 pins on a 60-pixel body, x0 =
// left + 6: pin 0 and pin 13 are both at left + 6, and pin 7 is at left + 54 on the top.
QPointF ChipPin(const QRectF& body, int pins, int index) {
  const int perSide = pins / 2;
  const double x0 = body.left() + (body.width() - (perSide - 1) * boardlayout::kPinPitch) / 2;
  if (index < perSide) return {x0 + index * boardlayout::kPinPitch, body.bottom() + 2.2};
  return {x0 + (pins - 1 - index) * boardlayout::kPinPitch, body.top() - 2.2};
}

void AddChip(TScene& scene, const QRectF& body, int pins, const QStringList& marking) {
  // The silhouette reaches 2 pixels past the top and bottom so that the legs cast a shadow too.
  QPainterPath silhouette = RoundRect(body.adjusted(0, -2, 0, 2), 1.0);
  // No two packages come from the same moulding batch: tone and print vary a little.
  const double tone = HashUnit(uint64_t(body.left()), uint64_t(body.top()), 0xC41Bull) - 0.5;
  const QColor epoxy = kEpoxy.lighter(100 + int(tone * 24));
  const QColor print = kMarking.lighter(100 + int(tone * 30));
  scene.Add(silhouette, 2.2, [=](QPainter& p) {
    // The legs are drawn before the body, which covers their inner ends.
    for (int i = 0; i < pins; ++i) {
      const QPointF c = ChipPin(body, pins, i);
      DrawJoint(p, c, 1.7);
      const bool bottom = i < pins / 2;
      Leg(p, bottom ? QRectF(c.x() - 0.9, body.bottom() - 0.5, 1.8, 3.1)
                    : QRectF(c.x() - 0.9, body.top() - 2.6, 1.8, 3.1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(body, epoxy.lighter(135), epoxy.darker(125)));
    p.drawRoundedRect(body, 1.0, 1.0);
    // Moulded top face, a little inside the sloped edges.
    const QRectF top = body.adjusted(0.9, 0.9, -0.9, -0.9);
    p.setBrush(Vertical(top, epoxy.lighter(140), epoxy.darker(115)));
    p.drawRoundedRect(top, 0.8, 0.8);
    QLinearGradient sheen(top.topLeft(), top.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 16));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(top, 0.8, 0.8);
    p.setBrush(QColor(14, 14, 16));
    // The start angle of −90° and span of 180° give the right half of a disc centred on the left
    // edge, which makes the notch bite into the body's left end.
    p.drawPie(QRectF(body.left() - 2.6, body.center().y() - 2.6, 5.2, 5.2), -90 * 16, 180 * 16);
    p.setBrush(QColor(36, 36, 40));
    // The dot sits at the bottom-left corner, next to pin 0 as ChipPin places it.
    p.drawEllipse(QPointF(body.left() + 4.0, body.bottom() - 4.0), 1.4, 1.4);
    // The text height is capped at 5.6. A 20-pixel body with two lines gives 20 / 3.2 = 6.25,
    // which is then capped to 5.6.
    const double size = std::min(5.6, body.height() / (marking.size() + 1.2));
    double y = body.center().y() - (marking.size() - 1) * size * 0.6 + size * 0.36;
    for (const QString& line : marking) {
      // The address comparison makes only the first line bold.
      FillText(p, line, size, body.center().x() + 2.0, y, print, TAlign::Center, &line == &marking.front());
      y += size * 1.2;
    }
  });
}

// Each bands[i] must be 0 to 9. The 15 × 5.2 body is rotated about the midpoint to point from a to
// b, and the leg spans the full length between the joints. For a = (404, 104) and b = (428, 104),
// the length is 24 and the angle is 0.
void AddResistor(TScene& scene, QPointF a, QPointF b, const int bands[3]) {
  static const QColor kBand[10] = {QColor(20, 20, 20),   QColor(110, 60, 30),  QColor(200, 30, 30),
                                   QColor(230, 120, 20), QColor(230, 200, 30), QColor(30, 140, 50),
                                   QColor(30, 60, 190),  QColor(130, 50, 160), QColor(128, 128, 128),
                                   QColor(240, 240, 240)};
  const QPointF mid = (a + b) / 2;
  const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
  const double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI;
  QTransform t;
  t.translate(mid.x(), mid.y());
  t.rotate(angle);
  QPainterPath body;
  body.addRoundedRect(QRectF(-7.5, -2.6, 15, 5.2), 2.4, 2.4);
  scene.Add(t.map(body), 2.6, [=](QPainter& p) {
    DrawJoint(p, a, 1.9);
    DrawJoint(p, b, 1.9);
    p.save();
    p.setTransform(t, true);
    Leg(p, QRectF(-len / 2, -0.45, len, 0.9));
    QLinearGradient g(0, -2.6, 0, 2.6);
    g.setColorAt(0, QColor(236, 218, 176));
    g.setColorAt(0.35, QColor(214, 190, 142));
    g.setColorAt(1, QColor(150, 124, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-7.5, -2.6, 15, 5.2), 2.4, 2.4);
    for (int i = 0; i < 4; ++i) {
      const QColor c = i < 3 ? kBand[bands[i]] : QColor(196, 160, 60);
      // The bands sit at x −5, −2.4 and 0.2. The gold fourth band is pushed out to 4.4.
      p.fillRect(QRectF(-5.0 + i * 2.6 + (i == 3 ? 1.6 : 0), -2.5, 1.3, 5.0), c.darker(112));
    }
    p.restore();
  });
}

void AddCeramic(TScene& scene, QPointF a, QPointF b, bool blue) {
  const QPointF mid = (a + b) / 2;
  // The orientation follows the longer of the vertical and horizontal spans; a tie counts as
  // horizontal.
  const bool upright = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
  const QRectF r = upright ? QRectF(mid.x() - 2.3, mid.y() - 3.8, 4.6, 7.6)
                           : QRectF(mid.x() - 3.8, mid.y() - 2.3, 7.6, 4.6);
  scene.Add(RoundRect(r, 2.0), 3.5, [=](QPainter& p) {
    DrawJoint(p, a, 1.7);
    DrawJoint(p, b, 1.7);
    QRadialGradient g(r.center() + QPointF(-1.2, -1.2), 5.0);
    const QColor base = blue ? QColor(40, 80, 170) : QColor(196, 130, 40);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(1, base.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 2.0, 2.0);
    if (!upright)
      FillText(p, "104", 2.6, r.center().x(), r.center().y() + 1.0, QColor(20, 20, 20, 150), TAlign::Center);
  });
}

void AddElectrolytic(TScene& scene, QPointF c, double radius, const QString& value) {
  QPainterPath circle;
  circle.addEllipse(c, radius, radius);
  // The shadow height is radius × 1.8, so the larger can reaches further above the board.
  scene.Add(circle, radius * 1.8, [=](QPainter& p) {
    QRadialGradient sleeve(c + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
    sleeve.setColorAt(0, QColor(40, 56, 110));
    sleeve.setColorAt(1, QColor(12, 18, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(sleeve);
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(150, 170, 210, 200));
    p.drawPie(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 20 * 16, 50 * 16);
    p.setPen(QPen(QColor(170, 186, 220, 120), radius * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - radius * 0.9, c.y() - radius * 0.9, 1.8 * radius, 1.8 * radius), 100 * 16,
              80 * 16);
    p.setPen(Qt::NoPen);
    const double top = radius * 0.72;
    QRadialGradient al(c + QPointF(-top * 0.3, -top * 0.4), top * 1.5);
    al.setColorAt(0, QColor(200, 204, 208));
    al.setColorAt(1, QColor(120, 124, 130));
    p.setBrush(al);
    // The top disc is 0.72 of the radius, with a cross drawn across it.
    p.drawEllipse(c, top, top);
    p.setPen(QPen(QColor(96, 100, 106), 0.5));
    p.drawLine(c + QPointF(-top * 0.6, 0), c + QPointF(top * 0.6, 0));
    p.drawLine(c + QPointF(0, -top * 0.6), c + QPointF(0, top * 0.6));
    p.setPen(Qt::NoPen);
    FillText(p, value, radius * 0.42, c.x(), c.y() + radius * 0.72, QColor(90, 94, 100), TAlign::Center);
  });
}

void AddTantalum(TScene& scene, QPointF c, bool vertical) {
  // vertical picks a 6 × 8 body instead of 8 × 6. The "+" is printed near the top-left corner
  // either way.
  const QRectF r =
      vertical ? QRectF(c.x() - 3.0, c.y() - 4.0, 6.0, 8.0) : QRectF(c.x() - 4.0, c.y() - 3.0, 8.0, 6.0);
  QPainterPath shape;
  shape.addEllipse(r);
  scene.Add(shape, 4.0, [=](QPainter& p) {
    QRadialGradient g(r.center() + QPointF(-1.2, -1.5), 5.5);
    g.setColorAt(0, QColor(250, 200, 80));
    g.setColorAt(0.5, QColor(214, 146, 34));
    g.setColorAt(1, QColor(140, 80, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    FillText(p, "+", 3.0, r.left() + 1.8, r.top() + 3.4, QColor(60, 30, 10, 190), TAlign::Center, true);
  });
}

void AddOscillator(TScene& scene, const QRectF& can, const QStringList& marking) {
  scene.Add(RoundRect(can, 3.0), 4.5, [=](QPainter& p) {
    QLinearGradient g(can.topLeft(), can.bottomRight());
    g.setColorAt(0, QColor(226, 228, 228));
    g.setColorAt(0.5, QColor(176, 178, 180));
    g.setColorAt(1, QColor(120, 122, 126));
    p.setPen(QPen(QColor(96, 98, 100), 0.6));
    p.setBrush(g);
    p.drawRoundedRect(can, 3.0, 3.0);
    p.setPen(QPen(QColor(240, 240, 240, 120), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(can.adjusted(1.2, 1.2, -1.2, -1.2), 2.2, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 62));
    p.drawEllipse(QPointF(can.left() + 3.5, can.bottom() - 3.5), 0.9, 0.9);
    // Centres the lines on the can, 5.8 pixels apart. With two lines, the baselines fall at centre
    // − 1.3 and centre + 4.5.
    double y = can.center().y() - (marking.size() - 1) * 2.9 + 1.6;
    for (const QString& line : marking) {
      FillText(p, line, 4.3, can.center().x(), y, QColor(40, 40, 44, 220), TAlign::Center);
      y += 5.8;
    }
  });
}

void AddSip(TScene& scene, const QRectF& body, int pins, const QString& marking) {
  scene.Add(RoundRect(body, 0.8), 4.0, [=](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(body, QColor(44, 44, 48), QColor(18, 18, 20)));
    p.drawRoundedRect(body, 0.8, 0.8);
    p.setBrush(QColor(236, 236, 230));
    p.drawEllipse(QPointF(body.left() + 2.5, body.center().y()), 0.8, 0.8);
    // The marking's baseline is 1.3 pixels below the centre line, which roughly centres letters
    // 3.6 pixels high.
    FillText(p, marking, 3.6, body.center().x(), body.center().y() + 1.3, kMarking, TAlign::Center);
    (void)pins;
  });
}

}  // namespace boardgen
