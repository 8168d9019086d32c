/*
 * Paints and drives the three-pin jumper. Every state change goes through setJumperState, which
 * refuses the open state while AllowOpen is false, then repaints and reports the drawing change. A
 * mouse release or a click key leads to Click, which moves the shunt on through NextState and then
 * raises OnClick.
 */
#include "threejumper.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "SetupCtrls/drawingaccessibility.h"

TThreeJumper::TThreeJumper(QWidget* owner) : QWidget(owner), TJumperFace(static_cast<QWidget&>(*this)) {
  resize(kDefaultWidth, kDefaultHeight);
  InstallDrawingAccessibility();
}

TThreeJumper::~TThreeJumper() = default;

void TThreeJumper::setJumperState(TJumperState v) {
  // An unchanged state or a forbidden open state returns before the repaint, so
  // DrawingStateChanged fires only on a real change.
  if (state_ == v || (v == jsOpen && !allowOpen_)) return;
  state_ = v;
  update();
  DrawingStateChanged(this);
}

void TThreeJumper::setAllowOpen(bool v) {
  if (allowOpen_ == v) return;
  if (!v && state_ == jsOpen) setJumperState(jsLeft);
  allowOpen_ = v;
  update();
}

TJumperState TThreeJumper::NextState(TJumperState state, bool allowOpen) {
  switch (state) {
    case jsOpen:
      return jsLeft;
    case jsLeft:
      return jsRight;
    case jsRight:
      break;
  }
  // From the right pin the shunt goes to open, or, with AllowOpen false, back to the left pin.
  return allowOpen ? jsOpen : jsLeft;
}

void TThreeJumper::Click() {
  setJumperState(NextState(state_, allowOpen_));
  if (OnClick) OnClick(this);
}

void TThreeJumper::paintEvent(QPaintEvent*) {
  PaintFace([this](TCanvas& c, int W, int H, const TJumperLook& look) { DrawThreePin(c, W, H, look, state_); });
}

void TThreeJumper::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (IsClick(*event)) Click();
}

void TThreeJumper::keyPressEvent(QKeyEvent* event) {
  if (IsClickKey(*event))
    Click();
  else
    QWidget::keyPressEvent(event);
}
