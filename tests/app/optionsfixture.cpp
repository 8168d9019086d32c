/*
 * Drives a shown main form through text commands and reads its elements back as text. Construction
 * makes the port answer as present, shows and settles the form, then wraps the user-event handlers
 * of its jumpers, buttons, radio panels and combo boxes so that each event is noted by name. Enter
 * wraps again to catch the controls its popup added. Do clears the notes, acts, settles and
 * returns them, while State and Mismatches resolve names through Element.
 */
#include "optionsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QtTest>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "platform/speedbutton.h"
#include "platform/tcolor.h"
#include "wheel.h"

namespace {

constexpr std::uint32_t kPortAnswer = 0x20;  // a port driver is present

const char* StateName(TJumperState s) {
  switch (s) {
    case jsOpen:
      return "open";
    case jsLeft:
      return "left";
    case jsRight:
      return "right";
  }
  return "?";
}

void SelectAll(QWidget* edit) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
}

// Makes `window` the active window, as a click on it makes the window
// system do.
bool Activate(QWidget* window) {
  window->activateWindow();
  // Fails the running test when the window does not become active in time, and the caller then
  // abandons its action.
  if (QTest::qWaitForWindowActive(window)) return true;
  QTest::qFail("the window does not become active", __FILE__, __LINE__);
  return false;
}

}  // namespace

void Settle() {
  // Runs twice, so that events posted during the first pass are handled too.
  QApplication::processEvents();
  QApplication::processEvents();
}

TOptionsFixture::TOptionsFixture() {
  // Set before the form exists, so that whatever the form reads from the port at startup already
  // sees this answer.
  port_.Backend().setDefaultValue(kPortAnswer);
  Form = new TMainForm;
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form));
  Settle();
  Record();
}

TOptionsFixture::~TOptionsFixture() {
  delete Form;
}

void TOptionsFixture::Enter(const char* highlight) {
  auto* h = Form->findChild<TBoardHighlight*>(QString::fromLatin1(highlight));
  QVERIFY(h);
  // Entering can create the popup's controls, so Record runs again to wrap them.
  h->MouseEnter(0);
  Settle();
  Record();
}

// Every element that raises an event only for the user's own actions tells
// the fixture when it does, besides running its handler.
void TOptionsFixture::Record() {
  const auto note = [this](const QObject* element) { raised_.append(NameOf(element)); };
  for (TTwoJumper* j : Form->findChildren<TTwoJumper*>()) {
    // recorded_ keeps an element from being wrapped twice when Record runs again, which would
    // chain a second note onto it.
    if (recorded_.contains(j)) continue;
    recorded_.append(j);
    // The new handler captures the old one by value, notes the sender, then runs the old handler,
    // so the form behaves as before.
    j->OnClick = [handler = j->OnClick, note](QObject* s) {
      note(s);
      if (handler) handler(s);
    };
  }
  for (TThreeJumper* j : Form->findChildren<TThreeJumper*>()) {
    if (recorded_.contains(j)) continue;
    recorded_.append(j);
    j->OnClick = [handler = j->OnClick, note](QObject* s) {
      note(s);
      if (handler) handler(s);
    };
  }
  for (TSpeedButton* b : Form->findChildren<TSpeedButton*>()) {
    if (recorded_.contains(b)) continue;
    recorded_.append(b);
    b->OnClick = [handler = b->OnClick, note](QObject* s) {
      note(s);
      if (handler) handler(s);
    };
  }
  for (TRadioPanel* panel : Form->findChildren<TRadioPanel*>()) {
    if (recorded_.contains(panel)) continue;
    recorded_.append(panel);
    // Entries are counted per sender panel rather than noted, for the PANEL.entries reading.
    panel->OnEnter = [handler = panel->OnEnter, this](QObject* s) {
      ++entries_[s];
      if (handler) handler(s);
    };
  }
  for (QComboBox* box : Form->findChildren<QComboBox*>()) {
    if (recorded_.contains(box)) continue;
    recorded_.append(box);
    // activated and textEdited fire for user actions and not for values set by code.
    QObject::connect(box, &QComboBox::activated, box, [box, note] { note(box); });
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box, note] { note(box); });
  }
}

