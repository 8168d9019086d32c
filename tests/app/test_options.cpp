// A/D range, hardware trigger, auto start, timer clock and base address, as
// a user picks, types and clicks them. Each step reads "action -> what the
// panel shows then"; every action must raise a user event on its own
// element only, so no handler passes a change on by raising another.
#include <QPlainTextEdit>
#include <QtTest>

#include "optionsfixture.h"
#include "platform/application.h"
#include "steps.h"
#include "supporter/testmain.h"

class TestOptions : public QObject {
  Q_OBJECT
 private slots:
  void stepsShowOnBothSides_data() {
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<QStringList>("steps");
    // Before and at the entry: the description's jumper positions, item 0.
    QTest::newRow("A/D entry") << "ADHighlight1"
                               << QStringList{"-> ADPanel.entries=1 ADBox=0 ADPJumper=right ADMJumper=left"};
    QTest::newRow("A/D choices") << "ADHighlight2"
                                 << QStringList{"pick ADBox 1 -> ADPJumper=right ADMJumper=right",
                                                "pick ADBox 2 -> ADPJumper=left ADMJumper=left",
                                                "pick ADBox 0 -> ADPJumper=right ADMJumper=left"};
    QTest::newRow("A/D polarity clicks")
        << "ADHighlight1"
        << QStringList{"click ADPJumper -> ADBox=2 ADPJumper=left ADMJumper=left",
                       "click ADPJumper -> ADBox=0 ADPJumper=right ADMJumper=left"};
    QTest::newRow("A/D range clicks")
        << "ADHighlight1"
        << QStringList{"click ADMJumper -> ADBox=1 ADPJumper=right ADMJumper=right",
                       "click ADMJumper -> ADBox=0 ADPJumper=right ADMJumper=left"};
    QTest::newRow("UNIP moves 10V to 5V")
        << "ADHighlight1"
        << QStringList{"pick ADBox 1", "click ADPJumper -> ADBox=2 ADPJumper=left ADMJumper=left"};
    QTest::newRow("10V moves UNIP to BIP")
        << "ADHighlight1"
        << QStringList{"pick ADBox 2", "click ADMJumper -> ADBox=1 ADPJumper=right ADMJumper=right"};
    QTest::newRow("A/D typed text is +-5 V")
        << "ADHighlight1"
        << QStringList{
               "pick ADBox 2",
               "type ADBox 0 to 20 -> ADBox=0 ADBox.text=\u00b15\u00a0Volts ADPJumper=right ADMJumper=left"};
    // A later entry finds the choice and its drawing as the user left them.
    QTest::newRow("A/D later entry")
        << "ADHighlight1"
        << QStringList{"pick ADBox 2",
                       "reenter ADPanel -> ADPanel.entries=2 ADBox=2 ADBox.text=0\u00a0to\u00a010\u00a0Volts "
                       "ADPJumper=left ADMJumper=left"};
    QTest::newRow("A/D out by Tab and back into the text")
        << "ADHighlight1"
        << QStringList{"click ADPJumper -> ADBox=2", "focus ADBox", "key Tab -> ADPanel.entries=1",
                       "focus ADBox -> ADPanel.entries=2 ADBox=2 ADBox.text=0\u00a0to\u00a010\u00a0Volts "
                       "ADPJumper=left ADMJumper=left"};

    QTest::newRow("trigger choices") << "TriggerHighlight"
                                     << QStringList{"-> TriggerBox=0 TriggerJumper=open",
                                                    "pick TriggerBox 1 -> TriggerJumper=right",
                                                    "pick TriggerBox 2 -> TriggerJumper=left",
                                                    "pick TriggerBox 0 -> TriggerJumper=open"};
    QTest::newRow("trigger cycle")
        << "TriggerHighlight"
        << QStringList{
               "click TriggerJumper -> TriggerBox=2 TriggerBox.text=External TriggerJumper=left",
               "click TriggerJumper -> TriggerBox=1 TriggerBox.text=Timer TriggerJumper=right",
               "click TriggerJumper -> TriggerBox=0 TriggerBox.text=R/W\u00a0Only TriggerJumper=open"};
    // The wheel over a box picks as the list does.
    QTest::newRow("trigger wheel") << "TriggerHighlight"
                                   << QStringList{"wheel TriggerBox down -> TriggerBox=1 TriggerJumper=right",
                                                  "wheel TriggerBox down -> TriggerBox=2 TriggerJumper=left",
                                                  "wheel TriggerBox up -> TriggerBox=1 TriggerJumper=right"};
    QTest::newRow("trigger typed text")
        << "TriggerHighlight"
        << QStringList{"pick TriggerBox 1",
                       "type TriggerBox xyz -> TriggerBox=-1 TriggerBox.text=xyz TriggerJumper=right"};
    QTest::newRow("trigger later entry")
        << "TriggerHighlight"
        << QStringList{"-> TriggerPanel.entries=1", "pick TriggerBox 2",
                       "reenter TriggerPanel -> TriggerPanel.entries=2 TriggerBox=2 TriggerJumper=left"};
    QTest::newRow("trigger typed text at a later entry")
        << "TriggerHighlight"
        << QStringList{"pick TriggerBox 1", "type TriggerBox xyz",
                       "reenter TriggerPanel -> TriggerPanel.entries=2 TriggerBox=-1 TriggerBox.text=xyz "
                       "TriggerJumper=right"};

    QTest::newRow("auto start") << "AutoHighlight"
                                << QStringList{"-> AutoBox=0 AutoJumper=open",
                                               "pick AutoBox 1 -> AutoJumper=closed",
                                               "pick AutoBox 0 -> AutoJumper=open",
                                               "click AutoJumper -> AutoBox=1 AutoJumper=closed",
                                               "click AutoJumper -> AutoBox=0 AutoJumper=open"};
    QTest::newRow("auto typed text closes")
        << "AutoHighlight"
        << QStringList{"type AutoBox Write -> AutoBox=-1 AutoBox.text=Write AutoJumper=closed"};
    QTest::newRow("auto later entry")
        << "AutoHighlight"
        << QStringList{"-> AutoPanel.entries=1", "pick AutoBox 1",
                       "reenter AutoPanel -> AutoPanel.entries=2 AutoBox=1 AutoJumper=closed"};

    QTest::newRow("timer clock") << "ClockHighlight"
                                 << QStringList{"-> ClockCheck=clear ClockJumper=open",
                                                "click ClockCheck -> ClockCheck=ticked ClockJumper=closed",
                                                "click ClockCheck -> ClockCheck=clear ClockJumper=open",
                                                "click ClockJumper -> ClockCheck=ticked ClockJumper=closed",
                                                "click ClockJumper -> ClockCheck=clear ClockJumper=open"};

    QTest::newRow("base address texts")
        << "BaseHighlight"
        << QStringList{"-> BaseEdit=200 BaseBA=200 BaseFeedbackLabel=",
                       "type BaseEdit 3ff -> BaseBA=3F8 BaseFeedbackLabel=3F8 BaseEdit.color=window",
                       "type BaseEdit 200 -> BaseBA=200 BaseFeedbackLabel=",
                       "type BaseEdit 0x300 -> BaseBA=300 BaseFeedbackLabel=300",
                       "type BaseEdit 201 -> BaseBA=200 BaseFeedbackLabel=200",
                       "type BaseEdit 2 -> BaseBA=0 BaseFeedbackLabel=0",
                       "type BaseEdit 20 -> BaseBA=20 BaseFeedbackLabel=",
                       "type BaseEdit -> BaseBA=20 BaseFeedbackLabel=20 BaseEdit.color=window",
                       "type BaseEdit  2a8  -> BaseBA=2A8 BaseFeedbackLabel="};
    // The eighth digit still fits: the switch shows its bits, the ninth is
    // refused and only the edit's colour says so.
    QTest::newRow("base address too long")
        << "BaseHighlight"
        << QStringList{"type BaseEdit 123456789 -> BaseBA=278 BaseFeedbackLabel=278 BaseEdit.color=panel",
                       "type BaseEdit 300 -> BaseBA=300 BaseFeedbackLabel= BaseEdit.color=window"};
  }
  // Every handler the board description names exists and is bound.
  void everyNamedHandlerIsBound() {
    TOptionsFixture f;
    QCOMPARE(f.Form->UnboundHandlers(), QStringList{});
  }

