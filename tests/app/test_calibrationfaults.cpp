// The card taken out while the check panel reads it, with all three
// calibration panels registered: the sweep it happens in lists "Error" from
// there on and shows the "A/D Error" label; the next one fails wholly and
// offers Retry or Cancel. Nothing is lost meanwhile: every panel's list keeps
// its eight lines, the options stay as they were, and the buttons say what
// the loop does. Retry with the card back in resumes the readings; Cancel
// stops the loop with the buttons back at Start.
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <cmath>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "app/pluggablecard.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "portio/portbackendscope.h"

namespace {

QStringList ListLines(const TListBox* list) {
  QStringList lines;
  for (int i = 0; i < list->Count(); ++i) lines << list->Line(i);
  return lines;
}

int ErrorLines(const TListBox* list) {
  int errors = 0;
  for (const QString& line : ListLines(list)) errors += line.endsWith(TMainForm::kADErrorText);
  return errors;
}

struct TBench {
  double now = 30000;
  TPortBackendScope<TPluggableCard> slot;
  QStringList boxes;
  // What the Retry box is answered with, and whether the card is put back first.
  int answer = mb::IDRETRY;
  bool putBackAtBox = false;
  TMessageBoxResponderScope responder;
  TMainForm form;
  std::vector<TListBox*> lists;
  std::vector<TButton*> buttons;

  TBench()
      : slot(std::make_unique<TSimulatedCard>([this] { return now; }, TSimulatedCard::SeededRandomSource(3))),
        responder([this](const TMessageBoxRequest& box) {
          boxes << box.caption;
          if (putBackAtBox) slot->setPresent(true);
          return answer;
        }) {
    form.TimeOfDay = [this] { return std::fmod(now += 0.01, kMillisecondsPerDay); };
    form.SetSup->OnStartButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StartCalib);
    form.SetSup->OnStopButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StopCalib);
    for (TRadioPanel* panel : {form.OffsetPanel, form.GainPanel, form.CheckPanel}) panel->OnEnter(panel);
    lists = {form.OffsetReadoutList, form.GainReadoutList, form.CheckReadoutList};
    buttons = {form.OffsetADButton, form.GainADButton, form.CheckADButton};
    form.CheckADButton->Click();
  }
  void Sweep() {
    form.SetSup->CalibTick();
    now += 100;
  }
  // Takes the card out at the first access after `channel` was selected.
  void PullAtChannel(int channel) {
    slot->BeforeAccess = [this, channel] {
      if (slot->Card().SelectedChannel() != channel) return;
      slot->setPresent(false);
      slot->BeforeAccess = nullptr;
    };
  }
  void CheckButtons(const QString& caption) {
    for (TButton* button : buttons) QCOMPARE(button->Caption(), caption);
  }
};

}  // namespace

class TestCalibrationFaults : public QObject {
  Q_OBJECT
 private slots:
  void theCardTakenOutMidSweep_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("putBack");
    QTest::newRow("Retry with the card back resumes") << int(mb::IDRETRY) << true;
    QTest::newRow("Retry without it fails again") << int(mb::IDRETRY) << false;
    QTest::newRow("Cancel stops") << int(mb::IDCANCEL) << false;
  }
  void theCardTakenOutMidSweep() {
    QFETCH(int, answer);
    QFETCH(bool, putBack);
    TBench bench;
    bench.answer = answer;
    bench.putBackAtBox = putBack;
    bench.Sweep();
    const int range = bench.form.ADBox->currentIndex();
    const QString address = bench.form.BaseBA->BaseAddressStr();
    for (TListBox* list : bench.lists) QCOMPARE(ErrorLines(list), 0);

    // Out in the middle of channel 3's reading: its channel select reaches
    // the card, the rest of the sweep finds an empty slot.
    bench.PullAtChannel(3);
    bench.Sweep();
    QVERIFY(bench.boxes.isEmpty());
    for (TListBox* list : bench.lists) {
      const QStringList lines = ListLines(list);
      QCOMPARE(lines.size(), 8);
      for (int ch = 0; ch < 8; ++ch) QCOMPARE(lines[ch].endsWith(TMainForm::kADErrorText), ch >= 3);
    }
    QVERIFY(!bench.form.CheckErrorLabel->isHidden());
    QVERIFY(bench.form.SetSup->Running());
    bench.CheckButtons(QStringLiteral("Stop"));

    // Still out: the whole sweep fails and the box offers Retry or Cancel.
    bench.Sweep();
    QCOMPARE(bench.boxes, QStringList{TSetupSupporter::kTotalFailureCaption});
    for (TListBox* list : bench.lists) QCOMPARE(ErrorLines(list), 8);
    QCOMPARE(bench.form.ADBox->currentIndex(), range);
    QCOMPARE(bench.form.BaseBA->BaseAddressStr(), address);
    QCOMPARE(bench.form.SetSup->Running(), answer == mb::IDRETRY);
    bench.CheckButtons(answer == mb::IDRETRY ? QStringLiteral("Stop") : QStringLiteral("Start"));

    if (answer != mb::IDRETRY) return;
    bench.Sweep();
    for (TListBox* list : bench.lists) {
      QCOMPARE(list->Count(), 8);
      QCOMPARE(ErrorLines(list), putBack ? 0 : 8);
    }
    QCOMPARE(bench.form.CheckErrorLabel->isHidden(), putBack);
    QCOMPARE(bench.boxes.size(), putBack ? 1 : 2);
    QVERIFY(bench.form.SetSup->Running());
    bench.CheckButtons(QStringLiteral("Stop"));
  }
};

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TestCalibrationFaults test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_calibrationfaults.moc"
