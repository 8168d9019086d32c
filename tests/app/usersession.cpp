#include "usersession.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <cmath>
#include <deque>
#include <random>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/boardimage.h"
#include "SetupCtrls/popupform.h"
#include "SetupCtrls/setupsupporter.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "app/mainform.h"
#include "app/wheel.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/timerwindow.h"
#include "portio/practicecard.h"
#include "practice/practicewindow.h"
#include "practice/trimpot.h"

namespace {

constexpr double kReadingStepMs = 0.01;
constexpr double kSweepMs = 100;
constexpr int kRememberedActions = 25;
// The calibrator's output on all eight inputs when the session starts.
constexpr double kCalibratorVolts = 1.25;
// How long a modal dialog an action opened stays before the user cancels it.
constexpr int kDialogPatienceMs = 20;
constexpr int kFirstWaitMs = 20;

// What the user may type: hexadecimal digits, the rest of the keyboard and
// a few characters from beyond it.
const QString kTypedCharacters = QStringLiteral("0123456789abcdefABCDEF xXg;-+.,#%\u00e9\u0663\uff11");

// Lets the queued window-system events of an action arrive.
void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

}  // namespace

TSession::TSession(quint64 seed)
    : random_(seed),
      card_(std::unique_ptr<TPortBackend>(
          std::make_unique<TPracticeCard>([this] { return now_; }, std::uint32_t(seed)))),
      boxes_([this](const TMessageBoxRequest& box) {
        if (box.caption == TSetupSupporter::kTotalFailureCaption) {
          ++failureBoxes_;
          return Chance(50) ? mb::IDRETRY : mb::IDCANCEL;
        }
        unexpectedBoxes_ << box.caption + QStringLiteral(": ") + box.text;
        return mb::IDOK;
      }) {
  practice_ = &dynamic_cast<TPracticeCard&>(card_->Watched());
  QObject::connect(&dialogCanceller_, &QTimer::timeout, [this] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++cancelledDialogs_;
      dialog->reject();
    }
  });
  dialogCanceller_.start(kDialogPatienceMs);
  practice_->setCalibratorVolts(kCalibratorVolts);
  QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomLeft() + QPoint(2, -2));
  form_ = new TMainForm;
  card_->Base = [this] { return form_->CurrentBaseAddress; };
  form_->TimeOfDay = [this] { return std::fmod(now_ += kReadingStepMs, kMillisecondsPerDay); };
  form_->SetSup->TimerWindow->installEventFilter(&timerStop_);
  form_->Exit2->OnClick = [this](QObject*) { ++exits_; };
  watch_ = std::make_unique<TSessionWatch>(form_);
  form_->showMaximized();
  if (!QTest::qWaitForWindowActive(form_)) qWarning("the main window did not become active");
  // As at every start, the event loop waits for the first time, which builds
  // the instructions and support windows, and the first tick shows the
  // instructions; the session's own sweeps come after. (A modal dialog's
  // loop would otherwise be the first to wait, and the next sweep would
  // show the instructions instead of reading.)
  QEventLoop firstWait;
  QTimer::singleShot(kFirstWaitMs, &firstWait, &QEventLoop::quit);
  firstWait.exec();
  form_->SetSup->CalibTick();
  // The practice card's window belongs to the main window, as in px407-demo:
  // its jumpers, switch, pots, buttons and boxes are in reach of the session.
  bench_ = new TPracticeWindow(*practice_, form_);
  bench_->show();
  bench_->KeepClearOf(form_->BoardImage1);
  Settle();
  // Every choice of the menus but File, Exit, which would end the run.
  std::function<void(TMenuItem*)> collect = [&](TMenuItem* item) {
    if (item->Count() == 0) menuItems_ << item;
    for (int i = 0; i < item->Count(); ++i) collect(item->Items(i));
  };
  for (int i = 0; i < form_->MainMenu1->Count(); ++i) collect(form_->MainMenu1->Items(i));
}

// Widgets of the main window and of its own windows (popups, help, support),
// in the order they were made, that a user can reach now.
TSession::~TSession() {
  delete form_;
}

QPoint TSession::Within(const QWidget* w) {
  return {Pick(std::max(1, w->width())), Pick(std::max(1, w->height()))};
}

template <class T>
QList<T*> TSession::Visible() const {
  QList<T*> found;
  for (T* w : form_->findChildren<T*>())
    if (w->isVisible() && w->isEnabled()) found << w;
  return found;
}

