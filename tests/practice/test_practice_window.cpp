// The practice card's window in the user's hands: the pots under the wheel,
// the pointer and the keys; the address switch and the range jumpers; the
// calibrator; the slot, with the program's error display and its Retry box;
// the teacher's line; and where the window goes on the screen.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "SetupCtrls/baseaddress.h"
#include "benchfixture.h"
#include "practice/switchbank.h"
#include "practice/windowplace.h"
#include "supporter/testmain.h"

namespace {

void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers = {}) {
  const QPointF at = QRectF(w->rect()).center();
  QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

void Drag(QWidget* w, QPoint from, const QList<QPoint>& through) {
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  for (const QPoint& p : through) {
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &move);
  }
  QTest::mouseRelease(w, Qt::LeftButton, {}, through.last());
}

// The middle of switch i's slot.
QPoint SwitchPoint(TSwitchBank* bank, int i) {
  TBaseAddress* sw = bank->Switch();
  const TSwitchLook look = sw->Look();
  const TSwitchLayout l = SwitchLayout(sw->width(), sw->height(), look.NumSwitches, look.F);
  return sw->pos() + QPoint(l.x[std::size_t(i)] + l.SW / 2, (kSlotTop + l.B) / 2);
}

// On the box and its caption: a check box takes no click beyond its text.
QPoint CheckPoint(QCheckBox* check) {
  return {8, check->height() / 2};
}
void ClickCheck(QCheckBox* check) {
  QTest::mouseClick(check, Qt::LeftButton, {}, CheckPoint(check));
}

QStringList Readings(TListBox* list) {
  QStringList lines;
  for (int i = 0; i < list->Count(); ++i) lines << list->Line(i).section(QLatin1Char('\t'), 1);
  return lines;
}

}  // namespace

class TestPracticeWindow : public QObject {
  Q_OBJECT
 private slots:
  void aPotTurnsByWheelDragAndKeysAndStopsAtItsEnds() {
    TBench b;
    TTrimPot* rp2 = b.Window->Pots[1];
    QCOMPARE(rp2->objectName(), QStringLiteral("RP2"));
    QCOMPARE(rp2->Turns(), 7.5);
    Wheel(rp2, 120);
    QCOMPARE(rp2->Turns(), 7.52);
    Wheel(rp2, 60);  // half a notch waits for the other half
    QCOMPARE(rp2->Turns(), 7.52);
    Wheel(rp2, 60);
    QCOMPARE(rp2->Turns(), 7.54);
    Wheel(rp2, -120, Qt::ShiftModifier);
    QCOMPARE(rp2->Turns(), 7.04);
    // Up by ten pixels: five fiftieths clockwise, one pixel at a time.
    const QPoint c = rp2->rect().center();
    QList<QPoint> up;
    for (int dy = 1; dy <= 10; ++dy) up << c - QPoint(0, dy);
    Drag(rp2, c, up);
    QCOMPARE(rp2->Turns(), 7.14);
    QTest::keyClick(rp2, Qt::Key_Down);
    QCOMPARE(rp2->Turns(), 7.12);
    QTest::keyClick(rp2, Qt::Key_PageUp);
    QCOMPARE(rp2->Turns(), 8.12);
    QTest::keyClick(rp2, Qt::Key_End);
    QCOMPARE(rp2->Turns(), 15.0);
    QTest::keyClick(rp2, Qt::Key_Up);  // against the stop
    QCOMPARE(rp2->Turns(), 15.0);
    QCOMPARE(rp2->accessibleDescription(), QStringLiteral("15.00 turns"));
    QTest::keyClick(rp2, Qt::Key_Home);
    QCOMPARE(b.Card->PotTurns(2), 0.0);
    QCOMPARE(b.Card->PotTurns(1), 7.5);  // the others stay
  }

