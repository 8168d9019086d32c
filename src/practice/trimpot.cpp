/*
 * Draws a trimming pot and turns it from wheel, drag and key input. Every input becomes a signed
 * step count for Turn, which moves the position kept in the card, refreshes the accessible
 * description, repaints and announces the turn. Painting reads the position back from the card, so
 * the slot and the turns text follow it.
 */
#include "trimpot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <cmath>

#include "portio/practicecard.h"
#include "trimpotaccessibility.h"

namespace {

constexpr int kWheelNotch = 120;
constexpr int kBody = 44;   // the blue body's side
constexpr int kScrew = 26;  // the screw head's diameter
constexpr int kLabel = 16;  // height of the name line and of the turns line
const QColor kBodyColor(22, 52, 140);
const QColor kBodyEdge(10, 25, 80);
const QColor kScrewColor(206, 186, 120);
const QColor kSlotColor(60, 48, 20);

}  // namespace

// Describe gives a screen reader the name and the starting turns text before anything is turned.
TTrimPot::TTrimPot(TPracticeCard& card, int pot, QWidget* parent) : QWidget(parent), card_(card), pot_(pot) {
  InstallTrimPotAccessibility();
  setObjectName(QStringLiteral("RP%1").arg(pot));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::SizeVerCursor);
  setToolTip(
      tr("RP%1: wheel, drag or arrow keys turn it 1/50 of a turn; Page Up/Down a whole turn").arg(pot));
  Describe();
}

QSize TTrimPot::sizeHint() const {
  // 74 by 84 pixels: 15 pixels beside each side of the 44-pixel body, and two 16-pixel label lines
  // plus 8 pixels for the gaps.
  return {kBody + 30, kBody + 2 * kLabel + 8};
}

double TTrimPot::Turns() const {
  return card_.PotTurns(pot_);
}

void TTrimPot::Turn(int steps) {
  // Zero steps change nothing, so there is no repaint and no accessibility event.
  if (steps == 0) return;
  card_.TurnPot(pot_, steps);
  Describe();
  update();
  TrimPotTurned(this);
}

double TTrimPot::SlotAngle(double turns) {
  // Whole turns drop out. For example, 7.5 turns is 2700 degrees, which gives 180, where the
  // straight slot looks the same as at 0.
  return std::fmod(turns * 360.0, 360.0);
}

QString TTrimPot::TurnsText(double turns) {
  return tr("%1 turns").arg(turns, 0, 'f', 2);
}

void TTrimPot::Describe() {
  setAccessibleName(QStringLiteral("RP%1").arg(pot_));
  setAccessibleDescription(TurnsText(Turns()));
}

void TTrimPot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect name(0, 0, width(), kLabel);
  const QRect body((width() - kBody) / 2, kLabel + 2, kBody, kBody);
  const QRect turns(0, body.bottom() + 4, width(), kLabel);
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.drawText(name, Qt::AlignCenter, QStringLiteral("RP%1").arg(pot_));
  p.setFont(font());
  p.drawText(turns, Qt::AlignCenter, TurnsText(Turns()));

  p.setPen(QPen(kBodyEdge, 1));
  p.setBrush(kBodyColor);
  p.drawRoundedRect(body, 4, 4);
  const QPointF centre = QRectF(body).center();
  p.setBrush(kScrewColor);
  p.drawEllipse(centre, kScrew / 2.0, kScrew / 2.0);
  p.save();
  p.translate(centre);
  // Drawn in the screw's own frame: after translating to the centre and rotating, the vertical
  // slot, from -10 to 10, turns with the position.
  p.rotate(SlotAngle(Turns()));
  p.setPen(QPen(kSlotColor, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(0, -kScrew / 2.0 + 3), QPointF(0, kScrew / 2.0 - 3));
  p.restore();

  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

void TTrimPot::wheelEvent(QWheelEvent* event) {
  // A wheel of fine steps adds up to whole notches.
  wheelRemainder_ += event->angleDelta().y();
  // Deltas of 40 each give no notch twice, then one notch on the third. A delta of 170 gives one
  // notch and keeps 50. Division truncates toward zero, so partial amounts of either sign wait for
  // more.
  const int notches = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= notches * kWheelNotch;
  Turn(notches * ((event->modifiers() & Qt::ShiftModifier) ? kShiftWheelSteps : 1));
  event->accept();
}

void TTrimPot::mousePressEvent(QMouseEvent* event) {
  dragFrom_ = event->position().toPoint();
  setFocus(Qt::MouseFocusReason);
}

void TTrimPot::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // Up or right turns clockwise.
  const QPoint at = event->position().toPoint();
  const QPoint moved = at - dragFrom_;
  // Screen y grows downward, so subtracting dy counts upward motion as positive. Moving 5 pixels
  // right gives 5 / 2 = 2 steps.
  const int steps = (moved.x() - moved.y()) / kPixelsPerDragStep;
  if (steps == 0) return;  // less than a step yet: it adds up
  // The start point moves only once a step has been taken, so slow motion of under two pixels per
  // event still adds up.
  dragFrom_ = at;
  Turn(steps);
}

void TTrimPot::keyPressEvent(QKeyEvent* event) {
  const int turn = TPracticeCard::kStepsPerTurn;
  // The whole travel in steps. Turning by it from any position reaches the stop.
  const int travel = int(TPracticeCard::kPotTurns) * turn;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      Turn(1);
      break;
    case Qt::Key_Down:
    case Qt::Key_Left:
      Turn(-1);
      break;
    case Qt::Key_PageUp:
      Turn(turn);
      break;
    case Qt::Key_PageDown:
      Turn(-turn);
      break;
    case Qt::Key_End:
      Turn(travel);
      break;
    case Qt::Key_Home:
      Turn(-travel);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}