// A click as the window system delivers it: to the window under the
// pointer, so that a menu or list left open takes it (and closes) first.
void TSession::ClickAt(QWidget* w, QPoint at) {
  QCursor::setPos(w->mapToGlobal(at));
  QWidget* window = w->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(window, at));
}

// Keys go where the window system sends them: to an open menu or list,
// else to the focus of the shown window that has it.
QWidget* TSession::KeyTarget() const {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* target = QApplication::focusWidget();
  if (!target || !target->isVisible()) target = QApplication::activeWindow();
  if (!target || !target->isVisible()) target = form_;
  return target;
}

void TSession::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(), key, modifiers);
}

QString TSession::PointAtRing(bool click) {
  const QList<TBoardHighlight*> rings =
      form_->BoardImage1->findChildren<TBoardHighlight*>(QString(), Qt::FindDirectChildrenOnly);
  TBoardHighlight* ring = rings[Pick(int(rings.size()))];
  const QPoint centre = ring->rect().center();
  const int reach = std::max(1, std::min(ring->width(), ring->height()) / 3);
  const QPoint at = centre + QPoint(Pick(2 * reach) - reach, Pick(2 * reach) - reach);
  if (click) {
    ClickAt(ring, at);
    return QStringLiteral("click ring ") + ring->objectName();
  }
  QCursor::setPos(ring->mapToGlobal(at));
  return QStringLiteral("point at ring ") + ring->objectName();
}

QString TSession::PointElsewhere() {
  const QList<TPopupForm*> popups = Visible<TPopupForm>();
  if (!popups.isEmpty() && Chance(50)) {
    TPopupForm* popup = popups[Pick(int(popups.size()))];
    QCursor::setPos(popup->mapToGlobal(Within(popup)));
    return QStringLiteral("point into the popup of ") + popup->Panel()->objectName();
  }
  if (Chance(70)) {
    QWidget* client = form_->Client();
    QCursor::setPos(client->mapToGlobal(Within(client)));
    return QStringLiteral("point at the board");
  }
  QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(Pick(50), Pick(50)));
  return QStringLiteral("point off the window");
}

QString TSession::ClickOne(const QString& what, QList<QWidget*> candidates) {
  if (candidates.isEmpty()) return {};
  QWidget* w = candidates[Pick(int(candidates.size()))];
  ClickAt(w, Within(w));
  const QString name =
      w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  return QStringLiteral("click %1 %2 on %3")
      .arg(what, name, w->parentWidget() ? w->parentWidget()->objectName() : QString());
}

QString TSession::PickInBox() {
  const QList<QComboBox*> boxes = Visible<QComboBox>();
  if (boxes.isEmpty()) return {};
  QComboBox* box = boxes[Pick(int(boxes.size()))];
  const int item = Pick(box->count() + 1);
  // A click on the box's arrow opens its list, unless it only closed
  // another one.
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  const QRect arrow =
      box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
  ClickAt(box, arrow.isValid() ? arrow.center() : QPoint(box->width() - 4, box->height() / 2));
  Settle();
  if (!box->view()->isVisible())
    return QStringLiteral("click ") + box->objectName() + QStringLiteral(", no list");
  Press(Qt::Key_Home);
  for (int i = 0; i < item; ++i) Press(Qt::Key_Down);
  Press(Chance(90) ? Qt::Key_Return : Qt::Key_Escape);
  return QStringLiteral("pick item %1 in %2").arg(item).arg(box->objectName());
}

QString TSession::RandomText() {
  QString text;
  const int length = Pick(12);
  for (int i = 0; i < length; ++i) text += kTypedCharacters[Pick(int(kTypedCharacters.size()))];
  return text;
}

// The text fields a user can click into: each combo box's and the base
// address's.
QList<QWidget*> TSession::Fields() const {
  QList<QWidget*> fields;
  for (QComboBox* box : Visible<QComboBox>())
    if (box->lineEdit()) fields << box->lineEdit();
  if (form_->BaseEdit->isVisible()) fields << form_->BaseEdit;
  return fields;
}