  void theScrewSlotTurnsWithThePosition_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("angle");
    QTest::newRow("stop") << 0.0 << 0.0;
    QTest::newRow("a quarter") << 0.25 << 90.0;
    QTest::newRow("seven and a half") << 7.5 << 180.0;
    QTest::newRow("a fiftieth past 15") << 14.02 << 7.2;
  }
  void theScrewSlotTurnsWithThePosition() {
    QFETCH(double, turns);
    QFETCH(double, angle);
    QVERIFY(std::abs(TTrimPot::SlotAngle(turns) - angle) < 1e-9);
  }

  void theSwitchSetsWhereTheCardAnswers() {
    TBench b;
    TSwitchBank* bank = b.Window->AddressSwitch;
    QCOMPARE(bank->Address(), 0x200);
    // The leftmost lever is A3: a click moves it off, the card to 0x208.
    QCOMPARE(bank->SwitchAt(SwitchPoint(bank, 0)), 0);
    QTest::mouseClick(bank, Qt::LeftButton, {}, SwitchPoint(bank, 0));
    QCOMPARE(b.Card->BaseAddress(), 0x208);
    QCOMPARE(b.Window->AddressLabel->text(), QStringLiteral("Address switch: 208 hex"));
    // Key 9 moves A9's lever: 0x008.
    QTest::keyClick(bank, Qt::Key_9);
    QCOMPARE(b.Card->BaseAddress(), 0x008);
    QCOMPARE(bank->Switch()->BaseAddressStr(), QStringLiteral("8"));
    QCOMPARE(bank->SwitchAt(QPoint(0, 0)), -1);

    // The program still reads at 0x200, where nothing answers now.
    TBoxRecorder boxes(mb::IDCANCEL);
    b.CalibrationEntry(QStringLiteral("&Check Calibration"))->Click();
    Settle();
    QTest::mouseClick(b.Form.CheckADButton, Qt::LeftButton);
    b.Form.SetSup->CalibTick();
    QCOMPARE(Readings(b.Form.CheckReadoutList), QStringList(8, QStringLiteral("Error")));
  }

  void theJumpersSetTheCardsRange() {
    TBench b;
    QCOMPARE(b.Card->Range(), card::irPlusMinus5V);
    QTest::mouseClick(b.Window->SpanJumper, Qt::LeftButton);
    QCOMPARE(b.Card->Range(), card::irPlusMinus10V);
    QTest::mouseClick(b.Window->PolarityJumper, Qt::LeftButton);
    QCOMPARE(b.Card->Range(), card::irZeroTo20V);  // a pair the program never offers
    QTest::mouseClick(b.Window->SpanJumper, Qt::LeftButton);
    QCOMPARE(b.Card->Range(), card::irZeroTo10V);
    QCOMPARE(b.Window->PolarityJumper->JumperState(), jsLeft);  // UNIP, the upper pair
  }

  void theCalibratorStepsByTheChosenStepAndDisconnects_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("after");
    QTest::newRow("0.1 mV") << 0 << 1.2346;
    QTest::newRow("1 mV") << 1 << 1.2355;
    QTest::newRow("10 mV") << 2 << 1.2445;
    QTest::newRow("1 V") << 3 << 2.2345;
  }
  void theCalibratorStepsByTheChosenStepAndDisconnects() {
    QFETCH(int, step);
    QFETCH(double, after);
    TBench b;
    b.DialCalibrator(QStringLiteral("1.2345"));
    QTest::mouseClick(b.Window->StepButtons[std::size_t(step)], Qt::LeftButton);
    QTest::keyClick(b.Window->CalibratorBox, Qt::Key_Up);
    QCOMPARE(b.Card->CalibratorVolts(), after);
    // The top of the calibrator's range is as far as it goes.
    b.DialCalibrator(QStringLiteral("10.4999"));
    QTest::keyClick(b.Window->CalibratorBox, Qt::Key_Up);
    QCOMPARE(b.Card->CalibratorVolts(), 10.5);
    QVERIFY(b.Card->CalibratorConnected());
    ClickCheck(b.Window->CalibratorCheck);
    QVERIFY(!b.Card->CalibratorConnected());
  }

  // Out of its slot the card fails every reading; put back, Retry resumes.
  void aCardOutShowsErrorsAndRetryResumesOnceItIsBack() {
    TBench b;
    TBoxRecorder boxes;
    boxes.Answer = [&b](const TMessageBoxRequest&) {
      ClickCheck(b.Window->InSlotCheck);  // put it back
      return mb::IDRETRY;
    };
    b.CalibrationEntry(QStringLiteral("Calibrate &Offset"))->Click();
    Settle();
    QTest::mouseClick(b.Form.OffsetADButton, Qt::LeftButton);
    ClickCheck(b.Window->InSlotCheck);
    QVERIFY(!b.Card->InSlot());
    b.Form.SetSup->CalibTick();
    QCOMPARE(Readings(b.Form.OffsetReadoutList), QStringList(8, QStringLiteral("Error")));
    QVERIFY(!b.Form.OffsetErrorLabel->isHidden());
    QCOMPARE(boxes.Boxes.size(), std::size_t(1));
    QCOMPARE(boxes.Boxes[0].caption, QStringLiteral("Total A/D failure"));
    QVERIFY(b.Card->InSlot());
    QVERIFY(b.Form.SetSup->Running());
    b.Form.SetSup->CalibTick();
    for (const QString& reading : Readings(b.Form.OffsetReadoutList))
      QVERIFY2(reading != "Error", qPrintable(reading));
    QVERIFY(b.Form.OffsetErrorLabel->isHidden());
  }

  // The real box blocks the program's windows, not the bench beside it.
  void theCardWindowStaysInReachWhileTheRetryBoxIsUp() {
    TBench b;
    b.CalibrationEntry(QStringLiteral("Calibrate &Offset"))->Click();
    Settle();
    QTest::mouseClick(b.Form.OffsetADButton, Qt::LeftButton);
    b.Card->setInSlot(false);
    bool sawBox = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      sawBox = true;
      // A click through the window system, where a blocked window gets none.
      QCheckBox* check = b.Window->InSlotCheck;
      QTest::mouseClick(b.Window->windowHandle(), Qt::LeftButton, {},
                        check->mapTo(b.Window, CheckPoint(check)));
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::AcceptRole) button->click();
    });
    b.Form.SetSup->CalibTick();
    QVERIFY(sawBox);
    QVERIFY(b.Card->InSlot());
    QVERIFY(b.Form.SetSup->Running());
    QCOMPARE(b.Window->windowHandle()->transientParent(), b.Form.windowHandle());
  }

  void theTeachersLineIsOffUntilAsked() {
    TBench b;
    QVERIFY(!b.Window->TeacherCheck->isChecked());
    QVERIFY(b.Window->ErrorsLabel->isHidden());
    ClickCheck(b.Window->TeacherCheck);
    QVERIFY(!b.Window->ErrorsLabel->isHidden());
    const QString before = b.Window->ErrorsLabel->text();
    QCOMPARE(before, TPracticeWindow::ErrorsText(*b.Card));
    QVERIFY(before.startsWith(QStringLiteral("±5 V: offset ")));
    QTest::keyClick(b.Window->Pots[1], Qt::Key_PageUp);
    QVERIFY(b.Window->ErrorsLabel->text() != before);
    QCOMPARE(b.Window->ErrorsLabel->text(), TPracticeWindow::ErrorsText(*b.Card));
  }

  void theWindowLeavesTheBoardUncovered_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QPoint>("place");
    const QSize frame(330, 430);
    QTest::newRow("1280x1024: right of the board")
        << QRect(0, 0, 1280, 1024) << QRect(340, 380, 600, 343) << QPoint(950, 594);
    QTest::newRow("1920x1080: right of the board")
        << QRect(0, 0, 1920, 1080) << QRect(660, 400, 600, 343) << QPoint(1590, 650);
    QTest::newRow("board low on the right: top right")
        << QRect(0, 0, 1280, 1024) << QRect(600, 600, 600, 343) << QPoint(950, 0);
    QTest::newRow("board right across: bottom left")
        << QRect(0, 0, 1280, 1024) << QRect(340, 300, 940, 500) << QPoint(0, 594);
    QTest::newRow("no room anywhere: bottom right")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QPoint(470, 170);
  }
  void theWindowLeavesTheBoardUncovered() {
    QFETCH(QRect, screen);
    QFETCH(QRect, board);
    QFETCH(QPoint, place);
    QCOMPARE(PracticeWindowPlace(screen, board, QSize(330, 430)), place);
  }
};

PX_TEST_MAIN(TestPracticeWindow)
#include "test_practice_window.moc"
