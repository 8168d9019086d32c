/*
 * Tests of the application layer. They check that an exception thrown in an event handler becomes
 * one stop-icon message box while the program keeps running, and that the idle handler runs when
 * the queue is empty. They check that TTimerWindow ticks until killed and is refused without a
 * running thread, that SendMessage delivers a program message synchronously, and that MessageBox
 * builds its buttons from the flags. Boxes are answered either by a TMessageBoxResponderScope
 * callback or by PressWhenShown, which clicks the real modal box. main creates the single
 * TApplication first, so every test shares that instance and its application name.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <stdexcept>

#include "SetupCtrls/boardimage.h"
#include "platform/application.h"
#include "platform/messagebox.h"
#include "platform/timerwindow.h"
#include "platform/usermessage.h"

namespace {

// Throws from its event handler, as a component's handler might.
class TThrower : public QObject {
 public:
  // Throws only for QEvent::User, so the exception comes from inside event delivery; every other
  // event goes on to QObject.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Bad value for the base address");
    return QObject::event(e);
  }
};

// Records the parameters of WM_OPENFIRSTPOPUP and answers 42 through Result, so a test can tell
// that SendMessage's return value came from this handler.
class TReceiver : public QObject {
 public:
  int seen = 0;
  qintptr w = -1, l = -1;
  bool event(QEvent* e) override {
    // Other event types fall through to QObject, so the receiver otherwise behaves as a plain
    // object.
    if (e->type() != QEvent::Type(WM_OPENFIRSTPOPUP)) return QObject::event(e);
    auto* m = static_cast<TMessageEvent*>(e);
    ++seen;
    w = m->WParam;
    l = m->LParam;
    m->Result = 42;
    return true;
  }
};

// Presses a button of the next modal message box once it is shown.
void PressWhenShown(QMessageBox::StandardButton which, QStringList* buttons, QString* defaultButton) {
  // MessageBox blocks its caller, so the press must be scheduled first; a zero-delay timer fires
  // once the modal box's own loop runs, and the box is then the active modal widget.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    // Ampersands mark mnemonic letters and are removed, so "&OK" compares as "OK".
    for (QAbstractButton* b : box->buttons()) buttons->append(b->text().remove(QLatin1Char('&')));
    if (box->defaultButton()) *defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
    box->button(which)->click();
  });
}

}  // namespace

class TestApplication : public QObject {
  Q_OBJECT
 private slots:
  void anExceptionInAHandlerIsReportedAndTheProgramGoesOn() {
    QList<TMessageBoxRequest> shown;
    // While this scope lives, every box request goes to the callback instead of a window, so
    // nothing blocks the test.
    TMessageBoxResponderScope answer([&](const TMessageBoxRequest& r) {
      shown.append(r);
      return mb::IDOK;
    });
    TThrower thrower;
    QEvent e(QEvent::User);
    // The throw must not come back out of sendEvent; the test goes on and expects exactly one
    // report.
    QCoreApplication::sendEvent(&thrower, &e);
    QCOMPARE(shown.size(), 1);
    // The report adds a full stop: the thrown "Bad value for the base address" is shown ending in
    // "address.".
    QCOMPARE(shown[0].text, QStringLiteral("Bad value for the base address."));
    QCOMPARE(shown[0].caption, QCoreApplication::applicationName());
    QCOMPARE(shown[0].flags, mb::MB_OK | mb::MB_ICONSTOP);
    // Posted events go through the same report.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    // processEvents delivers the posted event; its throw must give a second box through the same
    // path.
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 2);
  }

  void theIdleEventIsRaisedWhenTheQueueIsEmpty() {
    int calls = 0;
    QEventLoop loop;
    // The handler quits the loop it runs in, so exec returns after exactly one idle call.
    TApplication::Instance()->OnIdle = [&](QObject* sender) {
      QCOMPARE(sender, TApplication::Instance());
      ++calls;
      TApplication::Instance()->OnIdle = nullptr;  // a handler may clear itself
      loop.quit();
    };
    loop.exec();
    QCOMPARE(calls, 1);
    QVERIFY(!TApplication::Instance()->OnIdle);
  }

  void theTimerTicksUntilKilled() {
    TTimerWindow timer;
    int ticks = 0;
    QEventLoop loop;
    timer.OnTimer = [&](QObject* sender) {
      QCOMPARE(sender, &timer);
      // The timer is killed on the second tick before the loop quits, so the count stops at 2 and
      // Active turns false.
      if (++ticks == 2) {
        timer.KillTimer();
        loop.quit();
      }
    };
    // A 1 ms interval; SetTimer answers whether a timer was started.
    QVERIFY(timer.SetTimer(1));
    QVERIFY(timer.Active());
    loop.exec();
    QCOMPARE(ticks, 2);
    QVERIFY(!timer.Active());
  }

  void aTimerOutsideARunningThreadIsRefused() {
    // A thread that was never started runs no event loop, so a timer owned by an object living
    // there can never fire and SetTimer must answer false.
    QThread neverStarted;
    TTimerWindow timer;
    timer.moveToThread(&neverStarted);
    // Starting a timer for another thread makes Qt print a warning; ignoring any text keeps that
    // expected warning from failing the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QVERIFY(!timer.SetTimer(100));
    QVERIFY(!timer.Active());
    // Brings the timer back to the test's thread before it is destroyed at the end of the scope.
    timer.moveToThread(QThread::currentThread());
  }

  void theProgramMessageArrivesSynchronouslyWithItsParameters() {
    TReceiver r;
    // The handler runs before SendMessage returns, so its Result of 42 is the return value and
    // seen is already 1.
    QCOMPARE(SendMessage(&r, WM_OPENFIRSTPOPUP, 0, 0), qintptr(42));
    QCOMPARE(r.seen, 1);
    QCOMPARE(r.w, qintptr(0));
    QCOMPARE(r.l, qintptr(0));
    // Pins the numeric value of WM_OPENFIRSTPOPUP.
    QCOMPARE(WM_OPENFIRSTPOPUP, 0x04A2);
    // With no receiver nothing is delivered and the answer is 0.
    QCOMPARE(SendMessage(nullptr, WM_OPENFIRSTPOPUP), qintptr(0));
  }

  void aResponderAnswersInPlaceOfTheUser() {
    TMessageBoxRequest seen;
    {
      TMessageBoxResponderScope answer([&](const TMessageBoxRequest& r) {
        seen = r;
        return mb::IDRETRY;
      });
      // The responder gets the flags unchanged, and its answer becomes MessageBox's result.
      QCOMPARE(MessageBox(nullptr, QStringLiteral("All failed"), QStringLiteral("A/D"), 0x50135),
               mb::IDRETRY);
    }
    QCOMPARE(seen.flags, 0x50135u);
    QCOMPARE(seen.caption, QStringLiteral("A/D"));
  }

  void messageBoxButtonsFollowTheFlags_data() {
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<int>("press");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("answer");
    // Each row gives the flags, the button to press, the expected button texts, the default
    // button's text and the value MessageBox must return.
    QTest::newRow("ok") << mb::MB_OK << int(QMessageBox::Ok) << QStringList{"OK"} << "OK" << mb::IDOK;
    QTest::newRow("ok cancel, cancel")
        << mb::MB_OKCANCEL << int(QMessageBox::Cancel) << QStringList{"OK", "Cancel"} << "OK" << mb::IDCANCEL;
    // This flag value must give Retry and Cancel, with Cancel as the default.
    QTest::newRow("retry cancel, second default")
        << 0x50135u << int(QMessageBox::Retry) << QStringList{"Retry", "Cancel"} << "Cancel" << mb::IDRETRY;
    QTest::newRow("yes no") << mb::MB_YESNO << int(QMessageBox::No) << QStringList{"Yes", "No"} << "Yes"
                            << mb::IDNO;
  }
  void messageBoxButtonsFollowTheFlags() {
    QFETCH(unsigned, flags);
    QFETCH(int, press);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(int, answer);
    QStringList shownButtons;
    QString shownDefault;
    // The press is scheduled before the blocking call; it reports back through the two pointers to
    // locals that outlive the box.
    PressWhenShown(QMessageBox::StandardButton(press), &shownButtons, &shownDefault);
    QCOMPARE(MessageBox(nullptr, QStringLiteral("text"), QStringLiteral("caption"), flags), answer);
    // Only the set of buttons is compared, because the style decides their order.
    shownButtons.sort();
    buttons.sort();
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownDefault, defaultButton);
  }
};

int main(int argc, char** argv) {
  // The tests reach this object through TApplication::Instance, and the error box caption uses the
  // name set here.
  TApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Settings"));
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
