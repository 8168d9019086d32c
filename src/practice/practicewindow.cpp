/*
 * Builds the practice card's bench window from three panels (calibrator, card, teacher) and keeps
 * them in step with the TPracticeCard. Each control writes straight into the card. The card's
 * OnChange calls Refresh, which sets every control back from the card. The window sits beside a
 * watched board widget and pulls itself up if it grows past the foot of the screen. An
 * application-wide event filter makes it a transient of any modal box while that box shows, so it
 * stays usable.
 */
#include "practicewindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "SetupCtrls/threejumper.h"
#include "card/inputrange.h"
#include "portio/practicecard.h"
#include "switchbank.h"
#include "trimpot.h"
#include "windowplace.h"

namespace {

struct TStep {
  const char* text;
  double volts;
};
// Labels and sizes in volts of the four step buttons. BuildCalibrator indexes this table by
// StepButtons' size, so the two must have the same length.
constexpr TStep kSteps[] = {{"0.1 mV", 0.0001}, {"1 mV", 0.001}, {"10 mV", 0.01}, {"1 V", 1.0}};
// Index into kSteps: 1 mV is the step checked at start.
constexpr int kDefaultStep = 1;
// Four decimals show volts to 0.1 mV, the finest step.
constexpr int kCalibratorDecimals = 4;

// The jumpers stand as on the A/D range panel: upright, pins running down.
// Here they take the keyboard focus: Space or Return moves the shunt.
TThreeJumper* MakeJumper(QWidget* parent, const char* name) {
  auto* jumper = new TThreeJumper(parent);
  jumper->setObjectName(QString::fromLatin1(name));
  jumper->setFocusPolicy(Qt::StrongFocus);
  jumper->setAllowOpen(false);
  // Height and width are passed swapped, because the jumper is turned to stand upright.
  jumper->setFixedSize(TThreeJumper::kDefaultHeight, TThreeJumper::kDefaultWidth);
  jumper->setOrientation(otRight);
  jumper->setCursor(Qt::PointingHandCursor);
  return jumper;
}

QLabel* MakeLabel(const QString& text, QWidget* parent,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(align);
  return label;
}

}  // namespace

const QString TPracticeWindow::kTitle = QStringLiteral("PX-407 practice card");

TPracticeWindow::TPracticeWindow(TPracticeCard& card, QWidget* parent)
    : QWidget(parent, Qt::Tool), card_(card) {
  setObjectName(QStringLiteral("PracticeWindow"));
  setWindowTitle(kTitle);
  // The program ends with its main window, whether or not this one is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(BuildCalibrator());
  layout->addWidget(BuildCard());
  layout->addWidget(BuildTeacher());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Every change of the card repaints the window. The destructor clears this hook, so a card
  // change after the window is gone calls nothing.
  card_.OnChange = [this] { Refresh(); };
  // The controls start from the card's present state rather than their own defaults.
  Refresh();
  // A box the program puts up must not keep the user's hands off the bench.
  qApp->installEventFilter(this);
}

TPracticeWindow::~TPracticeWindow() {
  card_.OnChange = nullptr;
}

