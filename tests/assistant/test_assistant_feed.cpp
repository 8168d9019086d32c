// The calibration sweeps handed on to the assistant: the codes of each
// sweep of the reading loop, its range and panel, and the entry of each
// calibration panel; taken from the loop's own readings, so the ports see
// exactly the same accesses with a listener as without one.
#include <QComboBox>
#include <QtTest>
#include <vector>

#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "platform/button.h"
#include "platform/listbox.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"
#include "supporter/testmain.h"

namespace {

constexpr std::uint16_t kBase = 0x200;

// The main window on a recording of the ports of a card at 0x200, with a
// clock that moves on a millisecond at every look; no message box waits.
struct TFedForm {
  TBoxRecorder boxes;
  TPortBackendScope<TRecordingBackend> ports;
  double now = 1000;
  TMainForm form;
  TFedForm() {
    form.TimeOfDay = [this] { return now += 1; };
  }

  // One sweep whose channels read these codes; a channel without a code
  // stays busy and times out.
  void ScriptSweep(const std::vector<std::optional<int>>& codes) {
    for (const std::optional<int>& code : codes) {
      if (!code) {
        // Busy until the wait is over: the clock passes it at the second look.
        ports->ScriptReads(kBase + 2, {0x80, 0x80});
        continue;
      }
      ports->ScriptReads(kBase + 2, {0x80, 0x00});
      ports->ScriptReads(kBase + 0, {std::uint32_t((*code & 0x0F) << 4)});
      ports->ScriptReads(kBase + 1, {std::uint32_t(*code >> 4)});
    }
  }
  QStringList Lines(const TListBox* list) const {
    QStringList lines;
    for (int i = 0; i < list->Count(); ++i) lines << list->Line(i);
    return lines;
  }
};

const std::vector<std::optional<int>> kSweep = {0, 1, 4095, 2048, std::nullopt, 7, 4094, 1};

struct TSweepSeen {
  TMainForm::TSweepCodes codes;
  card::TInputRange range;
  int panel;
};

}  // namespace

class TestAssistantFeed : public QObject {
  Q_OBJECT

  // The port accesses and the list of one sweep, with or without a listener.
  std::pair<std::vector<TRecordedAccess>, QStringList> RecordSweep(bool listening) {
    TFedForm f;
    std::vector<TSweepSeen> seen;
    if (listening)
      f.form.OnCalibSweep = [&](QObject*, const TMainForm::TSweepCodes& codes, card::TInputRange range,
                                std::uint8_t panel) {
        seen.push_back({codes, range, panel});
      };
    f.form.OffsetPanel->OnEnter(f.form.OffsetPanel);
    f.ScriptSweep(kSweep);
    f.ports->ClearAccesses();
    f.form.SetSup->CalibTick();
    if (listening != (seen.size() == 1)) return {};
    return {f.ports->Accesses(), f.Lines(f.form.OffsetReadoutList)};
  }

 private slots:
  void aListenerChangesNoPortAccessAndNoLine() {
    const auto without = RecordSweep(false);
    const auto with = RecordSweep(true);
    QVERIFY(!without.first.empty());
    QCOMPARE(with.first, without.first);
    QCOMPARE(with.second, without.second);
    QCOMPARE(without.second.size(), 8);
    QCOMPARE(without.second[4], QStringLiteral("Channel 4\tError"));
    QCOMPARE(without.second[2], QStringLiteral("Channel 2\t4.998"));
  }

  // After the last channel, once a sweep: what the loop read, the range
  // the codes were converted for and the calibration panel entered last.
  void aSweepHandsOnItsCodes() {
    TFedForm f;
    std::vector<TSweepSeen> seen;
    int channelsListed = 0;
    f.form.OnCalibSweep = [&](QObject* sender, const TMainForm::TSweepCodes& codes, card::TInputRange range,
                              std::uint8_t panel) {
      QCOMPARE(sender, &f.form);
      channelsListed = f.Lines(f.form.GainReadoutList).filter(QStringLiteral("Channel")).size();
      seen.push_back({codes, range, panel});
    };
    f.form.OffsetPanel->OnEnter(f.form.OffsetPanel);
    f.form.GainPanel->OnEnter(f.form.GainPanel);
    f.form.ADBox->setCurrentIndex(1);
    f.ScriptSweep(kSweep);
    f.form.SetSup->CalibTick();
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(std::vector<std::optional<int>>(seen[0].codes.begin(), seen[0].codes.end()), kSweep);
    QCOMPARE(seen[0].range, card::irPlusMinus10V);
    QCOMPARE(seen[0].panel, int(TMainForm::cpGain));
    // Raised before the last channel's line is written.
    QCOMPARE(channelsListed, 7);

    // A failed reading of the next sweep is no leftover of this one.
    std::vector<std::optional<int>> next(8, std::nullopt);
    next[7] = 9;
    f.ScriptSweep(next);
    f.form.SetSup->CalibTick();
    QVERIFY(f.boxes.Boxes.empty());
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(std::vector<std::optional<int>>(seen[1].codes.begin(), seen[1].codes.end()), next);
  }

  void eachPanelEntryIsHandedOn_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("panelId");
    QTest::newRow("offset") << "OffsetPanel" << int(TMainForm::cpOffset);
    QTest::newRow("gain") << "GainPanel" << int(TMainForm::cpGain);
    QTest::newRow("check") << "CheckPanel" << int(TMainForm::cpCheck);
  }
  void eachPanelEntryIsHandedOn() {
    QFETCH(QString, panel);
    QFETCH(int, panelId);
    TFedForm f;
    std::vector<int> entered;
    f.form.OnCalibPanelEnter = [&](QObject*, std::uint8_t id) {
      // Registered first, with its texts for the range.
      QCOMPARE(f.form.SetSup->Panels().size(), std::size_t(1));
      entered.push_back(id);
    };
    TRadioPanel* p = f.form.findChild<TRadioPanel*>(panel);
    p->OnEnter(p);
    p->OnEnter(p);
    QCOMPARE(entered, std::vector<int>(2, panelId));
  }

  // A panel whose popup is shown again is not entered anew; the focus
  // coming back into it still tells which panel the user works in.
  void theFocusBackInAnotherPanelIsHandedOn() {
    TFedForm f;
    std::vector<int> entered;
    f.form.OnCalibPanelEnter = [&](QObject*, std::uint8_t id) { entered.push_back(id); };
    f.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.form.OffsetPanel->show();
    f.form.GainPanel->show();
    f.form.OffsetADButton->setFocus();
    f.form.GainADButton->setFocus();
    f.form.GainReadoutList->setFocus();  // within the same panel: nothing new
    f.form.OffsetADButton->setFocus();
    const std::vector<int> expected = {TMainForm::cpOffset, TMainForm::cpGain, TMainForm::cpOffset};
    QCOMPARE(entered, expected);
  }
};

PX_TEST_MAIN(TestAssistantFeed)
#include "test_assistant_feed.moc"
