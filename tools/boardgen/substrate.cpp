// The bare card under its parts: laminate, copper seen through the solder
// mask, vias, gold fingers and the mounting bracket.
#include <QLinearGradient>

#include "board.h"
#include "boardlayout.h"
#include "parts.h"

namespace boardgen {

namespace {

// Paints the bare card beneath its parts in layers: a dark background, a stepped drop shadow, the
// mask-coloured board, then, clipped to the board, the fingers, traces, vias, pads, two mounting
// holes and the artwork's legend callbacks, and last an edge line and the bracket. The single path
// from BoardOutline serves as shadow, fill, clip and edge.
const QColor kMask(26, 88, 52);
const QColor kCopperUnderMask(66, 130, 66);
const QColor kLaminate(150, 146, 92);
constexpr double kBoardRight = 592.0;
constexpr double kBodyBottom = 311.0;
constexpr double kTabLeft = 302.0;
constexpr double kTabRight = 558.0;
constexpr double kTabBottom = 341.0;
constexpr double kFingerTop = 315.0;

void PaintFingers(QPainter& p) {
  // The laminate starts 2 above kFingerTop, so a thin laminate strip shows above the fingers; its
  // height is 341 - 315 + 2 = 28.
  p.fillRect(QRectF(kTabLeft, kFingerTop - 2.0, kTabRight - kTabLeft, kTabBottom - kFingerTop + 2.0),
             kLaminate);
  for (int i = 0; i < 31; ++i) {
    // Finger centres are 310 + kPinPitch * i for 31 fingers, each 5.4 wide and centred on x.
    const double x = 310.0 + boardlayout::kPinPitch * i;
    const QRectF r(x - 2.7, kFingerTop - 1.0, 5.4, kTabBottom - kFingerTop - 1.5);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(176, 132, 48));
    g.setColorAt(0.35, QColor(246, 210, 118));
    g.setColorAt(0.6, QColor(224, 180, 84));
    g.setColorAt(1, QColor(150, 108, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 1.2, 1.2);
  }
}

void PaintBracket(QPainter& p) {
  const QRectF r(kBoardRight - 1.0, 0, boardlayout::kPictureWidth - kBoardRight + 1.0,
                 boardlayout::kPictureHeight);
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(90, 92, 96));
  g.setColorAt(0.25, QColor(214, 216, 218));
  g.setColorAt(0.55, QColor(178, 180, 184));
  g.setColorAt(1, QColor(120, 122, 126));
  p.fillRect(r, g);
  // A dark, partly transparent 0.8-wide line along the bracket's left edge marks the seam with the
  // board.
  p.fillRect(QRectF(r.left(), 0, 0.8, r.height()), QColor(40, 40, 42, 180));
}

}  // namespace

// The body spans y 2.5 to 311; the tab runs x 302 to 558 down to 341, with 2-unit chamfered bottom
// corners and curved shoulders.
QPainterPath BoardOutline() {
  QPainterPath path;
  path.moveTo(3.0, 2.5);
  path.lineTo(kBoardRight, 2.5);
  path.lineTo(kBoardRight, kBodyBottom - 6.0);
  path.lineTo(kTabRight + 8.0, kBodyBottom - 6.0);
  path.quadTo(kTabRight, kBodyBottom - 6.0, kTabRight, kBodyBottom + 2.0);
  path.lineTo(kTabRight, kTabBottom - 2.0);
  path.lineTo(kTabRight - 2.0, kTabBottom);
  path.lineTo(kTabLeft + 2.0, kTabBottom);
  path.lineTo(kTabLeft, kTabBottom - 2.0);
  path.lineTo(kTabLeft, kBodyBottom + 3.0);
  path.quadTo(kTabLeft, kBodyBottom, kTabLeft - 3.0, kBodyBottom);
  path.lineTo(3.0, kBodyBottom);
  path.closeSubpath();
  return path;
}

void PaintSubstrate(QPainter& p, const TArtwork& art) {
  const QRectF all(0, 0, boardlayout::kPictureWidth, boardlayout::kPictureHeight);
  QLinearGradient back(all.topLeft(), all.bottomRight());
  back.setColorAt(0, QColor(58, 58, 60));
  back.setColorAt(1, QColor(30, 30, 32));
  p.fillRect(all, back);
  const QPainterPath outline = BoardOutline();
  p.setPen(Qt::NoPen);
  // Six copies go from the farthest offset (3, 4.2) inward, each at alpha 22, so the shadow
  // darkens where copies overlap near the board.
  for (int i = 6; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawPath(outline.translated(0.5 * i, 0.7 * i));
  }
  p.setBrush(kMask);
  p.drawPath(outline);
  p.save();
  p.setClipPath(outline);
  PaintFingers(p);
  p.setBrush(Qt::NoBrush);
  // Every darker stroke, 0.7 wider, is drawn before any copper, so each trace gets a dark edge and
  // crossings never show an edge across copper.
  for (const TTrace& t : art.Traces) {
    p.setPen(QPen(QColor(22, 84, 46), t.Width + 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(t.Points);
  }
  for (const TTrace& t : art.Traces) {
    p.setPen(QPen(kCopperUnderMask, t.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(t.Points);
  }
  p.setPen(Qt::NoPen);
  for (const QPointF& v : art.Vias) {
    p.setBrush(kCopperUnderMask.lighter(108));
    p.drawEllipse(v, 1.6, 1.6);
    p.setBrush(QColor(16, 52, 30));
    p.drawEllipse(v, 0.65, 0.65);
  }
  for (const QPointF& pad : art.Pads) DrawJoint(p, pad, 1.7);
  for (const QPointF& hole : {QPointF(14.0, 12.0), QPointF(200.0, 11.0)}) {
    DrawJoint(p, hole, 4.6);
    p.setBrush(QColor(22, 22, 24));
    p.drawEllipse(hole, 2.6, 2.6);
  }
  for (const auto& legend : art.Legends) legend(p);
  // Restoring drops the clip, so the edge line and bracket can draw outside the outline.
  p.restore();
  p.setPen(QPen(QColor(120, 150, 100, 140), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  PaintBracket(p);
}

}  // namespace boardgen
