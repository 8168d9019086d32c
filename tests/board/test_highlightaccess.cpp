// What a screen reader finds of the highlight circles and their popups: a
// named button per circle that tells its kind, its linked group and whether
// it is lit, whose press action opens and pins the popup as a click does,
// and popups that are windows named by their captions.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QTest>

#include "SetupCtrls/boardhighlight.h"
#include "boardfixture.h"
#include "platform/windowaccessibility.h"

namespace {

QAccessibleInterface* Iface(QObject* o) {
  return QAccessible::queryAccessibleInterface(o);
}

// A point on the screen outside every window of the fixture.
constexpr QPoint kNowhere{790, 590};

}  // namespace

class TestHighlightAccess : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallWindowAccessibility(); }
  void init() { QCursor::setPos(kNowhere); }

  void aRingIsANamedButtonThatTellsItsKind_data() {
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("settings") << "BaseHighlight"
                              << "Base Address"
                              << "settings";
    QTest::newRow("linked") << "ADHighlight2"
                            << "A/D Range"
                            << "settings, one of 2 linked rings";
    QTest::newRow("calibration") << "OffsetHighlight"
                                 << "Calibrate Offset"
                                 << "calibration";
    QTest::newRow("options, untitled") << "BlankHighlight"
                                       << ""
                                       << "options";
  }
  void aRingIsANamedButtonThatTellsItsKind() {
    QFETCH(QString, ring);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TBoardFixture f;
    f.ShowWindow();
    QAccessibleInterface* iface = Iface(f.Highlight(ring.toLatin1().constData()));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Windowless and out of the Tab order: the menus are the keyboard's way.
    QVERIFY(!iface->state().focusable);
    QVERIFY(!f.Highlight(ring.toLatin1().constData())->testAttribute(Qt::WA_NativeWindow));
  }

  // The press action with the pointer far away: as if the pointer came onto
  // the ring and clicked it, the group lights, its popup opens pinned with
  // the menu entry checked, and the popup gets the focus.
  void pressingOpensAndPinsThePopupAsAClickDoes_data() {
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("entry");
    QTest::newRow("alone") << "OffsetHighlight"
                           << ""
                           << "Calibrate &Offset";
    QTest::newRow("linked pair") << "ADHighlight2"
                                 << "ADHighlight1"
                                 << "A/D &Range";
  }
  void pressingOpensAndPinsThePopupAsAClickDoes() {
    QFETCH(QString, ring);
    QFETCH(QString, linked);
    QFETCH(QString, entry);
    TBoardFixture f;
    f.ShowWindow();
    TBoardHighlight* h = f.Highlight(ring.toLatin1().constData());
    int clicks = 0;
    h->OnClick = [&clicks](QObject*) { ++clicks; };
    QAccessibleInterface* iface = Iface(h);
    QVERIFY(!iface->state().expanded && iface->state().collapsed);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    QCOMPARE(clicks, 1);
    TPopupForm* popup = h->Popup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(h->Pinned() && h->Lit());
    QVERIFY(f.Entry(entry)->Checked());
    QVERIFY(iface->state().expanded);
    if (!linked.isEmpty()) {
      TBoardHighlight* other = f.Highlight(linked.toLatin1().constData());
      QVERIFY(other->Lit());
      QVERIFY(Iface(other)->state().expanded);
    }
    QCOMPARE(QApplication::activeWindow(), popup);
    QAccessibleInterface* window = Iface(popup);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), h->PopupCaption());
    // A pinned popup stays while the pointer passes; Done puts the ring out.
    MovePointer(kNowhere);
    QVERIFY(popup->isVisible());
    popup->close();
    QVERIFY(!h->Lit());
    QVERIFY(!iface->state().expanded);
    QVERIFY(!f.Entry(entry)->Checked());
  }
};

QTEST_MAIN(TestHighlightAccess)
#include "test_highlightaccess.moc"
