// What a screen reader is told of the drawings on the main window: names
// from the labels beside them or their own, roles and states. The events
// that tell of a change reach only an active screen reader; the check from
// outside (e2e/accessibility.sh) listens to them.
#include <QAccessible>
#include <QtTest>

#include "optionsfixture.h"
#include "platform/application.h"

namespace {

QAccessibleInterface* Face(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w);
}

QString Checked(QAccessibleInterface* face) {
  return face->state().checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT
 private slots:
  // Each row: the element's panel, then its role, name and description
  // before and after one click on it.
  void drawingsSayWhatTheyShow_data() {
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const int check = QAccessible::CheckBox, button = QAccessible::Button;
    QTest::newRow("clock") << "ClockHighlight"
                           << "ClockJumper" << check << "CLK0"
                           << "not installed"
                           << "installed";
    QTest::newRow("auto") << "AutoHighlight"
                          << "AutoJumper" << check << "AUTO"
                          << "not installed"
                          << "installed";
    QTest::newRow("D3") << "DIOHighlight0"
                        << "D3" << check << "D3"
                        << "not installed"
                        << "installed";
    QTest::newRow("D4") << "DIOHighlight0"
                        << "D4" << check << "D4"
                        << "not installed"
                        << "installed";
    QTest::newRow("IRQ5") << "IRQHighlight"
                          << "IRQ5" << check << "IRQ 5"
                          << "not installed"
                          << "installed";
    QTest::newRow("trigger") << "TriggerHighlight"
                             << "TriggerJumper" << button << "Hardware trigger jumper"
                             << "open"
                             << "EXT";
    QTest::newRow("polarity") << "ADHighlight1"
                              << "ADPJumper" << button << "A/D polarity jumper"
                              << "BIP"
                              << "UNIP";
    QTest::newRow("range") << "ADHighlight1"
                           << "ADMJumper" << button << "A/D range jumper"
                           << "5V"
                           << "10V";
    QTest::newRow("source") << "IRQHighlight"
                            << "IRQSJumper" << button << "IRQ source jumper"
                            << "open"
                            << "EOC";
  }
  void drawingsSayWhatTheyShow() {
    QFETCH(QString, highlight);
    QFETCH(QString, element);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TOptionsFixture f;
    f.Enter(qPrintable(highlight));
    QWidget* w = f.Element(element);
    QAccessibleInterface* face = Face(w);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), before);
    const bool twoPin = role == QAccessible::CheckBox;
    if (twoPin) QCOMPARE(Checked(face), QStringLiteral("unchecked"));
    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(face->text(QAccessible::Description), after);
    if (twoPin) QCOMPARE(Checked(face), QStringLiteral("checked"));
  }

  // A change from code reads the same: picking a channel closes its
  // jumper and moves the source jumper.
  void changesFromCodeRead() {
    TOptionsFixture f;
    f.Enter("IRQHighlight");
    f.Do(QStringLiteral("pick IRQBox 2"));
    QCOMPARE(Checked(Face(f.Element(QStringLiteral("IRQ3")))), QStringLiteral("checked"));
    QCOMPARE(Face(f.Element(QStringLiteral("IRQSJumper")))->text(QAccessible::Value), QStringLiteral("EOC"));
  }

  // The switch names the address and every lever, lowest line first.
  void theSwitchTellsItsAddress() {
    TOptionsFixture f;
    f.Enter("BaseHighlight");
    QAccessibleInterface* face = Face(f.Element(QStringLiteral("BaseBA")));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Base address switch"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("200"));
    f.Do(QStringLiteral("type BaseEdit 3a8"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("3A8"));
    // 0x3A8: A3, A5, A7, A8, A9 set; a set bit is a lever away from ON.
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("3A8: A3 off, A4 on, A5 off, A6 on, A7 off, A8 off, A9 off"));
  }

  // A screen reader's "click" on a drawing does what a mouse click does.
  void theActionClicks() {
    TOptionsFixture f;
    f.Enter("TriggerHighlight");
    QAccessibleInterface* face = Face(f.Element(QStringLiteral("TriggerJumper")));
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.Mismatches({"TriggerJumper=left", "TriggerBox=2"}), QString());
    f.Enter("ClockHighlight");
    QAccessibleInterface* clock = Face(f.Element(QStringLiteral("ClockJumper")));
    clock->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(f.Mismatches({"ClockJumper=closed", "ClockCheck=ticked"}), QString());
  }
};

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TestAccessibility test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_accessibility.moc"