QString TSession::Describe(const QWidget* w) const {
  if (const auto* box = qobject_cast<const QComboBox*>(w->parentWidget())) w = box;
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A click into a field, mostly in a window that the click has made active,
// as a window manager that gives the focus by click does.
void TSession::ClickInto(QWidget* field) {
  if (Chance(70)) {
    field->window()->activateWindow();
    Settle();
  }
  ClickAt(field, Within(field));
  Settle();
}

QString TSession::Type() {
  const QList<QWidget*> fields = Fields();
  if (fields.isEmpty()) return {};
  QWidget* field = fields[Pick(int(fields.size()))];
  ClickAt(field, field->rect().center());
  Settle();
  if (Chance(60)) Press(Qt::Key_A, Qt::ControlModifier);
  const QString text = RandomText();
  if (Chance(15))
    Press(Qt::Key_Backspace);
  else
    for (QChar c : text) {
      QWidget* target = KeyTarget();
      if (c.unicode() < 0x80)
        QTest::keyClick(target, char(c.unicode()));
      else  // a character no key of this keyboard has, as an input method sends it
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  return QStringLiteral("type \"") + text + QStringLiteral("\" in ") + Describe(field);
}

// The focus moves as a user moves it: into a field's text, on by Tab or
// back by Shift+Tab, onto the popup's own text, or to another window.
QString TSession::Focus() {
  const int how = Pick(5);
  if (how == 0) {
    const QList<QWidget*> fields = Fields();
    if (fields.isEmpty()) return {};
    QWidget* field = fields[Pick(int(fields.size()))];
    ClickInto(field);
    return QStringLiteral("click into the text of ") + Describe(field);
  }
  if (how == 1 || how == 2) {
    const QString to = Describe(KeyTarget());
    Press(how == 1 ? Qt::Key_Tab : Qt::Key_Backtab);
    return QStringLiteral("key %1 from %2").arg(how == 1 ? "Tab" : "Shift+Tab", to);
  }
  const QList<TPopupForm*> popups = Visible<TPopupForm>();
  if (how == 3) {
    if (popups.isEmpty()) return {};
    TPopupForm* popup = popups[Pick(int(popups.size()))];
    ClickInto(popup->StatusMemo->viewport());
    return QStringLiteral("click into the text of the popup of ") + popup->Panel()->objectName();
  }
  QList<QWidget*> windows{form_, bench_};
  for (TPopupForm* popup : popups) windows << popup;
  QWidget* window = windows[Pick(int(windows.size()))];
  window->activateWindow();
  return QStringLiteral("activate the window ") + Describe(window);
}

// One to `most` of `keys` in a row, each settled, while `open` (when
// given) stays visible; what was pressed.
QString TSession::PressSome(const QList<QKeyCombination>& keys, int most, const QWidget* open) {
  QStringList pressed;
  for (int n = 1 + Pick(most); n > 0 && (!open || open->isVisible()); --n) {
    const QKeyCombination key = keys[Pick(int(keys.size()))];
    pressed << QKeySequence(key).toString();
    Press(key.key(), key.keyboardModifiers());
    Settle();
  }
  return pressed.join(QLatin1Char(' '));
}

// Keys to a box or the base-address edit that has the focus: moving
// through the items, opening the list, editing and undoing, letters.
QString TSession::BoxKeys() {
  static const QList<QKeyCombination> kKeys = {
      // through the items, and the list opened
      Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
      QKeyCombination(Qt::ALT, Qt::Key_Down),
      // accepting and leaving
      Qt::Key_Escape, Qt::Key_Return,
      // editing and undoing
      Qt::Key_Backspace, Qt::Key_Delete, QKeyCombination(Qt::CTRL, Qt::Key_Z), Qt::Key_Right,
      QKeyCombination(Qt::SHIFT, Qt::Key_Left),
      // letters and digits that items begin with
      Qt::Key_T, QKeyCombination(Qt::SHIFT, Qt::Key_E), Qt::Key_R, Qt::Key_N,
      QKeyCombination(Qt::SHIFT, Qt::Key_I), Qt::Key_W, Qt::Key_0, Qt::Key_2};
  const QList<QWidget*> fields = Fields();
  if (fields.isEmpty()) return {};
  QWidget* field = fields[Pick(int(fields.size()))];
  ClickInto(field);
  return QStringLiteral("keys %1 in %2").arg(PressSome(kKeys, 3, nullptr), Describe(field));
}

// A box's list opened by the keyboard, and keys to the open list.
QString TSession::ListKeys() {
  static const QList<QKeyCombination> kKeys = {
      Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home,   Qt::Key_End, Qt::Key_PageUp,
      Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space,
      Qt::Key_T,        Qt::Key_E,      Qt::Key_I,      Qt::Key_0,   Qt::ALT | Qt::Key_Up};
  QList<QComboBox*> boxes;
  for (QComboBox* box : Visible<QComboBox>())
    if (box->lineEdit()) boxes << box;
  if (boxes.isEmpty()) return {};
  QComboBox* box = boxes[Pick(int(boxes.size()))];
  ClickInto(box->lineEdit());
  Press(Qt::Key_Down, Qt::AltModifier);
  Settle();
  if (!box->view()->isVisible())
    return QStringLiteral("alt+Down in ") + box->objectName() + QStringLiteral(", no list");
  return QStringLiteral("keys %1 in the open list of %2")
      .arg(PressSome(kKeys, 4, box->view()), box->objectName());
}

// The mouse wheel turned a notch over a box (or over a list left open).
QString TSession::Wheel() {
  const QList<QComboBox*> boxes = Visible<QComboBox>();
  if (boxes.isEmpty()) return {};
  QComboBox* box = boxes[Pick(int(boxes.size()))];
  const QPoint global = box->mapToGlobal(Within(box));
  QCursor::setPos(global);
  const bool up = Chance(50);
  SendWheelNotch(box->window(), global, up);
  return QStringLiteral("wheel %1 over %2").arg(up ? "up" : "down", box->objectName());
}

QString TSession::Key() {
  static const Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,        Qt::Key_Down,
                                  Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Space,     Qt::Key_Return,
                                  Qt::Key_Escape, Qt::Key_Home,    Qt::Key_End,       Qt::Key_PageDown,
                                  Qt::Key_Delete, Qt::Key_2,       Qt::Key_C,         Qt::Key_S,
                                  Qt::Key_H,      Qt::Key_F,       Qt::Key_Backspace, Qt::Key_F1};
  const Qt::Key key = kKeys[Pick(int(std::size(kKeys)))];
  const Qt::KeyboardModifiers modifiers = Chance(20) ? Qt::AltModifier : Qt::NoModifier;
  QWidget* target = KeyTarget();
  Press(key, modifiers);
  return QStringLiteral("key %1%2 to %3")
      .arg(modifiers ? QStringLiteral("alt+") : QString())
      .arg(QKeySequence(key).toString())
      .arg(target->objectName().isEmpty() ? QString::fromLatin1(target->metaObject()->className())
                                          : target->objectName());
}

QString TSession::Menu() {
  TMenuItem* item = menuItems_[Pick(int(menuItems_.size()))];
  if (!item->isEnabled() || !item->isVisible())
    return QStringLiteral("menu choice not offered: ") + item->Caption();
  item->trigger();
  return QStringLiteral("menu ") + item->Caption();
}

QString TSession::Sweep() {
  now_ += kSweepMs;
  if (!form_->SetSup->Running()) return QStringLiteral("100 ms pass");
  ++sweeps_;
  form_->SetSup->CalibTick();
  return QStringLiteral("sweep");
}

QString TSession::Act() {
  ++actions_;
  enum TKind {
    kPoint,
    kPointElsewhere,
    kClickRing,
    kJumper,
    kButton,
    kSwitch,
    kStartStop,
    kPick,
    kType,
    kKey,
    kMenu,
    kSweep,
    kFocus,
    kBoxKeys,
    kListKeys,
    kWheel
  };
  // Kinds of action and their weights, in percent.
  static const std::pair<TKind, int> kMix[] = {
      {kPoint, 10},    {kPointElsewhere, 7}, {kClickRing, 5}, {kJumper, 10}, {kButton, 8}, {kSwitch, 3},
      {kStartStop, 4}, {kPick, 8},           {kType, 8},      {kKey, 6},     {kMenu, 3},   {kSweep, 11},
      {kFocus, 7},     {kBoxKeys, 5},        {kListKeys, 3},  {kWheel, 2}};
  static const char* const kNames[] = {"point at a ring",
                                       "point elsewhere",
                                       "click a ring",
                                       "click a jumper",
                                       "click a button",
                                       "click the switch",
                                       "Start/Stop",
                                       "pick",
                                       "type",
                                       "key",
                                       "menu",
                                       "sweep",
                                       "focus",
                                       "box keys",
                                       "list keys",
                                       "wheel"};
  int roll = Pick(100);
  TKind kind = kSweep;
  for (const auto& [k, weight] : kMix) {
    if (roll < weight) {
      kind = k;
      break;
    }
    roll -= weight;
  }
  QString done;
  QList<QWidget*> targets;
  switch (kind) {
    case kPoint:
      done = PointAtRing(false);
      break;
    case kPointElsewhere:
      done = PointElsewhere();
      break;
    case kClickRing:
      done = PointAtRing(true);
      break;
    case kJumper:
      for (TTwoJumper* j : Visible<TTwoJumper>()) targets << j;
      for (TThreeJumper* j : Visible<TThreeJumper>()) targets << j;
      done = ClickOne(QStringLiteral("jumper"), targets);
      break;
    case kButton:
      for (QAbstractButton* b : Visible<QAbstractButton>()) targets << b;
      done = ClickOne(QStringLiteral("button"), targets);
      break;
    case kSwitch:
      for (TBaseAddress* b : Visible<TBaseAddress>()) targets << b;
      for (TTrimPot* pot : Visible<TTrimPot>()) targets << pot;
      done = ClickOne(QStringLiteral("switch or pot"), targets);
      break;
    case kStartStop:
      for (QWidget* b : {form_->OffsetADButton, form_->GainADButton, form_->CheckADButton})
        if (b->isVisible()) targets << b;
      done = ClickOne(QStringLiteral("Start/Stop"), targets);
      break;
    case kPick:
      done = PickInBox();
      break;
    case kType:
      done = Type();
      break;
    case kKey:
      done = Key();
      break;
    case kMenu:
      done = Menu();
      break;
    case kSweep:
      done = Sweep();
      break;
    case kFocus:
      done = Focus();
      break;
    case kBoxKeys:
      done = BoxKeys();
      break;
    case kListKeys:
      done = ListKeys();
      break;
    case kWheel:
      done = Wheel();
      break;
  }
  // Nothing of that kind in reach: a menu or list left open is closed, by
  // Escape or a click beside it, or else the pointer goes to a ring.
  if (done.isEmpty()) {
    if (QWidget* open = QApplication::activePopupWidget(); open && Chance(50)) {
      kind = kKey;
      Press(Qt::Key_Escape);
      done = QStringLiteral("key Esc to the open ") + QString::fromLatin1(open->metaObject()->className());
    } else {
      kind = kPoint;
      done = PointAtRing(Chance(30));
    }
  }
  Settle();
  ++kinds_[QString::fromLatin1(kNames[kind])];
  last_.push_back(QString::number(actions_) + QStringLiteral(": ") + done);
  if (last_.size() > kRememberedActions) last_.pop_front();
  return done;
}

QString TSession::Fault(bool afterSweep) {
  const TMainForm& f = *form_;
  QString state = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                      .arg(f.ADBox->currentIndex())
                      .arg(f.TriggerBox->currentIndex())
                      .arg(f.AutoBox->currentIndex())
                      .arg(f.ClockCheck->isChecked())
                      .arg(f.IRQBox->currentIndex())
                      .arg(f.IRQSBox->currentIndex())
                      .arg(f.BaseBA->BaseAddressStr())
                      .arg(f.SetSup->Running())
                      .arg(f.DIOJumpers[3] ? f.DIOJumpers[3]->Closed() : -1);
  states_.insert(state);
  QStringList wrong;
  const QString broken = afterSweep ? watch_->CheckAfterSweep() : watch_->Check();
  if (!broken.isEmpty()) wrong << broken;
  // An open popup that nobody can see takes every click and key: the window
  // would seem frozen to the user.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && !popup->isVisible())
    wrong << QStringLiteral("an invisible %1 holds the pointer and the keyboard")
                 .arg(QString::fromLatin1(popup->metaObject()->className()));
  if (card_->Outside() > 0)
    wrong << QStringLiteral("%1 port accesses outside the card's registers and 0x61, the first: %2")
                 .arg(card_->Outside())
                 .arg(QString::fromStdString(card_->FirstOutside()));
  if (!unexpectedBoxes_.isEmpty())
    wrong << QStringLiteral("message boxes: ") + unexpectedBoxes_.join(QStringLiteral("; "));
  if (wrong.isEmpty()) return {};
  QStringList actions(last_.begin(), last_.end());
  return wrong.join(QLatin1Char('\n')) + QStringLiteral("\nthe last actions:\n") +
         actions.join(QLatin1Char('\n'));
}

QString TSession::Summary() const {
  return QStringLiteral(
             "%1 actions, %2 option states, %3 sweeps, %4 total-failure boxes, %5 File-Exit choices, %6 port "
             "accesses, %7 dialogs cancelled")
             .arg(actions_)
             .arg(states_.size())
             .arg(sweeps_)
             .arg(failureBoxes_)
             .arg(exits_)
             .arg(card_->Accesses())
             .arg(cancelledDialogs_) +
         QStringLiteral("; by kind: ") + Kinds();
}

QString TSession::Kinds() const {
  QStringList kinds;
  for (auto it = kinds_.begin(); it != kinds_.end(); ++it)
    kinds << it.key() + QLatin1Char(' ') + QString::number(it.value());
  return kinds.join(QStringLiteral(", "));
}
