// The parts under the highlight circles: jumper blocks, the address switch,
// the trimming potentiometers and the I/O connector.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "parts.h"

namespace boardgen {

namespace {

using boardlayout::kPinPitch;

// A 2.6-pixel square centred on c, shaded diagonally from pale to dark gold, with a small pale
// square near its top-left corner for the glint.
void GoldPin(QPainter& p, QPointF c) {
  const QRectF r(c.x() - 1.3, c.y() - 1.3, 2.6, 2.6);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 236, 160));
  g.setColorAt(0.5, QColor(214, 170, 70));
  g.setColorAt(1, QColor(120, 86, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(r);
  p.setBrush(QColor(255, 248, 210, 170));
  p.drawRect(QRectF(r.left() + 0.4, r.top() + 0.4, 0.9, 0.9));
}

// Blue shunts are lightened less (135) than black ones (190) at the gradient's start, so both keep
// a readable colour. The inner rectangle is inset by 30 percent on each side, which leaves the
// middle 40 percent as the darker hole.
void Shunt(QPainter& p, const QRectF& r, bool blue) {
  const QColor base = blue ? QColor(30, 78, 170) : QColor(26, 26, 28);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, base.lighter(blue ? 135 : 190));
  g.setColorAt(1, base.darker(120));
  p.setPen(QPen(base.darker(160), 0.4));
  p.setBrush(g);
  p.drawRoundedRect(r, 1.0, 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(base.darker(140));
  p.drawRoundedRect(r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3), 0.6,
                    0.6);
}

}  // namespace

// Header() makes the outline columns × 8 + 1 pixels wide, and the half-pixel inset here takes that
// back to exactly columns × 8. For example, JP5's 6 columns give a 49-pixel outline and a 48-pixel
// body, so the cells tile it without a gap. The part is captured by value, so the closure holds
// its own copy of the pins and shunts.
void AddHeader(TScene& scene, const boardlayout::Part& part) {
  const QRectF body = part.Outline.adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath silhouette;
  silhouette.addRect(body);
  scene.Add(silhouette, 3.0, [part, body](QPainter& p) {
    p.setPen(Qt::NoPen);
    // Each pin gets its own dark plastic cell, with a darker 0.5-pixel strip along its bottom
    // edge.
    for (int row = 0; row < part.Rows; ++row)
      for (int col = 0; col < part.Columns; ++col) {
        const QRectF cell(body.left() + col * kPinPitch, body.top() + row * kPinPitch, kPinPitch, kPinPitch);
        QLinearGradient g(cell.topLeft(), cell.bottomLeft());
        g.setColorAt(0, QColor(52, 52, 56));
        g.setColorAt(1, QColor(20, 20, 22));
        p.setBrush(g);
        p.drawRect(cell.adjusted(0.15, 0.15, -0.15, -0.15));
        p.setBrush(QColor(12, 12, 13));
        p.drawRect(cell.adjusted(0.15, cell.height() - 0.5, -0.15, -0.15));
      }
    // Pin indices are row-major. In JP9 (2 columns), index 4 is column 0, row 2, centred 4 and 20
    // pixels inside the body's top-left corner.
    auto pinCentre = [&](int index) {
      return QPointF(body.left() + (index % part.Columns + 0.5) * kPinPitch,
                     body.top() + (index / part.Columns + 0.5) * kPinPitch);
    };
    // Pins are drawn after every cell and before the shunts, so the shunts cover the pins they
    // bridge.
    for (int i = 0; i < part.Rows * part.Columns; ++i) GoldPin(p, pinCentre(i));
    for (const auto& [first, across] : part.Shunts) {
      const QPointF a = pinCentre(first);
      // Across joins the pin's right-hand neighbour; down joins the pin one row below. JP3's {1,
      // false} in its single column bridges pins 1 and 2.
      const QPointF b = pinCentre(first + (across ? 1 : part.Columns));
      // normalized() makes the order of a and b irrelevant. The 3.3-pixel margin makes a down
      // shunt 6.6 wide and 14.6 tall.
      const QRectF r = QRectF(a, b).normalized().adjusted(-3.3, -3.3, 3.3, 3.3);
      Shunt(p, r, part.BlueShunt);
    }
  });
}