  // The calibration texts follow the range however it changes, by the box
  // or by a jumper (for 0 to 10 V the middle pot's picture gives way to the
  // right one): they name the range the readings are converted for.
  void theCalibrationTextsFollowTheRange() {
    TOptionsFixture f;
    f.Enter("ADHighlight1");
    const struct {
      const char* action;
      const char* reading;  // code 514 (every port answers 0x20)
      const char* calibrator;
      bool rp3;
    } steps[] = {
        {"pick ADBox 2", "1.255", "+0.0012V", true},         {"click ADPJumper", "-3.745", "-4.9988V", false},
        {"click ADMJumper", "-7.490", "-9.9976V", false},    {"click ADPJumper", "1.255", "+0.0012V", true},
        {"type ADBox 0 to 20", "-3.745", "-4.9988V", false},
    };
    for (const auto& step : steps) {
      f.Do(QString::fromLatin1(step.action));
      bool allBad = true;
      QCOMPARE(f.Form->SetSupGetCalibString(nullptr, 0, allBad), QString::fromLatin1(step.reading));
      QVERIFY2(f.Form->CalibOffsetMemo->toPlainText().contains(QString::fromLatin1(step.calibrator)),
               qPrintable(
                   QStringLiteral("after %1:\n%2").arg(step.action, f.Form->CalibOffsetMemo->toPlainText())));
      QCOMPARE(f.Form->Pot2Image->isHidden(), step.rp3);
    }
  }

