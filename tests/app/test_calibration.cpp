// The main window's calibration procedures: the instructions per A/D range,
// the calibration panels' entry, and the readings the supporter's loop asks
// for, against a recording of the ports and against the simulated card.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "card/inputrange.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"
#include "portio/simulatedcard.h"
#include "supporter/testmain.h"

namespace {

// The ports of a card at 0x200 and a clock that moves on a quarter
// millisecond at every reading.
struct TRecordedForm {
  // Members are built in declaration order, so the backend scope is installed before the form is
  // constructed, and the form's construction already goes to the recording.
  TPortBackendScope<TRecordingBackend> ports;
  double now = 1000;
  TMainForm form;
  TRecordedForm() {
    // This runs after the form's construction, so it drops the accesses made while building the
    // form. Accesses() then holds only what a test's own reads do.
    ports->ClearAccesses();
    // Each call moves the clock on by 0.25 and returns the new value. The first reading sees
    // 1000.25 and the next sees 1000.5.
    form.TimeOfDay = [this] { return now += 0.25; };
  }
  // Queues a 12-bit code as one reading. The status port reads 0x00, the low port holds the code's
  // low nibble in its upper four bits, and the high port holds code >> 4. For example, 0xABC gives
  // 0x200 = 0xC0 and 0x201 = 0xAB.
  void ScriptCode(int code) {
    ports->ScriptReads(0x202, {0x00});
    ports->ScriptReads(0x200, {std::uint32_t((code & 0x0F) << 4)});
    ports->ScriptReads(0x201, {std::uint32_t(code >> 4)});
  }
  // One reading as the supporter's loop asks for it.
  QString Read(std::uint8_t channel, bool& itsAllBad) {
    // The supporter is passed as the sender. The handler reports failure through itsAllBad, which
    // is a reference.
    return form.SetSup->OnGetCalibString(form.SetSup, channel, itsAllBad);
  }
};

// QVERIFY returns from this helper on a null handler, so the test records the failure and goes on
// without entering the panel.
void Enter(TRadioPanel* panel) {
  QVERIFY(panel->OnEnter);
  panel->OnEnter(panel);
}

// The lines are joined with '\n' and no trailing newline, so an empty string becomes a blank line.
QString Lines(std::initializer_list<QString> lines) {
  return QStringList(lines).join(QLatin1Char('\n'));
}

// Copies the list box's rows in order so they can be compared as one QStringList.
QStringList ListLines(const TListBox* list) {
  QStringList lines;
  for (int i = 0; i < list->Count(); ++i) lines << list->Line(i);
  return lines;
}

}  // namespace