// Bit i of onMask puts position i + 1 on, with its knob at the top of the slot; bits above the
// seventh are never read. The seven joint columns are centred on the body, from 24 pixels left of
// centre to 24 pixels right.
void AddDipSwitch(TScene& scene, const QRectF& body, unsigned onMask) {
  QPainterPath silhouette;
  silhouette.addRoundedRect(body, 1.0, 1.0);
  scene.Add(silhouette, 3.5, [=](QPainter& p) {
    const double x0 = body.center().x() - 3 * kPinPitch;
    for (int i = 0; i < 7; ++i) {
      const double x = x0 + i * kPinPitch;
      DrawJoint(p, QPointF(x, body.top() - 0.6), 1.6);
      DrawJoint(p, QPointF(x, body.bottom() + 0.6), 1.6);
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(60, 110, 210));
    g.setColorAt(1, QColor(22, 60, 150));
    p.setPen(QPen(QColor(16, 40, 100), 0.5));
    p.setBrush(g);
    p.drawRoundedRect(body, 1.0, 1.0);
    p.setPen(Qt::NoPen);
    const QColor print(236, 240, 246);
    FillText(p, "ON", 4.2, body.left() + 2.2, body.top() + 5.2, print, TAlign::Left, true);
    p.setBrush(print);
    const QPointF tip(body.left() + 4.4, body.top() + 6.2);
    p.drawPolygon(QPolygonF({tip, tip + QPointF(-1.3, 2.2), tip + QPointF(1.3, 2.2)}));
    for (int i = 0; i < 7; ++i) {
      // The slots sit half a pitch (4 pixels) to the right of their joint column; each number is
      // printed under its slot.
      const double x = x0 + i * kPinPitch + 4.0;
      const QRectF slot(x - 2.3, body.top() + 7.0, 4.6, 11.0);
      p.setBrush(QColor(14, 22, 48));
      p.drawRect(slot);
      const bool on = (onMask >> i) & 1u;
      const QRectF knob(slot.left() + 0.5, on ? slot.top() + 0.5 : slot.bottom() - 5.0, slot.width() - 1.0,
                        4.5);
      QLinearGradient k(knob.topLeft(), knob.bottomLeft());
      k.setColorAt(0, QColor(252, 252, 250));
      k.setColorAt(1, QColor(196, 198, 200));
      p.setBrush(k);
      p.drawRect(knob);
      FillText(p, QString::number(i + 1), 3.4, x, body.bottom() - 1.6, print, TAlign::Center);
    }
  });
}

// The three joints step diagonally: x is centre − 4.5, centre and centre + 4.5, and y is 6, 14 and
// 22 pixels up from the bottom. With a height of 5, the pot casts a longer shadow than the headers
// and the switch.
void AddTrimpot(TScene& scene, const QRectF& body) {
  QPainterPath silhouette;
  silhouette.addRoundedRect(body, 1.2, 1.2);
  scene.Add(silhouette, 5.0, [=](QPainter& p) {
    for (int i = 0; i < 3; ++i)
      DrawJoint(p, QPointF(body.center().x() + (i - 1) * 4.5, body.bottom() - 6.0 - i * 8.0), 1.6);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(24, 44, 110));
    g.setColorAt(0.3, QColor(44, 74, 160));
    g.setColorAt(1, QColor(14, 28, 78));
    p.setPen(QPen(QColor(10, 20, 60), 0.5));
    p.setBrush(g);
    p.drawRoundedRect(body, 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 100, 180, 90));
    p.drawRect(QRectF(body.left() + 2.5, body.top() + 9.0, 2.0, body.height() - 12.0));
    // The adjusting screw at the end facing the card's top edge.
    const QRectF screw(body.center().x() - 3.4, body.top() - 1.0, 6.8, 6.2);
    QLinearGradient s(screw.topLeft(), screw.topRight());
    s.setColorAt(0, QColor(130, 132, 134));
    s.setColorAt(0.4, QColor(246, 246, 242));
    s.setColorAt(1, QColor(110, 112, 116));
    p.setBrush(s);
    p.drawRoundedRect(screw, 1.0, 1.0);
    p.setBrush(QColor(60, 62, 64));
    p.drawRect(QRectF(screw.center().x() - 0.45, screw.top() + 0.3, 0.9, screw.height() - 0.6));
    const QColor print(214, 220, 236, 220);
    // Both markings run upward along the body, printed just right of its centre line.
    FillTextUp(p, "3006P", 4.0, body.center().x() + 1.6, body.bottom() - 9.0, print);
    FillTextUp(p, "103", 4.0, body.center().x() + 1.6, body.top() + 27.0, print);
  });
}