  // A box's field shows what the user typed, never an item's text that it
  // does not select; Return on an item's exact text selects the item.
  void typedTextSelectsOnlyByReturn() {
    TOptionsFixture f;
    f.Enter("TriggerHighlight");
    QCOMPARE(f.Do(QStringLiteral("type TriggerBox t")), QStringList{"TriggerBox"});
    QCOMPARE(f.Mismatches({"TriggerBox=-1", "TriggerBox.text=t", "TriggerJumper=open"}), QString());
    f.Do(QStringLiteral("type TriggerBox Timer"));
    QCOMPARE(f.Mismatches({"TriggerBox=-1", "TriggerBox.text=Timer", "TriggerJumper=open"}), QString());
    QCOMPARE(f.Do(QStringLiteral("key Return")), QStringList{"TriggerBox"});
    QCOMPARE(f.Mismatches({"TriggerBox=1", "TriggerBox.text=Timer", "TriggerJumper=right"}), QString());
  }

  // The range the A/D jumpers show stays the range of the calibration
  // texts and of the readings when the focus leaves the A/D panel and comes
  // back into the box's text.
  void aLaterEntryKeepsTheRangeOfTheCalibration() {
    TOptionsFixture f;
    f.Enter("ADHighlight1");
    for (const char* action : {"click ADPJumper", "focus ADBox", "key Tab", "focus ADBox"}) f.Do(action);
    QCOMPARE(f.Mismatches({"ADPanel.entries=2", "ADBox=2", "ADPJumper=left", "ADMJumper=left"}), QString());
    f.Enter("CalibOffsetHighlight");
    QVERIFY2(f.Form->CalibOffsetMemo->toPlainText().contains(QStringLiteral("+0.0012V")),
             qPrintable(f.Form->CalibOffsetMemo->toPlainText()));
    // Every port answers 0x20: code 0x202, 514 of 4096 on 0 to 10 V.
    bool allBad = true;
    QCOMPARE(f.Form->SetSupGetCalibString(nullptr, 0, allBad), QStringLiteral("1.255"));
  }

  void stepsShowOnBothSides() {
    QFETCH(QString, highlight);
    QFETCH(QStringList, steps);
    RunSteps(highlight, steps);
  }
};

PX_TEST_MAIN(TestOptions)

#include "test_options.moc"