QWidget* TOptionsFixture::Element(const QString& name) const {
  const QStringList parts = name.split(QLatin1Char('.'));
  const QString& base = parts[0];
  // "D3" gives DIOJumpers[3], "D3.Input" the input button, and any other suffix the output button.
  // "IRQ5" gives IRQJumpers[4]. Other names look up a child by the part before the first dot, and
  // State reads suffixes such as ".text".
  if (base.size() == 2 && base[0] == QLatin1Char('D') && base[1].isDigit()) {
    const int k = base[1].digitValue();
    if (parts.size() == 1) return Form->DIOJumpers[k];
    return parts[1] == QLatin1String("Input") ? Form->DIOInputButtons[k] : Form->DIOOutputButtons[k];
  }
  if (base.startsWith(QLatin1String("IRQ")) && base.size() == 4 && base[3].isDigit())
    return Form->IRQJumpers[base[3].digitValue() - 1];
  return Form->findChild<QWidget*>(base);
}

// The inverse of Element, so the names noted for events match the names used in actions.
QString TOptionsFixture::NameOf(const QObject* element) const {
  for (int k = 0; k < TMainForm::kDigitalLines; ++k) {
    if (element == Form->DIOJumpers[k]) return QStringLiteral("D%1").arg(k);
    if (element == Form->DIOInputButtons[k]) return QStringLiteral("D%1.Input").arg(k);
    if (element == Form->DIOOutputButtons[k]) return QStringLiteral("D%1.Output").arg(k);
  }
  for (int k = 1; k <= TMainForm::kIRQChannels; ++k)
    if (element == Form->IRQJumpers[k]) return QStringLiteral("IRQ%1").arg(k + 1);
  return element->objectName();
}

QStringList TOptionsFixture::Do(const QString& action) {
  raised_.clear();
  // "type BOX two words" gives the verb "type", the name "BOX" and the rest "two words", because
  // the last section runs to the end.
  const QString verb = action.section(QLatin1Char(' '), 0, 0);
  const QString name = action.section(QLatin1Char(' '), 1, 1);
  const QString rest = action.section(QLatin1Char(' '), 2);
  QWidget* element = Element(name);
  if (verb == QLatin1String("pick")) {
    auto* box = qobject_cast<QComboBox*>(element);
    box->showPopup();
    QAbstractItemView* view = box->view();
    // Home comes first, so i counts Down presses from the first item, whatever item was current.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < rest.toInt(); ++i) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
  } else if (verb == QLatin1String("type")) {
    auto* box = qobject_cast<QComboBox*>(element);
    QWidget* edit = box ? box->lineEdit() : element;
    edit->setFocus(Qt::MouseFocusReason);
    // The selection is replaced by the typed text. With no text, Backspace deletes it and leaves
    // the edit empty.
    SelectAll(edit);
    if (rest.isEmpty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, rest);
  } else if (verb == QLatin1String("click")) {
    QTest::mouseClick(element, Qt::LeftButton);
  } else if (verb == QLatin1String("reenter")) {
    auto* panel = qobject_cast<TRadioPanel*>(element);
    QWidget* popup = panel->window();
    if (!Activate(popup)) return {};
    auto* memo = popup->findChild<QPlainTextEdit*>(QStringLiteral("StatusMemo"));
    // Clicking the status text takes the focus out of the panel before it is brought back.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    Settle();
    // Back by the keyboard: the first of the panel's controls in tab order.
    for (QWidget* w = memo->nextInFocusChain(); w != memo; w = w->nextInFocusChain()) {
      // The walk stops on returning to the memo, so a panel with no control that takes Tab focus
      // gets no click.
      if (panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
        QTest::mouseClick(w, Qt::LeftButton);
        break;
      }
    }
  } else if (verb == QLatin1String("focus")) {
    auto* box = qobject_cast<QComboBox*>(element);
    QWidget* target = box && box->lineEdit() ? box->lineEdit() : element;
    if (!Activate(target->window())) return {};
    QTest::mouseClick(target, Qt::LeftButton);
  } else if (verb == QLatin1String("wheel")) {
    // A notch with the pointer over the box's text.
    auto* box = qobject_cast<QComboBox*>(element);
    QWidget* under = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
    SendWheelNotch(box->window(), under->mapToGlobal(under->rect().center()), rest == QLatin1String("up"));
  } else if (verb == QLatin1String("key")) {
    // For "key", the name section is the key sequence, and only its first key, with its modifiers,
    // is sent to the focus widget.
    const QKeySequence key = QKeySequence::fromString(name);
    QWidget* target = QApplication::focusWidget();
    if (!target || key.isEmpty()) {
      QTest::qFail(qPrintable(QStringLiteral("no focus or no key for ") + action), __FILE__, __LINE__);
      return {};
    }
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
  } else {
    QTest::qFail(qPrintable(QStringLiteral("unknown action ") + action), __FILE__, __LINE__);
  }
  // Settles before reading the notes, so events queued by the action are counted. The returned
  // list keeps the order of first raising and drops repeats.
  Settle();
  QStringList once;
  for (const QString& n : raised_)
    if (!once.contains(n)) once.append(n);
  return once;
}

