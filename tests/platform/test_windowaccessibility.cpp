/*
 * Checks that InstallWindowAccessibility gives top-level plain widgets, a subclass and QWidget
 * itself, a role that follows the window type and a name taken from the window title. Widgets that
 * have their own interfaces, child panes and popups keep the roles Qt gives them. The install runs
 * in initTestCase, before any case asks for an interface. It runs twice there so that every case
 * also shows a repeated install changes nothing.
 */
#include <QAccessible>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QtTest>
#include <memory>

#include "platform/windowaccessibility.h"

// Registered so the enums can be columns of test data.
Q_DECLARE_METATYPE(Qt::WindowType)
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// A window of the program's own kind: a plain widget class of its own.
class TOwnWindow : public QWidget {
 public:
  explicit TOwnWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}
};

}  // namespace

class TestWindowAccessibility : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    InstallWindowAccessibility();
    InstallWindowAccessibility();  // a second call changes nothing
  }

  void aPlainWindowIsAWindowNamedByItsCaption_data() {
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("window") << Qt::Window << QAccessible::Window;
    QTest::newRow("tool window") << Qt::Tool << QAccessible::Window;
    QTest::newRow("dialog") << Qt::Dialog << QAccessible::Dialog;
  }
  void aPlainWindowIsAWindowNamedByItsCaption() {
    QFETCH(Qt::WindowType, type);
    QFETCH(QAccessible::Role, role);
    // Each row is checked on both kinds of window. The unique_ptr deletes each one when its
    // iteration ends, also when a check fails and returns early.
    for (QWidget* window : {static_cast<QWidget*>(new TOwnWindow(type)), new QWidget(nullptr, type)}) {
      std::unique_ptr<QWidget> owned(window);
      window->setWindowTitle(QStringLiteral("Technical Support"));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
      QVERIFY(iface);
      QCOMPARE(iface->role(), role);
      QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Technical Support"));
    }
  }

  void otherWidgetsKeepTheirInterfaces() {
    QWidget window;
    auto* pane = new QWidget(&window);
    QCOMPARE(QAccessible::queryAccessibleInterface(pane)->role(), QAccessible::Client);
    QMainWindow main;
    QCOMPARE(QAccessible::queryAccessibleInterface(&main)->role(), QAccessible::Window);
    QDialog dialog;
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Setup"), QStringLiteral("No card"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&box)->role(), QAccessible::AlertMessage);
    // A popup is left with the child-pane role, not given the window role.
    TOwnWindow popup(Qt::Popup);
    QCOMPARE(QAccessible::queryAccessibleInterface(&popup)->role(), QAccessible::Client);
  }
};

QTEST_MAIN(TestWindowAccessibility)
#include "test_windowaccessibility.moc"
