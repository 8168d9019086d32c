// A long random session at the whole main window and the practice card's
// window, on the practice card, as a restless user would have it: the
// pointer over and off the rings and into their popups, clicks on rings,
// jumpers, buttons, check boxes and switches (the program's and the
// practice card's: its range jumpers, address switch, calibrator steps,
// slot and connection boxes, pots), picks and typing in every combo box and
// the base-address edit, the focus moved into a field's text, on by Tab and
// back by Shift+Tab, onto a popup's own text and between windows, keys to a
// focused box or edit (through its items, into its list, editing, undoing,
// letters) and to a box's open list, the mouse wheel over a box, keys to
// whatever has the focus, menu choices, Start and Stop and the sweeps of the
// calibration loop. After every action the promises of TSessionWatch hold,
// every port touched is one the program may touch, and no error report came
// up.
//
// The session is seeded; the seed is printed. PX_SESSION_SEED=<seed>
// replays a session, PX_SESSION_ACTIONS=<n> sets its length (10,000 by
// default). File, Exit is counted, not carried out: the session is one run.
#include <QRandomGenerator>
#include <QtTest>

#include "app/usersession.h"
#include "platform/application.h"

namespace {

constexpr int kDefaultActions = 10000;

quint64 EnvironmentNumber(const char* name, quint64 otherwise) {
  bool ok = false;
  const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : otherwise;
}

QtMessageHandler gTestHandler = nullptr;

// The offscreen platform says at every popup that it cannot raise a window
// or grab the keyboard; the session's own messages must not drown in that.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  gTestHandler(type, context, message);
}

}  // namespace

class TestUserSession : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { gTestHandler = qInstallMessageHandler(QuietPlatform); }
  void cleanupTestCase() { qInstallMessageHandler(gTestHandler); }

  void aLongRandomSessionKeepsEveryPromise() {
    const quint64 seed = EnvironmentNumber("PX_SESSION_SEED", QRandomGenerator::system()->generate());
    const int actions = int(EnvironmentNumber("PX_SESSION_ACTIONS", kDefaultActions));
    qInfo("seed %llu (replay: PX_SESSION_SEED=%llu)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed));
    TSession session(seed);
    QString fault = session.Fault(false);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < actions; ++i) {
      const QString done = session.Act();
      fault = session.Fault(done == QLatin1String("sweep"));
      if (!fault.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2:\n%3").arg(seed).arg(i + 1).arg(fault)));
    }
    qInfo("%s in %.1f s", qPrintable(session.Summary()), elapsed.elapsed() / 1000.0);
  }
};

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TestUserSession test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_usersession.moc"