QWidget* TPracticeWindow::BuildCalibrator() {
  auto* group = new QGroupBox(tr("Calibrator, wired to all eight inputs"), this);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 4);
  CalibratorBox = new QDoubleSpinBox(group);
  CalibratorBox->setObjectName(QStringLiteral("CalibratorBox"));
  CalibratorBox->setDecimals(kCalibratorDecimals);
  // The box cannot ask the card for more than ±kCalibratorLimit.
  CalibratorBox->setRange(-TPracticeCard::kCalibratorLimit, TPracticeCard::kCalibratorLimit);
  CalibratorBox->setSuffix(QStringLiteral(" V"));
  CalibratorBox->setAccelerated(true);
  // As on a calibrator's keypad, a typed voltage is set by Enter (or by
  // leaving the field); the arrows set each step at once.
  CalibratorBox->setKeyboardTracking(false);
  CalibratorBox->setAccessibleName(tr("Calibrator output"));
  CalibratorBox->setToolTip(tr("Type the voltage, or step it with the arrows by the step chosen below"));
  // With keyboard tracking off, this fires on Enter, on leaving the field, or on an arrow step,
  // not on each typed digit.
  connect(CalibratorBox, &QDoubleSpinBox::valueChanged, this,
          [this](double v) { card_.setCalibratorVolts(v); });
  grid->addWidget(MakeLabel(tr("&Output:"), group), 0, 0);
  // The label is fetched back from the grid to give it its buddy, so Alt+O moves the focus into
  // the box.
  static_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())->setBuddy(CalibratorBox);
  grid->addWidget(CalibratorBox, 0, 1, 1, 4);

  grid->addWidget(MakeLabel(tr("Step:"), group), 1, 0);
  auto* steps = new QButtonGroup(group);
  for (int i = 0; i < int(StepButtons.size()); ++i) {
    auto* button = new QToolButton(group);
    button->setObjectName(QStringLiteral("StepButton%1").arg(i));
    button->setText(QString::fromLatin1(kSteps[i].text));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    steps->addButton(button, i);
    grid->addWidget(button, 1, 1 + i);
    StepButtons[std::size_t(i)] = button;
    // Only the button turning on sets the step. The one turning off in the exclusive group does
    // nothing.
    connect(button, &QToolButton::toggled, this, [this, i](bool on) {
      if (on) CalibratorBox->setSingleStep(kSteps[i].volts);
    });
  }
  // This comes after the connections, so checking it fires toggled and sets the box's first single
  // step to 1 mV.
  StepButtons[kDefaultStep]->setChecked(true);
  // As a group of radio buttons, the steps are one stop of the Tab order, at
  // the chosen step; the arrow keys choose another.
  for (QToolButton* button : StepButtons)
    if (!button->isChecked()) button->setFocusPolicy(Qt::ClickFocus);

  CalibratorCheck = new QCheckBox(tr("Calibrator co&nnected"), group);
  CalibratorCheck->setObjectName(QStringLiteral("CalibratorCheck"));
  CalibratorCheck->setToolTip(tr("Disconnected, the inputs float and the readings wander"));
  connect(CalibratorCheck, &QCheckBox::toggled, this, [this](bool on) { card_.setCalibratorConnected(on); });
  grid->addWidget(CalibratorCheck, 2, 0, 1, 5);
  return group;
}