class TestCalibration : public QObject {
  Q_OBJECT
 private slots:
  // One row per index of the A/D range box, with the texts each range must produce. Only the "0 to
  // 10 V" row expects the RP2 picture hidden.
  void eachRangeHasItsInstructionsAndPot_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("offsetCalibrator");
    QTest::addColumn<QString>("offsetPot");
    QTest::addColumn<QString>("offsetReadings");
    QTest::addColumn<QString>("gainCalibrator");
    QTest::addColumn<QString>("gainReadings");
    QTest::addColumn<bool>("rp2Shown");
    QTest::newRow("±5 V") << 0 << "-4.9988"
                          << "2"
                          << "-5.000V and -4.997V."
                          << "+4.9963"
                          << "+4.995V and +4.997V." << true;
    QTest::newRow("±10 V") << 1 << "-9.9976"
                           << "2"
                           << "-10.000V and -9.995V."
                           << "+9.9927"
                           << "+9.990V and +9.995V." << true;
    QTest::newRow("0 to 10 V") << 2 << "+0.0012"
                               << "3"
                               << "0.000V and +0.002V."
                               << "+9.9963"
                               << "+9.995V and +9.997V." << false;
  }
  void eachRangeHasItsInstructionsAndPot() {
    QFETCH(int, range);
    QFETCH(QString, offsetCalibrator);
    QFETCH(QString, offsetPot);
    QFETCH(QString, offsetReadings);
    QFETCH(QString, gainCalibrator);
    QFETCH(QString, gainReadings);
    QFETCH(bool, rp2Shown);
    TRecordedForm f;
    f.form.ADBox->setCurrentIndex(range);
    // The memos are cleared before each entry, so every one of the three panels must write both
    // instruction texts itself for the comparisons to pass.
    for (TRadioPanel* panel : {f.form.OffsetPanel, f.form.GainPanel, f.form.CheckPanel}) {
      f.form.CalibOffsetMemo->clear();
      f.form.CalibGainMemo->clear();
      Enter(panel);
      const QString head = QStringLiteral("COMPLETE SETUP BEFORE CALIBRATION.");
      QCOMPARE(f.form.CalibOffsetMemo->toPlainText(),
               Lines({head, "", "Set the calibrator to " + offsetCalibrator + "V.", "",
                      "Adjust the 15 turn pot marked \"RP" + offsetPot +
                          "\" until the value displayed flickers between " + offsetReadings}));
      QCOMPARE(f.form.CalibGainMemo->toPlainText(),
               Lines({head, "",
                      "Offset calibration must be completed before gain calibration in order for gain "
                      "calibration to be accurate.",
                      "", "Set the calibrator to " + gainCalibrator + "V.", "",
                      "Adjust the 15 turn pot marked \"RP1\" until the value displayed flickers between " +
                          gainReadings}));
      // Both texts are shown from their first line.
      QCOMPARE(f.form.CalibOffsetMemo->textCursor().position(), 0);
      QCOMPARE(f.form.CalibGainMemo->textCursor().position(), 0);
      // Whether RP2 shows depends only on the range; RP1 and RP3 show for every range.
      QCOMPARE(!f.form.Pot2Image->isHidden(), rp2Shown);
      QVERIFY(!f.form.Pot3Image->isHidden());
      QVERIFY(!f.form.Pot1Image->isHidden());
    }
    // The check memo is not cleared in the loop, so it is compared once, after all three entries.
    QCOMPARE(f.form.CalibCheckMemo->toPlainText(), Lines({"COMPLETE SETUP BEFORE ", "CALIBRATION.", "",
                                                          "Dial the calibrator and check the ", "results."}));
  }

  void withNoRangeChosenTheOffsetPanelChoosesFiveVolts() {
    TRecordedForm f;
    // No range is chosen when the form is constructed.
    QCOMPARE(f.form.ADBox->currentIndex(), -1);
    Enter(f.form.OffsetPanel);
    QCOMPARE(f.form.ADBox->currentText(), QStringLiteral("±5 Volts"));
    QVERIFY(
        f.form.CalibOffsetMemo->toPlainText().contains(QStringLiteral("Set the calibrator to -4.9988V.")));
    QVERIFY(!f.form.Pot2Image->isHidden());
  }

  // Each row gives the panel's object name, the PanelId it must register under, and the object
  // names of the list, button and error label it must hand to the supporter.
  void eachPanelRegistersItsOwnControls_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("panelId");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::newRow("offset") << "OffsetPanel" << 0 << "OffsetReadoutList"
                            << "OffsetADButton"
                            << "OffsetErrorLabel";
    QTest::newRow("gain") << "GainPanel" << 1 << "GainReadoutList"
                          << "GainADButton"
                          << "GainErrorLabel";
    QTest::newRow("check") << "CheckPanel" << 2 << "CheckReadoutList"
                           << "CheckADButton"
                           << "CheckErrorLabel";
  }
  void eachPanelRegistersItsOwnControls() {
    QFETCH(QString, panel);
    QFETCH(int, panelId);
    QFETCH(QString, list);
    QFETCH(QString, button);
    QFETCH(QString, label);
    TRecordedForm f;
    Enter(f.form.findChild<TRadioPanel*>(panel));
    // A single entry registers exactly one panel record.
    QCOMPARE(f.form.SetSup->Panels().size(), std::size_t(1));
    const TCalibPanel& record = f.form.SetSup->Panels().front();
    QCOMPARE(int(record.PanelId), panelId);
    QCOMPARE(record.ListBox->objectName(), list);
    QCOMPARE(record.Button->objectName(), button);
    QCOMPARE(record.ErrorLabel->objectName(), label);
    // After registration the panel's list holds seven lines.
    QCOMPARE(record.ListBox->Count(), 7);
  }

  void enteringTheCheckPanelFirstReadsAtTheSwitchAddress() {
    TRecordedForm f;
    // The base address stays 0 until a panel is entered, and the entry reads it from the address
    // control.
    QCOMPARE(f.form.CurrentBaseAddress, 0);
    Enter(f.form.CheckPanel);
    QCOMPARE(f.form.CurrentBaseAddress, 0x200);
    f.ScriptCode(0xABC);
    bool bad = true;
    f.Read(6, bad);
    QVERIFY(!bad);
    // One reading writes the channel to 0x202 and 0 to 0x201, then reads the status, low and high
    // ports in that order. The values read are the ones ScriptCode(0xABC) queued.
    const std::vector<TRecordedAccess> expected = {PortWrite(0x202, 6), PortWrite(0x201, 0),
                                                   PortRead(0x202, 0x00), PortRead(0x200, 0xC0),
                                                   PortRead(0x201, 0xAB)};
    QCOMPARE(f.ports->Accesses(), expected);

    // A new address reaches the readings at the next entry.
    f.form.BaseBA->setBaseAddressStr(QStringLiteral("3F8"));
    Enter(f.form.GainPanel);
    QCOMPARE(f.form.CurrentBaseAddress, 0x3F8);
  }

  void aCodeReadsAsVoltsOfTheRangeChosenAtTheRead_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Expected texts per range (rows) and code (columns), matching the order of codes below. For
    // example, code 2048 reads 0.000 in ±5 V and 5.000 in 0 to 10 V.
    const char* texts[3][5] = {
        {"-5.000", "-4.998", "0.000", "4.995", "4.998"},
        {"-10.000", "-9.995", "0.000", "9.990", "9.995"},
        {"0.000", "0.002", "5.000", "9.995", "9.998"},
    };
    const int codes[5] = {0, 1, 2048, 4094, 4095};
    const char* ranges[3] = {"±5 V", "±10 V", "0 to 10 V"};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c)
        QTest::addRow("%s, code %d", ranges[r], codes[c])
            << r << codes[c] << QString::fromLatin1(texts[r][c]);
  }
  void aCodeReadsAsVoltsOfTheRangeChosenAtTheRead() {
    QFETCH(int, range);
    QFETCH(int, code);
    QFETCH(QString, text);
    TRecordedForm f;
    Enter(f.form.OffsetPanel);             // ±5 V texts
    // The read must use the range current at the read, not the one set when the panel was entered.
    f.form.ADBox->setCurrentIndex(range);  // changed afterwards, as a jumper click does
    f.ScriptCode(code);
    bool bad = true;
    QCOMPARE(f.Read(0, bad), text);
    QVERIFY(!bad);
    QVERIFY(f.form.OffsetErrorLabel->isHidden());
  }

  // Each row is one way the steady port values make a reading fail, as its name says. The same
  // data value is held on both data ports.
  void aFailedReadingShowsTheErrorLabels_data() {
    QTest::addColumn<unsigned>("status");
    QTest::addColumn<unsigned>("data");
    QTest::newRow("conversion never ends") << 0x80u << 0x00u;
    QTest::newRow("no port access") << 0xAA55u << 0xAA55u;
    QTest::newRow("data wider than a byte") << 0x00u << 0x1FFu;
  }
  void aFailedReadingShowsTheErrorLabels() {
    QFETCH(unsigned, status);
    QFETCH(unsigned, data);
    TRecordedForm f;
    Enter(f.form.OffsetPanel);
    // Only the offset and check panels are registered, so only their error labels are expected to
    // show.
    Enter(f.form.CheckPanel);
    f.ports->setSteadyValue(0x202, status);
    f.ports->setSteadyValue(0x200, data);
    f.ports->setSteadyValue(0x201, data);
    bool bad = true;
    QCOMPARE(f.Read(1, bad), QStringLiteral("Error"));
    QVERIFY(bad);
    QVERIFY(!f.form.OffsetErrorLabel->isHidden());
    QVERIFY(!f.form.CheckErrorLabel->isHidden());
    QVERIFY(f.form.GainErrorLabel->isHidden());  // not registered
    QCOMPARE(f.form.OffsetErrorLabel->text(), QStringLiteral("A/D Error"));
    // A good reading leaves the flag false whatever comes after it.
    f.ports->setSteadyValue(0x202, 0x00);
    f.ports->setSteadyValue(0x200, 0x00);
    f.ports->setSteadyValue(0x201, 0x80);
    QCOMPARE(f.Read(2, bad), QStringLiteral("0.000"));
    // `bad` was true from the failed read, so the handler must assign the flag on every read, not
    // only set it.
    QVERIFY(!bad);
  }

  void aCommaLocaleReadsWithAComma() {
    // The current default locale is kept so the change below does not leak into later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
      TRecordedForm f;
      Enter(f.form.OffsetPanel);
      f.ScriptCode(1);
      bool bad = true;
      // Code 1 in ±5 V reads -4.998, as in the table above, with the locale's decimal comma.
      QCOMPARE(f.Read(0, bad), QStringLiteral("-4,998"));
      // The instructions are the card's own texts, not numbers of the locale.
      QVERIFY(f.form.CalibOffsetMemo->toPlainText().contains(QStringLiteral("-4.9988V.")));
    }
    QLocale::setDefault(previous);
  }

  // The supporter's loop through the handler against the simulated card,
  // whose clock is the handler's clock.
  void aSweepListsEveryChannelOfTheSimulatedCard() {
    // The card's clock reads `now`, and the form's TimeOfDay advances that same variable by 0.01
    // per call, so the card sees time pass as the handler reads.
    double now = 5000;
    auto card =
        std::make_unique<TSimulatedCard>([&now] { return now; }, TSimulatedCard::SeededRandomSource(1));
    for (int ch = 0; ch < card::kChannelCount; ++ch) card->setInputVoltage(ch, kDemoInputVoltages[ch]);
    // With no noise, each channel converts to its ideal code, so the expected lines can be
    // computed exactly.
    card->setNoiseAmplitude(0);
    TPortBackendScope<TSimulatedCard> ports(std::move(card));
    TMainForm form;
    form.TimeOfDay = [&now] { return now += 0.01; };
    Enter(form.CheckPanel);
    // The start and stop handlers are bound before StartCalib so the supporter's buttons can call
    // them.
    form.SetSup->OnStartButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StartCalib);
    form.SetSup->OnStopButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StopCalib);
    form.SetSup->StartCalib(nullptr);
    // One tick is one sweep over every channel.
    form.SetSup->CalibTick();
    form.SetSup->StopCalib(nullptr);
    QStringList expected;
    for (int ch = 0; ch < card::kChannelCount; ++ch) {
      // The expected texts use the ±5 V range, the range the form reads in when none was chosen.
      const int code = card::IdealCode(card::irPlusMinus5V, kDemoInputVoltages[ch]);
      expected << QStringLiteral("Channel %1\t%2")
                      .arg(ch)
                      .arg(FormatVolts(card::CodeToVolts(code, card::irPlusMinus5V), u"."));
    }
    QCOMPARE(ListLines(form.CheckReadoutList), expected);
    QCOMPARE(expected[3], QStringLiteral("Channel 3\t1.250"));
    QVERIFY(form.CheckErrorLabel->isHidden());
  }

  void aCardAtAnotherAddressFailsEverySweep() {
    double now = 5000;
    auto card =
        std::make_unique<TSimulatedCard>([&now] { return now; }, TSimulatedCard::SeededRandomSource(1));
    // The card answers at 0x300 while the form reads at the address set at panel entry, so every
    // channel's reading fails.
    card->setBaseAddress(0x300);
    TPortBackendScope<TSimulatedCard> ports(std::move(card));
    QStringList captions;
    // The responder records each box's caption and answers Cancel, which must stop the loop.
    TMessageBoxResponderScope answer([&](const TMessageBoxRequest& r) {
      captions << r.caption;
      return mb::IDCANCEL;
    });
    TMainForm form;
    form.TimeOfDay = [&now] { return now += 0.25; };
    form.SetSup->OnStartButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StartCalib);
    form.SetSup->OnStopButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StopCalib);
    Enter(form.CheckPanel);
    form.SetSup->StartCalib(nullptr);
    form.SetSup->CalibTick();
    QCOMPARE(captions, QStringList{QStringLiteral("Total A/D failure")});
    QStringList expected;
    for (int ch = 0; ch < 8; ++ch) expected << QStringLiteral("Channel %1\tError").arg(ch);
    QCOMPARE(ListLines(form.CheckReadoutList), expected);
    QVERIFY(!form.CheckErrorLabel->isHidden());
    // Cancel leaves the supporter stopped, with the check button's caption back at Start.
    QVERIFY(!form.SetSup->Running());
    QCOMPARE(form.CheckADButton->text(), QStringLiteral("Start"));
  }
};

PX_TEST_MAIN(TestCalibration)

#include "test_calibration.moc"
