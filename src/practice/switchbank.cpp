#include "switchbank.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/switchpicture.h"

TSwitchBank::TSwitchBank(QWidget* parent) : QWidget(parent), switch_(new TBaseAddress(this)) {
  switch_->setObjectName(QStringLiteral("PracticeSwitch"));
  switch_->setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(TBaseAddress::kDefaultWidth + 4, TBaseAddress::kDefaultHeight + 4);
  setToolTip(tr("Click a switch, or press the digit of its address line, to move its lever"));
  setAccessibleName(tr("Card address switch"));
}

void TSwitchBank::resizeEvent(QResizeEvent*) {
  switch_->setGeometry(2, 2, TBaseAddress::kDefaultWidth, TBaseAddress::kDefaultHeight);
}

std::int32_t TSwitchBank::Address() const {
  return switch_->AddressValue();
}

void TSwitchBank::setAddress(std::int32_t address) {
  switch_->setBaseAddressStr(AddressText(address));
  setAccessibleDescription(tr("Address %1").arg(switch_->BaseAddressStr()));
}

int TSwitchBank::SwitchAt(QPoint point) const {
  const QPoint p = point - switch_->pos();
  const TSwitchLook look = switch_->Look();
  const TSwitchLayout l = SwitchLayout(switch_->width(), switch_->height(), look.NumSwitches, look.F);
  if (p.y() < 0 || p.y() >= switch_->height()) return -1;
  for (int i = 0; i < int(l.x.size()); ++i)
    if (p.x() >= l.x[std::size_t(i)] && p.x() < l.x[std::size_t(i)] + l.SW) return i;
  return -1;
}

void TSwitchBank::Flip(int i) {
  const int n = switch_->NumSwitches();
  if (i < 0 || i >= n) return;
  const int bit = SwitchBit(i, n, switch_->LeftToRight());
  setAddress(Address() ^ (1 << bit));
  if (OnAddressChange) OnAddressChange(Address());
}

void TSwitchBank::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) Flip(SwitchAt(event->position().toPoint()));
}

void TSwitchBank::keyPressEvent(QKeyEvent* event) {
  const int n = switch_->NumSwitches();
  const int line = event->key() - Qt::Key_0;
  for (int i = 0; i < n; ++i)
    if (line >= 0 && line <= 9 && SwitchBit(i, n, switch_->LeftToRight()) == line) {
      Flip(i);
      return;
    }
  QWidget::keyPressEvent(event);
}

void TSwitchBank::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
