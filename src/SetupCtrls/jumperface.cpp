/*
 * Implements the shared jumper face. Each setter stores into the look or the oriented drawing and
 * repaints the control only when the value really changes. PaintFace paints through
 * TOrientedDrawing and adds the focus frame. IsClick and IsClickKey sort input events for the
 * jumpers.
 */
#include "jumperface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {
constexpr int kFocusMarkWidth = 2;
}  // namespace

void TJumperFace::setColour(TColor& field, TColor v) {
  if (field == v) return;
  field = v;
  control_.update();
}

void TJumperFace::setBaseColor(TColor v) {
  setColour(look_.BaseColor, v);
}

void TJumperFace::setPinColor(TColor v) {
  setColour(look_.PinColor, v);
}

void TJumperFace::setJumperColor(TColor v) {
  setColour(look_.JumperColor, v);
}

void TJumperFace::setOrientation(TOrientationType v) {
  // The drawing's setter reports whether the orientation changed; only then is the control
  // repainted.
  if (drawing_.setOrientation(v)) control_.update();
}

void TJumperFace::setBorderStyle(TBorderStyle v) {
  if (look_.BorderStyle == v) return;
  look_.BorderStyle = v;
  control_.update();
}

void TJumperFace::PaintFace(const TCompose& compose) {
  QPainter surface(&control_);
  drawing_.Paint(control_, surface, [this, &compose](TCanvas& canvas, int W, int H) {
    // The look is copied on each paint, with the background taken from JumperBackground, so it
    // follows the jumper's current parent without being stored.
    TJumperLook look = look_;
    look.Background = JumperBackground(&control_);
    compose(canvas, W, H, look);
  });
  if (!control_.hasFocus()) return;
  // A frame in the selection colour just inside the edge.
  const QRect inner =
      control_.rect().adjusted(kFocusMarkWidth, kFocusMarkWidth, -kFocusMarkWidth, -kFocusMarkWidth);
  // The whole rectangle minus the inset one leaves a two-pixel band. Its rectangles are filled
  // with the palette's Highlight colour.
  for (const QRect& band : QRegion(control_.rect()).subtracted(inner))
    surface.fillRect(band, control_.palette().color(QPalette::Highlight));
}

bool TJumperFace::IsClick(const QMouseEvent& release) const {
  return release.button() == Qt::LeftButton && control_.rect().contains(release.position().toPoint());
}

bool TJumperFace::IsClickKey(const QKeyEvent& press) {
  const int k = press.key();
  // The keypad modifier is the only one allowed, so the keypad Enter counts as a click, while
  // Shift+Space or Ctrl+Return do not.
  return (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) &&
         !(press.modifiers() & ~Qt::KeypadModifier);
}