QWidget* TPracticeWindow::BuildCard() {
  auto* group = new QGroupBox(tr("The card"), this);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);

  InSlotCheck = new QCheckBox(tr("Card &in its slot"), group);
  InSlotCheck->setObjectName(QStringLiteral("InSlotCheck"));
  // The card is told at once; Refresh then sets the box back under a signal blocker.
  connect(InSlotCheck, &QCheckBox::toggled, this, [this](bool on) { card_.setInSlot(on); });
  grid->addWidget(InSlotCheck, 0, 0, 1, 6);

  // The range jumpers with their silk-screen marks, as on the board.
  PolarityJumper = MakeJumper(group, "PolarityJumper");
  PolarityJumper->setAccessibleName(tr("Polarity jumper, UNIP or BIP"));
  PolarityJumper->OnClick = [this](QObject*) {
    // Left means unipolar, and Refresh maps the card back the same way, so a click and a refresh
    // agree.
    card_.setPolarity(PolarityJumper->JumperState() == jsLeft ? pjUnipolar : pjBipolar);
  };
  SpanJumper = MakeJumper(group, "SpanJumper");
  SpanJumper->setAccessibleName(tr("Span jumper, 5V or 10V"));
  SpanJumper->OnClick = [this](QObject*) {
    // Left means 5 V, matching the way Refresh sets the jumper from the card.
    card_.setSpan(SpanJumper->JumperState() == jsLeft ? sj5V : sj10V);
  };
  auto* marks = new QGridLayout;
  marks->setHorizontalSpacing(3);
  marks->setVerticalSpacing(0);
  marks->addWidget(MakeLabel(QStringLiteral("UNIP"), group, Qt::AlignRight | Qt::AlignTop), 0, 0);
  marks->addWidget(MakeLabel(QStringLiteral("BIP"), group, Qt::AlignRight | Qt::AlignBottom), 1, 0);
  // The jumper spans two rows, so UNIP sits at its top end and BIP at its bottom end.
  marks->addWidget(PolarityJumper, 0, 1, 2, 1);
  // An empty 8-pixel row parts the polarity pair from the span pair.
  marks->addItem(new QSpacerItem(0, 8), 2, 0);
  marks->addWidget(MakeLabel(QStringLiteral("5V"), group, Qt::AlignRight | Qt::AlignTop), 3, 0);
  marks->addWidget(MakeLabel(QStringLiteral("10V"), group, Qt::AlignRight | Qt::AlignBottom), 4, 0);
  marks->addWidget(SpanJumper, 3, 1, 2, 1);
  grid->addLayout(marks, 1, 0, 2, 1);

  AddressSwitch = new TSwitchBank(group);
  AddressSwitch->setObjectName(QStringLiteral("AddressSwitch"));
  AddressSwitch->OnAddressChange = [this](std::int32_t address) {
    // The switch's address goes to the card as a 16-bit port base.
    card_.setBaseAddress(std::uint16_t(address));
  };
  AddressLabel = MakeLabel(QString(), group, Qt::AlignCenter);
  AddressLabel->setObjectName(QStringLiteral("AddressLabel"));
  grid->addWidget(AddressSwitch, 1, 1, 1, 5, Qt::AlignCenter);
  grid->addWidget(AddressLabel, 2, 1, 1, 5);

  auto* pots = new QHBoxLayout;
  for (int pot = TPracticeCard::kFirstPot; pot <= TPracticeCard::kLastPot; ++pot) {
    auto* widget = new TTrimPot(card_, pot, group);
    // Pots is indexed by pot - 1, one widget for each pot number from kFirstPot to kLastPot.
    Pots[std::size_t(pot - 1)] = widget;
    pots->addWidget(widget);
  }
  grid->addLayout(pots, 3, 0, 1, 6);
  return group;
}

QWidget* TPracticeWindow::BuildTeacher() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  TeacherCheck = new QCheckBox(tr("Show the card's errors (for the &teacher)"), box);
  TeacherCheck->setObjectName(QStringLiteral("TeacherCheck"));
  ErrorsLabel = MakeLabel(QString(), box);
  ErrorsLabel->setObjectName(QStringLiteral("ErrorsLabel"));
  // Hidden until the teacher asks, so the window first opens without the errors line.
  ErrorsLabel->setVisible(false);
  connect(TeacherCheck, &QCheckBox::toggled, this, [this](bool on) {
    ErrorsLabel->setVisible(on);
    // Refresh writes the errors text only while the box is checked, so it runs here to fill the
    // label as it appears.
    Refresh();
  });
  layout->addWidget(TeacherCheck);
  layout->addWidget(ErrorsLabel);
  return box;
}

QString TPracticeWindow::ErrorsText(const TPracticeCard& card) {
  // For example, an offset of 0.5 codes and a gain error of 0.0012 give "offset 0.50 LSB, gain
  // 0.120 %", after the range's name.
  return tr("%1: offset %2 LSB, gain %3 %")
      .arg(QString::fromUtf8(card::RangeName(card.Range())))
      .arg(card.OffsetErrorCodes(), 0, 'f', 2)
      .arg(card.GainError() * 100, 0, 'f', 3);
}

void TPracticeWindow::Refresh() {
  // What the controls show follows the card; setting them raises nothing.
  const QSignalBlocker calibrator(CalibratorBox);
  if (CalibratorBox->value() != card_.CalibratorVolts()) CalibratorBox->setValue(card_.CalibratorVolts());
  const QSignalBlocker connected(CalibratorCheck);
  CalibratorCheck->setChecked(card_.CalibratorConnected());
  const QSignalBlocker slot(InSlotCheck);
  InSlotCheck->setChecked(card_.InSlot());
  PolarityJumper->setJumperState(card_.Polarity() == pjUnipolar ? jsLeft : jsRight);
  SpanJumper->setJumperState(card_.Span() == sj5V ? jsLeft : jsRight);
  AddressSwitch->setAddress(card_.BaseAddress());
  AddressLabel->setText(tr("Address switch: %1 hex").arg(QString::number(card_.BaseAddress(), 16).toUpper()));
  // The pots draw from the card, so a repaint is enough to show them as the card now is.
  for (TTrimPot* pot : Pots) pot->update();
  // The label is left as it was while hidden; the teacher box's toggle refreshes it on showing.
  if (TeacherCheck->isChecked()) ErrorsLabel->setText(ErrorsText(card_));
}

