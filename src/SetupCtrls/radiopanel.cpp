/*
 * Paints the option panel and reports its clicks, resizes and focus moves. paintEvent draws its
 * rings from the outer edge inwards, each one narrowing the rectangle the next starts from, and
 * fills what is left with the panel colour. Most property setters store the value and repaint only
 * when it changed. The panel follows every focus change in the application to raise OnEnter and
 * OnExit, and SelectJumper sets the closed state of its own two-pin jumpers.
 */
#include "radiopanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "SetupCtrls/componentnames.h"
#include "platform/classname.h"

namespace {

// One bevel ring of the given width, lit from the top left.
void Frame3D(QPainter& p, QRect& r, TColor topLeft, TColor bottomRight, int width) {
  // Each pass paints a one-pixel ring and shrinks r by one on every side, so r ends inside the
  // frame for whatever is drawn next. The loop stops once r is empty: a width of 3 on a rect 4
  // high paints two rings (4, then 2, then 0). A width of 0 paints nothing and leaves r as it is.
  for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
    const QColor tl = ToQColor(topLeft), br = ToQColor(bottomRight);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), tl);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
    // The bottom and right edges go last, so the bottom-left and top-right corner pixels take the
    // bottom-right colour.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
    r.adjust(1, 1, -1, -1);
  }
}

void Bevel(QPainter& p, QRect& r, TBevelCut cut, int width) {
  // bvNone leaves r untouched, so the next ring starts at the same edge.
  if (cut == bvNone) return;
  // A lowered bevel swaps the colours, putting the shadow on the top left.
  const bool lowered = cut == bvLowered;
  Frame3D(p, r, lowered ? clBtnShadow : clBtnHighlight, lowered ? clBtnHighlight : clBtnShadow, width);
}

}  // namespace

TRadioPanel::TRadioPanel(QWidget* owner) : QFrame(owner) {
  resize(kDefaultWidth, kDefaultHeight);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  setVisible(false);
  // The panel's own focus events cover only the panel itself; the application-wide signal also
  // reports focus landing on any of its child controls.
  connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusMoved);
}

TRadioPanel::~TRadioPanel() {
  // The controls go after this destructor, and the focus leaves with them:
  // this panel, already half gone, must not hear of it.
  disconnect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusMoved);
}

void TRadioPanel::setRadioEnabled(bool v) {
  radioEnabled_ = v;
}

void TRadioPanel::setLines(const QStringList& v) {
  lines_ = v;
}

void TRadioPanel::setMemoHeight(int v) {
  memoHeight_ = v;
}

void TRadioPanel::setFinalAnchors(TAnchors v) {
  finalAnchors_ = v;
  // Before that, the anchors only wait here; the popup applies them when it takes the panel over.
  if (inPopup_) SetAnchors(this, v);
}

void TRadioPanel::setColor(TColor v) {
  if (color_ == v) return;
  color_ = v;
  update();
  // Jumpers on the panel take its colour as their background.
  for (QObject* child : children())
    if (child->isWidgetType()) static_cast<QWidget*>(child)->update();
}

void TRadioPanel::setBevelOuter(TBevelCut v) {
  if (bevelOuter_ == v) return;
  bevelOuter_ = v;
  update();
}

void TRadioPanel::setBevelInner(TBevelCut v) {
  if (bevelInner_ == v) return;
  bevelInner_ = v;
  update();
}

void TRadioPanel::setBevelWidth(int v) {
  // Widths below 1 are ignored.
  if (bevelWidth_ == v || v < 1) return;
  bevelWidth_ = v;
  update();
}

void TRadioPanel::setBorderWidth(int v) {
  // A border width of 0 is kept and draws no ring; negative widths are ignored.
  if (borderWidth_ == v || v < 0) return;
  borderWidth_ = v;
  update();
}

void TRadioPanel::setBorderStyle(TBorderStyle v) {
  if (borderStyle_ == v) return;
  borderStyle_ = v;
  update();
}

void TRadioPanel::setFullRepaint(bool v) {
  if (fullRepaint_ == v) return;
  fullRepaint_ = v;
  // With full repainting off, a grown panel repaints only its newly exposed area.
  setAttribute(Qt::WA_StaticContents, !v);
}

void TRadioPanel::setTabStop(bool v) {
  if (tabStop_ == v) return;
  tabStop_ = v;
  setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

void TRadioPanel::setInPopup(bool v) {
  inPopup_ = v;
}

void TRadioPanel::SelectJumper(QObject* control) {
  bool changed = false;
  for (QObject* child : children()) {
    // Only widget children of the two-pin jumper class take part; anything else on the panel is
    // left alone.
    if (!child->isWidgetType() || !IsClassName(child, kTwoJumperClass)) continue;
    const bool wanted = child == control;
    // The property is written on every jumper, but only an actual flip counts. With A, B and C
    // where B is closed, selecting B raises nothing; selecting C opens B, closes C and raises the
    // event once with C.
    if (child->property(kClosedProperty).toBool() != wanted) changed = true;
    child->setProperty(kClosedProperty, wanted);
  }
  if (changed && OnRadioChange) OnRadioChange(control);
}

bool TRadioPanel::Contains(const QWidget* w) const {
  return w && (w == this || isAncestorOf(w));
}

void TRadioPanel::FocusMoved(QWidget*, QWidget* now) {
  // Each window keeps its own focused control: focus going to another
  // window (or to none) neither enters nor leaves the panel.
  if (!now || now->window() != window()) return;
  // focusInside_ holds the last answer, so moving between two controls inside the panel raises
  // nothing.
  const bool inside = Contains(now);
  if (inside == focusInside_) return;
  focusInside_ = inside;
  if (inside && OnEnter) OnEnter(this);
  if (!inside && OnExit) OnExit(this);
}

void TRadioPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  // Order from the outside in: the single frame line, the outer bevel, the border in the panel
  // colour, then the inner bevel.
  if (borderStyle_ == bsSingle) Frame3D(p, r, clWindowFrame, clWindowFrame, 1);
  Bevel(p, r, bevelOuter_, bevelWidth_);
  Frame3D(p, r, color_, color_, borderWidth_);
  Bevel(p, r, bevelInner_, bevelWidth_);
  p.fillRect(r, ToQColor(color_));
}

void TRadioPanel::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  // Only a release over the panel counts, so pressing and dragging off it is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
    OnClick(this);
}

void TRadioPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  QFrame::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

void TRadioPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (OnResize) OnResize(this);
}
