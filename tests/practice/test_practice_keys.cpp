// The practice card's window without a pointer: Tab visits every control
// in reading order; the range jumpers take Space and Return and the arrows
// lead from one to the other; the address switch's levers are selected with
// Left and Right and moved with Space; each shows a focus mark and tells a
// screen reader what it shows; the pots are dials of turns.
#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QToolButton>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "benchfixture.h"
#include "practice/switchbank.h"
#include "supporter/testmain.h"

namespace {

void Key(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClick(focus, key);
}

// Gives the practice window the keyboard focus on `w`.
bool FocusOn(TBench& b, QWidget* w) {
  b.Window->activateWindow();
  if (!QTest::qWaitForWindowActive(b.Window)) return false;
  w->setFocus(Qt::TabFocusReason);
  return QApplication::focusWidget() == w;
}

QAccessibleInterface* Iface(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w);
}

}  // namespace

class TestPracticeKeys : public QObject {
  Q_OBJECT
 private slots:
  void tabVisitsEveryControlInReadingOrder() {
    TBench b;
    TPracticeWindow* w = b.Window;
    b.Window->TeacherCheck->setChecked(true);  // its line holds nothing to focus
    // The steps are one stop, at the chosen step, as radio buttons are.
    const QList<QWidget*> order = {w->CalibratorBox, w->StepButtons[1], w->CalibratorCheck,
                                   w->InSlotCheck,   w->PolarityJumper, w->SpanJumper,
                                   w->AddressSwitch, w->Pots[0],        w->Pots[1],
                                   w->Pots[2],       w->TeacherCheck,   w->CalibratorBox};
    QVERIFY(FocusOn(b, w->CalibratorBox));
    QList<QWidget*> visited = {QApplication::focusWidget()};
    for (qsizetype i = 1; i < order.size(); ++i) {
      Key(Qt::Key_Tab);
      visited.append(QApplication::focusWidget());
    }
    QCOMPARE(visited, order);
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
      Key(Qt::Key_Backtab);
      QCOMPARE(QApplication::focusWidget(), order[i]);
    }
  }

  void theArrowsChooseTheStep() {
    TBench b;
    TPracticeWindow* w = b.Window;
    QVERIFY(FocusOn(b, w->CalibratorBox));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->StepButtons[1]);
    Key(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w->StepButtons[2]);
    QVERIFY(w->StepButtons[2]->isChecked());
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Up);  // 10 mV a step
    QCOMPARE(w->CalibratorBox->value(), 0.01);
    Key(Qt::Key_Tab);  // back at the chosen step
    QCOMPARE(QApplication::focusWidget(), w->StepButtons[2]);
  }

  // From a card at ±5 V and 200 hex: ±10 V and 300 hex by keys alone.
  void theRangeAndAddressAreSetByKeysAlone() {
    TBench b;
    TPracticeWindow* w = b.Window;
    QCOMPARE(b.Card->Range(), card::irPlusMinus5V);
    QVERIFY(FocusOn(b, w->PolarityJumper));
    Key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->SpanJumper);
    Key(Qt::Key_Space);
    QCOMPARE(b.Card->Range(), card::irPlusMinus10V);
    Key(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w->PolarityJumper);
    Key(Qt::Key_Return);
    QCOMPARE(b.Card->Range(), card::irZeroTo20V);
    Key(Qt::Key_Enter);  // back to BIP
    QCOMPARE(b.Card->Range(), card::irPlusMinus10V);
    QCOMPARE(Iface(w->PolarityJumper)->text(QAccessible::Description), QStringLiteral("BIP"));
    QCOMPARE(Iface(w->SpanJumper)->text(QAccessible::Description), QStringLiteral("10V"));

    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    TSwitchBank* bank = w->AddressSwitch;
    QCOMPARE(QApplication::focusWidget(), bank);
    QCOMPARE(bank->Selected(), 0);
    Key(Qt::Key_Left);  // stays at the first lever
    QCOMPARE(bank->Selected(), 0);
    const int n = bank->Switch()->NumSwitches();
    for (int i = 0; i < n; ++i) {
      if (i > 0) Key(Qt::Key_Right);
      QCOMPARE(bank->Selected(), i);
      const int bit = 1 << SwitchBit(i, n, bank->Switch()->LeftToRight());
      if ((b.Card->BaseAddress() & bit) != (0x300 & bit)) Key(Qt::Key_Space);
    }
    Key(Qt::Key_Right);  // stays at the last lever
    QCOMPARE(bank->Selected(), n - 1);
    QCOMPARE(b.Card->BaseAddress(), 0x300);
    QCOMPARE(w->AddressLabel->text(), QStringLiteral("Address switch: 300 hex"));
    QCOMPARE(Iface(bank)->text(QAccessible::Description),
             QStringLiteral("300: A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off"));
  }

  // The switch is a group of one check box per lever, named by its address
  // line; the selected lever has the focus, and its toggle action moves it.
  void theSwitchsLeversAreCheckBoxes() {
    TBench b;
    TSwitchBank* bank = b.Window->AddressSwitch;
    QAccessibleInterface* iface = Iface(bank);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card address switch"));
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("200: A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 off"));
    QCOMPARE(iface->childCount(), int(bank->Switch()->NumSwitches()));
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* lever = iface->child(i);
      QCOMPARE(lever->role(), QAccessible::CheckBox);
      QCOMPARE(iface->indexOfChild(lever), i);
      QCOMPARE(lever->parent(), iface);
      names.append(lever->text(QAccessible::Name) + (lever->state().checked ? "+" : "-"));
    }
    QCOMPARE(names.join(' '), QStringLiteral("A3+ A4+ A5+ A6+ A7+ A8+ A9-"));
    QVERIFY(FocusOn(b, bank));
    QTest::keyClick(bank, Qt::Key_Right);
    QCOMPARE(iface->focusChild(), iface->child(1));
    QVERIFY(iface->child(1)->state().focused && !iface->child(0)->state().focused);
    iface->child(5)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(b.Card->BaseAddress(), 0x300);
    QCOMPARE(bank->Selected(), 5);
    QVERIFY(!iface->child(5)->state().checked);
  }

  // A pot is a dial whose value is its position in turns.
  void aPotIsADialOfTurns() {
    TBench b;
    TTrimPot* pot = b.Window->Pots[1];
    QAccessibleInterface* iface = Iface(pot);
    QCOMPARE(iface->role(), QAccessible::Dial);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("RP2"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), 0.0);
    QCOMPARE(value->maximumValue().toDouble(), TPracticeCard::kPotTurns);
    const double start = pot->Turns();
    QCOMPARE(value->currentValue().toDouble(), start);
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(b.Card->PotTurns(2), start + 0.02);
    value->setCurrentValue(7.0);
    QCOMPARE(b.Card->PotTurns(2), 7.0);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("7.00 turns"));
    value->setCurrentValue(99.0);  // against the stop
    QCOMPARE(b.Card->PotTurns(2), TPracticeCard::kPotTurns);
  }

  // Each focusable drawing shows that it has the focus.
  void theFocusIsMarked() {
    TBench b;
    for (QWidget* w :
         {static_cast<QWidget*>(b.Window->PolarityJumper), static_cast<QWidget*>(b.Window->AddressSwitch)}) {
      QVERIFY(FocusOn(b, b.Window->CalibratorBox));
      const QImage without = w->grab().toImage();
      QVERIFY(FocusOn(b, w));
      QVERIFY2(w->grab().toImage() != without, qPrintable(w->objectName()));
    }
    // The mark follows the selected lever.
    TSwitchBank* bank = b.Window->AddressSwitch;
    const QImage first = bank->grab().toImage();
    QTest::keyClick(bank, Qt::Key_Right);
    QVERIFY(bank->grab().toImage() != first);
  }
};

PX_TEST_MAIN(TestPracticeKeys)
#include "test_practice_keys.moc"