bool TPracticeWindow::JumperArrow(int key) {
  // The polarity jumper stands above the span jumper.
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      PolarityJumper->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
      SpanJumper->setFocus(Qt::OtherFocusReason);
      return true;
    default:
      return false;
  }
}

void TPracticeWindow::KeepClearOf(QWidget* board) {
  board_ = board;
  board_->installEventFilter(this);
  // A child widget gets no Move event when its top-level window moves, so that window is watched
  // too.
  if (board_->window() != board_) board_->window()->installEventFilter(this);
  // Places the window once now, without waiting for the board to move.
  Place();
}

QSize TPracticeWindow::FrameSize() const {
  // Before the first show, size() may not yet match the fixed-size layout, so the size hint is
  // taken if larger.
  const QSize inner = size().expandedTo(sizeHint());
  // The window manager's frame is known once it has framed the window;
  // until then the style's title bar and borders stand for it.
  if (frameGeometry().size() != size()) return inner + (frameGeometry().size() - size());
  const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  // For example, a border of 4 and a title bar of 20 add 8 pixels of width and 28 of height.
  return inner + QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
}

void TPracticeWindow::KeepOnScreen() {
  QScreen* screen = this->screen();
  if (!screen || !isVisible()) return;
  // Grown downwards (the teacher's line) past the screen's foot: up by as much.
  const QRect available = screen->availableGeometry();
  // For example, an available area from 0 to 1040, a frame top at 900 and a frame height of 200
  // give over = 60, so the window moves up 60. It never goes above the available top.
  const int over = frameGeometry().y() + FrameSize().height() - (available.y() + available.height());
  if (over > 0) move(x(), std::max(available.y(), y() - over));
}

void TPracticeWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Showing the teacher's line grows the window downwards, which may push it past the foot of the
  // screen.
  KeepOnScreen();
}

void TPracticeWindow::Place() {
  // board_ is a QPointer, so it is null both before KeepClearOf and once the board is destroyed.
  if (!board_) return;
  QScreen* screen = board_->screen();
  if (!screen) return;
  // The board's rectangle in global screen coordinates, as the placement compares it with the
  // screen.
  const QRect board(board_->mapToGlobal(QPoint(0, 0)), board_->size());
  const QPoint corner = PracticeWindowPlace(screen->availableGeometry(), board, FrameSize());
  move(corner);
}

bool TPracticeWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key press on a jumper is swallowed only when JumperArrow takes the key; others, such as
  // Space, reach the jumper.
  if (event->type() == QEvent::KeyPress && (watched == PolarityJumper || watched == SpanJumper))
    return JumperArrow(static_cast<QKeyEvent*>(event)->key());
  if (watched == board_ || (board_ && watched == board_->window())) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
      Place();
    // Events of the board and its window are only watched, never consumed.
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only other top-level windows matter from here on; child widgets and this window are passed
  // over.
  if (!widget || widget == this || !widget->isWindow()) return false;
  // A modal box blocks every other window of the program; this one is the
  // bench beside the computer, so it stays in reach as a dependant of the box.
  if (event->type() == QEvent::Show && widget->isModal() && widget->windowHandle() && windowHandle()) {
    // The window's own transient parent is saved only when no box is being tracked, so a second
    // box showing over the first doesn't overwrite the saved parent.
    if (!blockingBox_) ownTransientParent_ = windowHandle()->transientParent();
    blockingBox_ = widget;
    windowHandle()->setTransientParent(widget->windowHandle());
  } else if (event->type() == QEvent::Hide && widget == blockingBox_ && windowHandle()) {
    blockingBox_ = nullptr;
    windowHandle()->setTransientParent(ownTransientParent_);
  }
  return false;
}