QString TOptionsFixture::State(const QString& name) const {
  QWidget* element = Element(name);
  if (!element) return QStringLiteral("(no %1)").arg(name);
  // Suffix checks come before type checks. ".entries" reads the count for the panel found by the
  // base name, which is 0 if focus never entered it.
  if (name.endsWith(QLatin1String(".entries"))) return QString::number(entries_.value(element));
  if (auto* box = qobject_cast<QComboBox*>(element))
    return name.endsWith(QLatin1String(".text")) ? box->currentText() : QString::number(box->currentIndex());
  if (auto* edit = qobject_cast<QLineEdit*>(element)) {
    if (!name.endsWith(QLatin1String(".color"))) return edit->text();
    // The edit's Base colour is compared with the window colour and then with the base panel's
    // colour; any other shade reads "other".
    const QColor c = edit->palette().color(QPalette::Base);
    if (c == ToQColor(clWindow)) return QStringLiteral("window");
    if (c == ToQColor(Form->BasePanel->Color())) return QStringLiteral("panel");
    return QStringLiteral("other");
  }
  if (auto* j = qobject_cast<TTwoJumper*>(element)) return QLatin1String(j->Closed() ? "closed" : "open");
  if (auto* j = qobject_cast<TThreeJumper*>(element)) return QLatin1String(StateName(j->JumperState()));
  if (auto* b = qobject_cast<TSpeedButton*>(element)) return QLatin1String(b->Down() ? "down" : "up");
  if (auto* c = qobject_cast<QCheckBox*>(element)) return QLatin1String(c->isChecked() ? "ticked" : "clear");
  if (auto* l = qobject_cast<QLabel*>(element)) return l->text();
  if (auto* s = qobject_cast<TBaseAddress*>(element)) return s->BaseAddressStr();
  return QStringLiteral("(unreadable %1)").arg(name);
}

QString TOptionsFixture::Mismatches(const QStringList& readings) const {
  QStringList wrong;
  for (const QString& reading : readings) {
    // The value is everything after the first '=', so it may itself contain '='. An empty result
    // means every reading matched.
    const QString name = reading.section(QLatin1Char('='), 0, 0);
    const QString expected = reading.section(QLatin1Char('='), 1);
    const QString actual = State(name);
    if (actual != expected) wrong.append(QStringLiteral("%1: %2, expected %3").arg(name, actual, expected));
  }
  return wrong.join(QLatin1Char('\n'));
}
