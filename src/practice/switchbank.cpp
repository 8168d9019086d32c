/*
 * Makes a DIP switch bank that can be clicked and worked from the keyboard. A TBaseAddress drawing
 * that ignores the mouse sits inside a 2-pixel margin, and the bank handles mouse and keys itself.
 * A click is mapped to a switch index through the same SwitchLayout the drawing uses. Flip toggles
 * that switch's address bit, writes the address back as text and passes the result to
 * OnAddressChange. A TLeverMark laid over the whole bank draws the focus band, and changes of the
 * selection or address are reported through SwitchBankSelected and SwitchBankChanged.
 */
#include "switchbank.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/switchpicture.h"
#include "switchbankaccessibility.h"

namespace {

// The margin around the drawing that holds the focus mark.
constexpr int kMargin = 2;

// Lies over the drawing and marks the selected switch while the bank has the
// keyboard focus.
class TLeverMark : public QWidget {
 public:
  explicit TLeverMark(TSwitchBank* bank) : QWidget(bank), bank_(bank) {
    // Clicks pass through the mark to the bank beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Drawn only while the bank has the focus; the bank's focus handlers repaint the mark to show
    // or hide it.
    if (!bank_->hasFocus()) return;
    // A band just outside the selected switch, slot and label alike.
    const QRect inner = bank_->SwitchRect(bank_->Selected());
    // The inner rectangle widened by 2 pixels, with the inner one cut out. A 10 by 30 switch gives
    // a 2-pixel ring 14 by 34.
    const QRegion band = QRegion(inner.adjusted(-kMargin, -kMargin, kMargin, kMargin)).subtracted(inner);
    QPainter painter(this);
    for (const QRect& r : band) painter.fillRect(r, palette().color(QPalette::Highlight));
  }

 private:
  TSwitchBank* bank_;
};

}  // namespace

TSwitchBank::TSwitchBank(QWidget* parent)
    : QWidget(parent), switch_(new TBaseAddress(this)), mark_(new TLeverMark(this)) {
  InstallSwitchBankAccessibility();
  switch_->setObjectName(QStringLiteral("PracticeSwitch"));
  // The drawing ignores the mouse, so every press reaches this widget's mousePressEvent.
  switch_->setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // The drawing's size plus the margin on each side, which leaves room for the focus band.
  setFixedSize(TBaseAddress::kDefaultWidth + 2 * kMargin, TBaseAddress::kDefaultHeight + 2 * kMargin);
  setToolTip(tr("Click a switch, or select it with the arrow keys and press Space, to move its lever"));
  setAccessibleName(tr("Card address switch"));
}

void TSwitchBank::resizeEvent(QResizeEvent*) {
  switch_->setGeometry(kMargin, kMargin, TBaseAddress::kDefaultWidth, TBaseAddress::kDefaultHeight);
  // The mark covers the whole bank, margin included, so the band can fall outside the drawing.
  mark_->setGeometry(rect());
}

std::int32_t TSwitchBank::Address() const {
  return switch_->AddressValue();
}

void TSwitchBank::setAddress(std::int32_t address) {
  const QString before = switch_->BaseAddressStr();
  switch_->setBaseAddressStr(AddressText(address));
  // Changes are detected by comparing the address text, so SwitchBankChanged is raised only when
  // the shown address changes.
  if (switch_->BaseAddressStr() != before) SwitchBankChanged(this);
}

int TSwitchBank::SwitchAt(QPoint point) const {
  // Point in the drawing's coordinates, as SwitchLayout gives positions within it.
  const QPoint p = point - switch_->pos();
  const TSwitchLook look = switch_->Look();
  const TSwitchLayout l = SwitchLayout(switch_->width(), switch_->height(), look.NumSwitches, look.F);
  // A point above or below the drawing gives -1, which Flip ignores.
  if (p.y() < 0 || p.y() >= switch_->height()) return -1;
  for (int i = 0; i < int(l.x.size()); ++i)
    if (p.x() >= l.x[std::size_t(i)] && p.x() < l.x[std::size_t(i)] + l.SW) return i;
  return -1;
}

QRect TSwitchBank::SwitchRect(int i) const {
  const TSwitchLook look = switch_->Look();
  const TSwitchLayout l = SwitchLayout(switch_->width(), switch_->height(), look.NumSwitches, look.F);
  // An index out of range gives an empty rectangle, so the mark draws nothing.
  if (i < 0 || i >= int(l.x.size())) return {};
  return QRect(switch_->x() + l.x[std::size_t(i)], switch_->y(), l.SW, switch_->height());
}

void TSwitchBank::Flip(int i) {
  const int n = switch_->NumSwitches();
  if (i < 0 || i >= n) return;
  Select(i);
  // SwitchBit maps the switch's place to its address bit, which depends on LeftToRight. For
  // example, toggling bit 4 of 0x300 gives 0x310.
  const int bit = SwitchBit(i, n, switch_->LeftToRight());
  setAddress(Address() ^ (1 << bit));
  // The address is read back from the drawing after setting, so OnAddressChange gets what the
  // switch now holds.
  if (OnAddressChange) OnAddressChange(Address());
}

void TSwitchBank::Select(int i) {
  // Clamped, so the arrow keys stop at either end of the bank.
  i = std::clamp(i, 0, switch_->NumSwitches() - 1);
  // Selecting the switch already selected repaints and reports nothing.
  if (i == selected_) return;
  selected_ = i;
  mark_->update();
  SwitchBankSelected(this);
}

void TSwitchBank::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  // A click off every switch still takes the focus, but flips nothing.
  if (event->button() == Qt::LeftButton) Flip(SwitchAt(event->position().toPoint()));
}

void TSwitchBank::keyPressEvent(QKeyEvent* event) {
  const int n = switch_->NumSwitches();
  switch (event->key()) {
    case Qt::Key_Left:
      Select(selected_ - 1);
      return;
    case Qt::Key_Right:
      Select(selected_ + 1);
      return;
    case Qt::Key_Space:
      Flip(selected_);
      return;
    default:
      break;
  }
  // Digit keys 0 to 9 flip the switch that carries that address bit. For example, 5 flips
  // whichever switch holds bit 5; a digit with no switch does nothing here.
  const int line = event->key() - Qt::Key_0;
  for (int i = 0; i < n; ++i)
    if (line >= 0 && line <= 9 && SwitchBit(i, n, switch_->LeftToRight()) == line) {
      Flip(i);
      return;
    }
  // Keys not taken here, such as Tab, go on to the base class.
  QWidget::keyPressEvent(event);
}

void TSwitchBank::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  mark_->update();
  // The toolkit tells assistive technology of the bank's focus after this
  // handler; the selected lever takes it over from there.
  QMetaObject::invokeMethod(
      this, [this] { SwitchBankSelected(this); }, Qt::QueuedConnection);
}

void TSwitchBank::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // A repaint without the focus clears the band.
  mark_->update();
}
