// Controls whose events come from the user only: the stay-down push button
// and the editable combo box whose typed text selects no item.
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "platform/application.h"
#include "platform/combotext.h"
#include "platform/speedbutton.h"

namespace {

struct TButtonRow {
  QWidget Parent;
  TSpeedButton* A;
  TSpeedButton* B;
  TSpeedButton* Other;  // group 2 of the same parent
  QStringList Clicks;
  TButtonRow() {
    A = Make("A", 1);
    B = Make("B", 1);
    Other = Make("Other", 2);
  }
  TSpeedButton* Make(const char* caption, int group) {
    auto* b = new TSpeedButton(&Parent);
    b->setCaption(QString::fromLatin1(caption));
    b->setGroupIndex(group);
    b->OnClick = [this](QObject* s) { Clicks.append(static_cast<TSpeedButton*>(s)->Caption()); };
    b->setGeometry(0, 20 * group, 49, 17);
    return b;
  }
  QString Downs() const {
    QString s;
    for (const TSpeedButton* b : {A, B, Other}) s += b->Down() ? QLatin1Char('D') : QLatin1Char('-');
    return s;
  }
};

}  // namespace

class TestUserChanges : public QObject {
  Q_OBJECT
 private slots:
  // Each step presses a button (p) or sets one down from code (d); the
  // downs read A, B, Other.
  void aGroupKeepsOneButtonDown_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("downs");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("press A") << "pA"
                             << "D--" << QStringList{"A"};
    QTest::newRow("press A, then B") << "pApB"
                                     << "-D-" << QStringList{"A", "B"};
    QTest::newRow("pressed again stays down") << "pApA"
                                              << "D--" << QStringList{"A", "A"};
    QTest::newRow("other group apart") << "pApOther"
                                       << "D-D" << QStringList{"A", "Other"};
    QTest::newRow("down from code, no click") << "dBdA"
                                              << "D--" << QStringList{};
    QTest::newRow("code cannot release the down one") << "dAuA"
                                                      << "D--" << QStringList{};
  }
  void aGroupKeepsOneButtonDown() {
    QFETCH(QString, steps);
    QFETCH(QString, downs);
    QFETCH(QStringList, clicks);
    TButtonRow row;
    row.Parent.resize(100, 100);
    row.Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row.Parent));
    for (int i = 0; i < steps.size();) {
      const QChar op = steps[i++];
      QString name;
      while (i < steps.size() && !QStringLiteral("pdu").contains(steps[i])) name += steps[i++];
      TSpeedButton* b = name == QLatin1String("A") ? row.A : name == QLatin1String("B") ? row.B : row.Other;
      if (op == QLatin1Char('p'))
        QTest::mouseClick(b, Qt::LeftButton);
      else
        b->setDown(op == QLatin1Char('d'));
    }
    QCOMPARE(row.Downs(), downs);
    QCOMPARE(row.Clicks, clicks);
    QCOMPARE(QApplication::focusWidget(), nullptr);
  }

  // One group per number and parent; a button of group 0 springs back up.
  void groupsBelongToTheirParent() {
    QWidget p1, p2;
    TSpeedButton a(&p1), b(&p2), loose(&p1);
    a.setGroupIndex(1);
    b.setGroupIndex(1);
    QVERIFY(a.group() && b.group() && a.group() != b.group());
    QCOMPARE(TSpeedButton::Group(&p1, 1), a.group());
    a.setDown(true);
    b.setDown(true);
    QVERIFY(a.Down() && b.Down());
    loose.setDown(true);
    QVERIFY(!loose.Down() && !loose.isCheckable());
    QCOMPARE(a.focusPolicy(), Qt::NoFocus);
  }

  // A screen reader hears a grouped button as a radio button, and its
  // press is a press with the click.
  void aScreenReaderPressClicks() {
    TButtonRow row;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.B);
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("B"));
    QCOMPARE(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    row.A->setDown(true);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(row.Downs(), QStringLiteral("-D-"));
    QCOMPARE(row.Clicks, QStringList{"B"});
    QVERIFY(face->state().checked);
  }

  // Typing into the text field leaves no item selected, with the typed
  // text, the cursor and the marked part as the user left them.
  void typedTextSelectsNoItem() {
    QComboBox box;
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    box.addItems({QStringLiteral("None"), QStringLiteral("External")});
    box.setCurrentIndex(1);
    int edits = 0;
    connect(box.lineEdit(), &QLineEdit::textEdited, &box, [&] {
      ++edits;
      DeselectKeepingText(&box);
    });
    box.lineEdit()->setCursorPosition(3);
    QTest::keyClick(box.lineEdit(), Qt::Key_X);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.currentText(), QStringLiteral("Extxernal"));
    QCOMPARE(box.lineEdit()->cursorPosition(), 4);
    QTest::keyClick(box.lineEdit(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(box.lineEdit(), Qt::Key_Y);
    QCOMPARE(box.currentText(), QStringLiteral("Extyernal"));
    QCOMPARE(edits, 2);
    box.setCurrentIndex(0);
    box.lineEdit()->setSelection(4, -3);  // "one" marked, cursor before it
    DeselectKeepingText(&box);
    QCOMPARE(box.currentText(), QStringLiteral("None"));
    QCOMPARE(box.lineEdit()->selectedText(), QStringLiteral("one"));
    QCOMPARE(box.lineEdit()->cursorPosition(), 1);
  }
};

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TestUserChanges test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_userchanges.moc"
