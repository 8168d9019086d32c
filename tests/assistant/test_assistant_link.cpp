// The assistant joined to the main window: its entry stands last in the
// Calibration menu, after a separator, outside the tour of the calibration
// popups; the window it opens follows the panel entered and the range, and
// takes each sweep the loop makes without one more port access.
#include <QComboBox>
#include <QMenu>
#include <QtTest>
#include <vector>

#include "SetupCtrls/highlightmenus.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "app/assistantlink.h"
#include "app/mainform.h"
#include "assistant/assistantwindow.h"
#include "platform/menu.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"
#include "supporter/testmain.h"

namespace {

constexpr std::uint16_t kBase = 0x200;

// The main window on a recording of the ports of a card at 0x200 whose
// conversions end at once and read `code`; no message box waits.
struct TLinkedForm {
  TBoxRecorder boxes;
  TPortBackendScope<TRecordingBackend> ports;
  double now = 1000;
  TMainForm form;
  TAssistantLink* link = form.findChild<TAssistantLink*>();
  explicit TLinkedForm(int code = 2048) {
    form.TimeOfDay = [this] { return now += 1; };
    ports->setSteadyValue(kBase + 2, 0x00);
    ports->setSteadyValue(kBase + 0, std::uint32_t((code & 0x0F) << 4));
    ports->setSteadyValue(kBase + 1, std::uint32_t(code >> 4));
  }
  TMenuItem* CalibrationMenu() const {
    for (int i = 0; i < form.MainMenu1->Count(); ++i)
      if (form.MainMenu1->Items(i)->Caption() == KindCaption(htCalibration)) return form.MainMenu1->Items(i);
    return nullptr;
  }
};

}  // namespace

class TestAssistantLink : public QObject {
  Q_OBJECT

  // The ports one sweep touches, with the assistant open or not.
  std::vector<TRecordedAccess> SweepAccesses(bool open) {
    TLinkedForm f;
    if (open) f.link->Open();
    f.form.OffsetPanel->OnEnter(f.form.OffsetPanel);
    f.ports->ClearAccesses();
    f.form.SetSup->CalibTick();
    if (open && f.link->Window()->Model().sweepCount() != 1) return {};
    return f.ports->Accesses();
  }

 private slots:
  void entryIsLastAfterASeparator() {
    TLinkedForm f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QTRY_VERIFY_WITH_TIMEOUT(f.CalibrationMenu() && f.CalibrationMenu()->Count() == 3, 5000);
    const QList<QAction*> actions = f.CalibrationMenu()->Submenu()->actions();
    QCOMPARE(actions.size(), 5);
    QVERIFY(actions[3]->isSeparator());
    QCOMPARE(actions[4], f.link->MenuEntry());
    QCOMPARE(actions[4]->text(), QStringLiteral("Calibration &Assistant"));
    // Next from the last popup goes round to the first, past the entry.
    const TMenuItem* last = f.CalibrationMenu()->Items(2);
    QCOMPARE(TourTarget(f.form.MainMenu1, htCalibration, last->Caption(), 1), f.CalibrationMenu()->Items(0));

    actions[4]->trigger();
    QVERIFY(f.link->Window() && f.link->Window()->isVisible());
    QCOMPARE(f.link->Window()->windowTitle(), TAssistantWindow::kTitle);
    QCOMPARE(f.link->Window()->Panel(), std::uint8_t(apNone));
  }

  void followsPanelsAndRange() {
    TLinkedForm f;
    f.form.CheckPanel->OnEnter(f.form.CheckPanel);  // entered before the window opens
    f.link->Open();
    TAssistantWindow* w = f.link->Window();
    QCOMPARE(w->Panel(), std::uint8_t(apCheck));
    QCOMPARE(w->Record().baseAddress, QStringLiteral("200"));
    QCOMPARE(w->Record().card, QStringLiteral("PX-407"));
    f.form.ADBox->setCurrentIndex(card::irPlusMinus10V);
    f.form.GainPanel->OnEnter(f.form.GainPanel);
    QCOMPARE(w->Panel(), std::uint8_t(apGain));
    QCOMPARE(w->Model().range(), card::irPlusMinus10V);
    QCOMPARE(w->Model().step(), card::csGain);
    f.form.SetSup->CalibTick();
    QCOMPARE(w->Model().sweepCount(), 1);
    // 2048 on ±10 V is far below the gain point.
    QCOMPARE(w->Model().channel(7).verdict, assistant::TVerdict::Far);
    // Another range, with the loop standing still.
    f.form.ADBox->setCurrentIndex(card::irZeroTo10V);
    QCOMPARE(w->Model().range(), card::irZeroTo10V);
    QCOMPARE(w->Model().sweepCount(), 0);
  }

  void aSweepTouchesTheSamePortsWithTheWindowOpen() {
    const std::vector<TRecordedAccess> closed = SweepAccesses(false);
    const std::vector<TRecordedAccess> open = SweepAccesses(true);
    QCOMPARE(closed.size(), std::size_t(8 * 5));
    QCOMPARE(open, closed);
  }
};

PX_TEST_MAIN(TestAssistantLink)
#include "test_assistant_link.moc"
