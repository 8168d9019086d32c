/*
 * Paints and drives the two-pin jumper. setClosed repaints and reports only a real change, while
 * Click always inverts and reports. If the parent is a radio panel with RadioEnabled, Click then
 * passes the jumper to SelectJumper, and raises OnClick last.
 */
#include "twojumper.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "SetupCtrls/componentnames.h"
#include "SetupCtrls/drawingaccessibility.h"
#include "SetupCtrls/radiopanel.h"
#include "platform/classname.h"

TTwoJumper::TTwoJumper(QWidget* owner) : QWidget(owner), TJumperFace(static_cast<QWidget&>(*this)) {
  resize(kDefaultWidth, kDefaultHeight);
  InstallDrawingAccessibility();
}

TTwoJumper::~TTwoJumper() = default;

void TTwoJumper::setClosed(bool v) {
  if (closed_ == v) return;
  closed_ = v;
  update();
  DrawingStateChanged(this);
}

void TTwoJumper::Click() {
  closed_ = !closed_;
  update();
  DrawingStateChanged(this);
  // The panel is given the jumper after the inversion and before OnClick, so OnClick handlers run
  // after the panel's selection.
  if (TRadioPanel* panel = AsClass<TRadioPanel>(parentWidget(), kRadioPanelClass); panel && panel->RadioEnabled())
    panel->SelectJumper(this);
  if (OnClick) OnClick(this);
}

void TTwoJumper::paintEvent(QPaintEvent*) {
  PaintFace([this](TCanvas& c, int W, int H, const TJumperLook& look) { DrawTwoPin(c, W, H, look, closed_); });
}

void TTwoJumper::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (IsClick(*event)) Click();
}

void TTwoJumper::keyPressEvent(QKeyEvent* event) {
  if (IsClickKey(*event))
    Click();
  else
    QWidget::keyPressEvent(event);
}
