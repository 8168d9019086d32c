// Which window-system platform the program picks from the environment, and
// what it sets up before the application object exists.
#include <QtTest>

#include "platform/platformchoice.h"

// ChoosePlatform is checked as a pure function of four environment values, then
// ApplyDisplayEnvironment against the real process environment.
class TestPlatformChoice : public QObject {
  Q_OBJECT
 private slots:
  // The columns are the values of WAYLAND_DISPLAY, XDG_SESSION_TYPE, QT_QPA_PLATFORM and DISPLAY,
  // then the platform that must be set (empty for none) and whether a notice comes back.
  void choosesFromTheEnvironment_data() {
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("notice");
    // Wayland with XWayland: the program places its own windows on X.
    QTest::newRow("wayland socket, XWayland") << QByteArray("wayland-0") << QByteArray() << QByteArray()
                                              << QByteArray(":0") << QByteArray("xcb") << false;
    QTest::newRow("wayland session, XWayland") << QByteArray() << QByteArray("wayland") << QByteArray()
                                               << QByteArray(":1") << QByteArray("xcb") << false;
    QTest::newRow("both, XWayland") << QByteArray("wayland-1") << QByteArray("wayland") << QByteArray()
                                    << QByteArray(":0") << QByteArray("xcb") << false;
    // The session type is compared without regard to case.
    QTest::newRow("session in capitals") << QByteArray() << QByteArray("Wayland") << QByteArray()
                                         << QByteArray(":0") << QByteArray("xcb") << false;
    // A Wayland socket alone counts as Wayland even when the session says x11, and DISPLAY is set,
    // so xcb is chosen.
    QTest::newRow("x11 session named, wayland socket")
        << QByteArray("wayland-0") << QByteArray("x11") << QByteArray() << QByteArray(":0")
        << QByteArray("xcb") << false;
    // Wayland without XWayland: Qt's own choice, and a word that the
    // compositor places the windows.
    QTest::newRow("wayland socket only")
        << QByteArray("wayland-0") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << true;
    // Without DISPLAY there is no X server to use, so no platform is forced and a notice is given.
    QTest::newRow("wayland session only")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray() << QByteArray() << true;
    // The user's own platform always stands, and nothing is said.
    QTest::newRow("user chose wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                        << QByteArray("wayland") << QByteArray(":0") << QByteArray() << false;
    QTest::newRow("user chose wayland, no XWayland")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("wayland") << QByteArray()
        << QByteArray() << false;
    // Any platform the user has set is kept, whatever else the environment says.
    QTest::newRow("user chose offscreen")
        << QByteArray("wayland-0") << QByteArray() << QByteArray("offscreen") << QByteArray(":0")
        << QByteArray() << false;
    // An empty QT_QPA_PLATFORM is no choice.
    QTest::newRow("empty platform") << QByteArray("wayland-0") << QByteArray() << QByteArray("")
                                    << QByteArray(":0") << QByteArray("xcb") << false;
    // Not Wayland: nothing to change.
    QTest::newRow("x11 session") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0")
                                 << QByteArray() << false;
    // A display with no sign of Wayland leaves everything as it is.
    QTest::newRow("X display only") << QByteArray() << QByteArray() << QByteArray() << QByteArray(":99")
                                    << QByteArray() << false;
    QTest::newRow("tty session") << QByteArray() << QByteArray("tty") << QByteArray() << QByteArray()
                                 << QByteArray() << false;
    // An empty environment gives no choice and no notice.
    QTest::newRow("nothing at all") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                    << QByteArray() << false;
  }

  void choosesFromTheEnvironment() {
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    QFETCH(bool, notice);
    // The four values are passed in column order.
    const TPlatformChoice choice = ChoosePlatform({wayland, session, platform, display});
    QCOMPARE(choice.Platform, chosen);
    // A notice appears exactly when the row expects one.
    QCOMPARE(!choice.Notice.isEmpty(), notice);
    if (notice) {
      QVERIFY(choice.Notice.contains(QStringLiteral("compositor")));
      QVERIFY(choice.Notice.contains(QStringLiteral("popups")));
      // The notice must be a single line.
      QVERIFY(!choice.Notice.contains(QLatin1Char('\n')));
    }
  }

  // Applied to the process: the platform only when chosen, and always the
  // drawing at 96 dpi.
  void appliesTheChoiceToTheProcess() {
    // Saved so the process environment can be put back; isNull tells an unset variable from an
    // empty one.
    const QByteArray saved[] = {qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
                                qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")};
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    qunsetenv("QT_QPA_PLATFORM");
    // Wayland plus DISPLAY sets QT_QPA_PLATFORM to xcb with no notice, and high-DPI scaling is set
    // to "0".
    QVERIFY(ApplyDisplayEnvironment().isEmpty());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
    QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));

    // A platform the user set stays as it is.
    qputenv("QT_QPA_PLATFORM", "wayland");
    QVERIFY(ApplyDisplayEnvironment().isEmpty());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));

    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    // Without DISPLAY a notice comes back and QT_QPA_PLATFORM stays unset.
    QVERIFY(!ApplyDisplayEnvironment().isEmpty());
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    const char* names[] = {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "DISPLAY"};
    for (int i = 0; i < 4; ++i) {
      // Variables unset at the start are unset again, and the others get their saved values.
      if (saved[i].isNull())
        qunsetenv(names[i]);
      else
        qputenv(names[i], saved[i]);
    }
  }
};

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_platformchoice.moc"
