/*
 * These tests build TMainForm and check its title, font, client size and colour, its File and Help
 * menus, and the port probe run during construction. That probe may raise a warning box before any
 * window shows. They also check the one-shot activation handler and File > Exit. Each test first
 * installs a TBackendScope, whose reads all return one value and which records every access, and
 * usually a message-box responder that counts or captures boxes. Both must exist before TMainForm
 * is constructed, because the probe runs inside its constructor.
 */
#include <QtTest>

#include "app/mainform.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"
#include "supporter/testmain.h"

namespace {

// Every read answers one value; every access is recorded.
struct TBackendScope : TPortBackendScope<TRecordingBackend> {
  // Every port read through this scope returns `answer`.
  explicit TBackendScope(std::uint32_t answer) { Backend().setDefaultValue(answer); }
};

}  // namespace

class TestMainForm : public QObject {
  Q_OBJECT
 private slots:
  void theWindowHasItsDesignSettings() {
    // 0x20 is an answer that raises no warning, as the probe test below confirms. The other tests
    // use it so no box interrupts them.
    TBackendScope port(0x20);
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Setup"));
    QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.Client()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form.Client()->size(), QSize(823, 580));
    // Construction alone never shows the window.
    QVERIFY(!form.isVisible());
  }

  void theMenuHoldsFileAndHelpInOrder() {
    TBackendScope port(0x20);
    TMainForm form;
    TMainMenu* menu = form.findChild<TMainMenu*>(QStringLiteral("MainMenu1"));
    QVERIFY(menu);
    QCOMPARE(menu->Count(), 2);
    // Each row gives the top-level item's index, object name, caption, and its children's object
    // names in menu order.
    const struct {
      int index;
      const char* name;
      const char* caption;
      QStringList items;
    } rows[] = {
        {0, "File1", "&File", {"Exit2"}},
        {1, "Help1", "&Help", {"Howtousethisprogram1", "TechnicalSupport1"}},
    };
    for (const auto& row : rows) {
      TMenuItem* item = menu->Items(row.index);
      QCOMPARE(item->objectName(), QString::fromLatin1(row.name));
      QCOMPARE(item->Caption(), QString::fromLatin1(row.caption));
      QStringList names;
      for (int i = 0; i < item->Count(); ++i) names << item->Items(i)->objectName();
      QCOMPARE(names, row.items);
    }
    QCOMPARE(form.Exit2->Caption(), QStringLiteral("&Exit"));
    QCOMPARE(form.Howtousethisprogram1->Caption(), QStringLiteral("H&ow to use this program"));
    QCOMPARE(form.TechnicalSupport1->Caption(), QStringLiteral("&Technical Support"));
  }

  void withThePortsPresentTheProbeReadsOnceAndSaysNothing() {
    TBackendScope port(0x20);
    int boxes = 0;
    // The comma operator counts the box first, then answers OK.
    TMessageBoxResponderScope answer([&](const TMessageBoxRequest&) { return ++boxes, mb::IDOK; });
    TMainForm form;
    QCOMPARE(boxes, 0);
    // The whole probe is exactly one recorded access: a read of port 0x61 that returned 0x20.
    QCOMPARE(port->Accesses(), std::vector<TRecordedAccess>{PortRead(0x61, 0x20)});
  }

  void onlyAll16BitsOfTheNoDriverValueWarn_data() {
    QTest::addColumn<unsigned>("answer");
    QTest::addColumn<int>("boxes");
    // 0x1AA55 still warns, so bits above the low 16 are ignored. 0x55 matches only the low byte
    // and stays silent.
    QTest::newRow("no driver") << 0xAA55u << 1;
    QTest::newRow("no driver, upper bits set") << 0x1AA55u << 1;
    QTest::newRow("low byte only") << 0x55u << 0;
    QTest::newRow("open bus") << 0xFFu << 0;
  }
  void onlyAll16BitsOfTheNoDriverValueWarn() {
    QFETCH(unsigned, answer);
    QFETCH(int, boxes);
    TBackendScope port(answer);
    int shown = 0;
    TMessageBoxResponderScope respond([&](const TMessageBoxRequest&) { return ++shown, mb::IDOK; });
    TMainForm form;
    QCOMPARE(shown, boxes);
  }

  void theDriverWarningComesBeforeTheWindowWhicheverTheAnswer_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << mb::IDOK;
    QTest::newRow("Cancel") << mb::IDCANCEL;
  }
  void theDriverWarningComesBeforeTheWindowWhicheverTheAnswer() {
    QFETCH(int, answer);
    TBackendScope port(kDriverNotLoaded);
    QList<TMessageBoxRequest> shown;
    // The responder samples window visibility at the moment the box is requested, when the form
    // does not yet exist as a shown window.
    bool anyWindowVisible = true;
    TMessageBoxResponderScope respond([&](const TMessageBoxRequest& r) {
      shown.append(r);
      anyWindowVisible = false;
      for (QWidget* w : QApplication::topLevelWidgets()) anyWindowVisible |= w->isVisible();
      return answer;
    });
    TMainForm form;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(
        shown[0].text,
        QStringLiteral("DIVEDAVA.VUD not detected. Please copy DIVEDAVA.VUD into [NT]/system32/drivers and "
                       "re-run this setup program."));
    QCOMPARE(shown[0].caption, QStringLiteral("Warning"));
    QCOMPARE(shown[0].flags, mb::MB_OKCANCEL);  // OK and Cancel, no icon
    // The box has no owner, since no form window is available at that point.
    QVERIFY(shown[0].owner == nullptr);
    QVERIFY(!anyWindowVisible);
    // Whichever button was answered, construction finishes and the form can still be shown.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }

  void theActivationHandlerClearsItselfAtItsFirstRun() {
    TBackendScope port(0x20);
    TMainForm form;
    // The handler is set during construction and must clear itself after the first activation, so
    // it runs only once.
    QVERIFY(bool(form.OnActivate));
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.OnActivate);
  }

  void fileExitClosesTheWindow() {
    TBackendScope port(0x20);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Triggering the Exit action hides the form.
    form.Exit2->trigger();
    QVERIFY(!form.isVisible());
  }
};

PX_TEST_MAIN(TestMainForm)

#include "test_mainform.moc"