// The insulator is inset 6 pixels on the left and 8 on the right, and the flange fills that
// right-hand 8 pixels. For J1's 30-pixel width, that gives a 16-pixel insulator and an 8-pixel
// flange.
void AddDSub(TScene& scene, const QRectF& body) {
  QPainterPath silhouette;
  silhouette.addRoundedRect(body, 2.0, 2.0);
  scene.Add(silhouette, 6.0, [=](QPainter& p) {
    const QRectF insulator(body.left() + 6.0, body.top() + 4.0, body.width() - 14.0, body.height() - 8.0);
    // Pin tails bent down into two staggered rows of joints.
    for (int i = 0; i < 37; ++i) {
      // Pins 0 to 18 form the outer row, 3.5 pixels left of the body, starting at top + 14. The
      // other 18 sit 2.5 pixels inside it, starting at top + 18.4, so each falls half of the 8.8
      // pitch between two outer joints.
      const bool outer = i < 19;
      const double y = body.top() + (outer ? 14.0 + i * 8.8 : 18.4 + (i - 19) * 8.8);
      const QPointF joint(outer ? body.left() - 3.5 : body.left() + 2.5, y);
      DrawJoint(p, joint, 1.5);
      // Each tail runs from its joint to 1 pixel past the insulator's left edge. It is drawn
      // before the insulator, which covers its end.
      p.fillRect(QRectF(joint.x(), y - 0.45, insulator.left() - joint.x() + 1.0, 0.9), QColor(170, 172, 170));
    }
    QLinearGradient ins(insulator.topLeft(), insulator.topRight());
    ins.setColorAt(0, QColor(40, 40, 44));
    ins.setColorAt(0.4, QColor(58, 58, 62));
    ins.setColorAt(1, QColor(22, 22, 24));
    p.setPen(QPen(QColor(12, 12, 14), 0.5));
    p.setBrush(ins);
    p.drawRoundedRect(insulator, 1.5, 1.5);
    // The shell's flange, pressed against the bracket.
    const QRectF flange(insulator.right(), body.top(), body.right() - insulator.right(), body.height());
    QLinearGradient g(flange.topLeft(), flange.topRight());
    g.setColorAt(0, QColor(150, 154, 158));
    g.setColorAt(0.4, QColor(232, 234, 236));
    g.setColorAt(1, QColor(112, 116, 120));
    p.setPen(QPen(QColor(80, 82, 86), 0.5));
    p.setBrush(g);
    p.drawRoundedRect(flange, 1.2, 1.2);
    p.setPen(Qt::NoPen);
    // The two mounting nuts sit 9 pixels in from each end. Each hexagon has a 4.4-pixel radius,
    // with a 1.7-pixel dark hole in its middle.
    for (double y : {body.top() + 9.0, body.bottom() - 9.0}) {
      const QPointF c(insulator.center().x(), y);
      QRadialGradient nut(c + QPointF(-1.5, -1.5), 6.0);
      nut.setColorAt(0, QColor(236, 236, 230));
      nut.setColorAt(1, QColor(120, 122, 118));
      p.setBrush(nut);
      QPolygonF hex;
      for (int k = 0; k < 6; ++k)
        hex << c + QPointF(4.4 * std::cos(k * M_PI / 3), 4.4 * std::sin(k * M_PI / 3));
      p.drawPolygon(hex);
      p.setBrush(QColor(40, 40, 38));
      p.drawEllipse(c, 1.7, 1.7);
    }
    FillTextUp(p, "DC-37P", 4.2, insulator.center().x() + 1.5, body.center().y() + 10.0,
               QColor(150, 150, 146, 200));
  });
}

}  // namespace boardgen
