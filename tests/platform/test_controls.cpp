/*
 * Tests of control anchoring, menus and classic font names. AnchoredGeometry is the pure rule that
 * gives a control's rectangle when its parent changes size, and SetAnchors applies that rule live
 * as a widget's parent is resized. The menu test builds a TMainMenu, inserts and removes TMenuItem
 * entries, and checks that trigger calls OnClick without toggling the check mark.
 */
#include <QMenu>
#include <QtTest>

#include "platform/anchors.h"
#include "platform/fonts.h"
#include "platform/menu.h"

class TestControls : public QObject {
  Q_OBJECT
 private slots:
  void anchoredGeometry_data() {
    QTest::addColumn<unsigned>("anchors");
    QTest::addColumn<QRect>("after");
    // A 73 x 25 control at (116, 105) in a 305 x 138 parent grown to 405 x 238.
    QTest::newRow("left top stays") << unsigned(akLeftTop) << QRect(116, 105, 73, 25);
    QTest::newRow("all four stretch") << unsigned(akAll) << QRect(116, 105, 173, 125);
    QTest::newRow("right bottom follow") << unsigned(akRight | akBottom) << QRect(216, 205, 73, 25);
    // Bottom only: keeps its distance to the bottom and its centre at the
    // same fraction of the width: (116 + 36) * 405 / 305 - 36 = 165.8 -> 166.
    QTest::newRow("bottom only centres") << unsigned(akBottom) << QRect(166, 205, 73, 25);
  }
  void anchoredGeometry() {
    QFETCH(unsigned, anchors);
    QFETCH(QRect, after);
    QCOMPARE(AnchoredGeometry(anchors, QRect(116, 105, 73, 25), QSize(305, 138), QSize(405, 238)), after);
  }

  void anchoredControlsFollowTheirParent() {
    QWidget parent;
    parent.resize(305, 138);
    QWidget child(&parent);
    child.setGeometry(116, 105, 73, 25);
    parent.show();
    // Anchors are set once the starting geometry is in place; that geometry is the origin for
    // every later resize.
    SetAnchors(&child, akBottom);
    QCOMPARE(Anchors(&child), TAnchors(akBottom));
    parent.resize(405, 238);
    QCOMPARE(child.geometry(), QRect(166, 205, 73, 25));
    parent.resize(305, 138);
    // Shrinking back gives exactly the starting rect, so the result comes from the kept origin,
    // not from the rounded 166.
    QCOMPARE(child.geometry(), QRect(116, 105, 73, 25));
    // A hidden parent passes its change on when it is shown again.
    parent.hide();
    parent.resize(405, 238);
    parent.show();
    QCOMPARE(child.geometry(), QRect(166, 205, 73, 25));
    // Restores the starting size so the next step begins from 305 x 138.
    parent.resize(305, 138);

    // A control moved by the program takes its new place as the origin.
    child.move(10, 10);
    // Only the width changes here, so the bottom-anchored y stays at 10.
    parent.resize(405, 138);
    QCOMPARE(child.pos(), QPoint(25, 10));  // (10 + 36) * 405 / 305 = 61.08 -> 61, less 36
    QWidget plain(&parent);
    // A widget never given anchors reports akLeftTop.
    QCOMPARE(Anchors(&plain), TAnchors(akLeftTop));
  }

  void menuItemsInsertAtTheirPlaceAndClickWithoutToggling() {
    TMainMenu bar;
    auto* file = new TMenuItem(&bar);
    file->setCaption(QStringLiteral("&File"));
    auto* help = new TMenuItem(&bar);
    help->setCaption(QStringLiteral("&Help"));
    bar.Add(file);
    bar.Add(help);
    auto* settings = new TMenuItem(&bar);
    settings->setCaption(QStringLiteral("&Settings"));
    // Inserting at Help's index puts Settings at 1; an item in the main bar has a submenu even
    // before any items are added.
    bar.Insert(bar.IndexOf(help), settings);
    QCOMPARE(bar.Count(), 3);
    QCOMPARE(bar.Items(1), settings);
    QVERIFY(settings->Submenu());

    auto* a = new TMenuItem(&bar);
    auto* b = new TMenuItem(&bar);
    settings->Add(a);
    settings->Insert(0, b);
    QCOMPARE(settings->Count(), 2);
    QCOMPARE(settings->Items(0), b);
    // An item added to a menu item reports that item as its parent.
    QCOMPARE(a->Parent(), settings);

    int clicks = 0;
    QObject* sender = nullptr;
    a->OnClick = [&](QObject* s) {
      ++clicks;
      sender = s;
    };
    a->setCheckMark(true);
    a->trigger();  // the user's choice
    QCOMPARE(clicks, 1);
    QCOMPARE(sender, a);
    // The user's trigger calls OnClick with the item as sender but leaves the check mark as the
    // program set it, true here and false below.
    QVERIFY(a->Checked());
    a->setCheckMark(false);
    a->trigger();
    QVERIFY(!a->Checked());
    settings->Remove(a);
    QCOMPARE(settings->Count(), 1);
  }

  void classicFaceNamesResolveToInstalledFaces() {
    InstallFontSubstitutes();
    // A negative height is a pixel size: -11 gives a pixel size of 11.
    const QFont f = MakeFont(QStringLiteral("MS Sans Serif"), -11);
    QCOMPARE(f.pixelSize(), 11);
    QVERIFY(!QFontInfo(MakeFont(QStringLiteral("Verdana"), -16)).family().isEmpty());
    const QFont cell = MakeFont(QStringLiteral("Tahoma"), 13);
    // A positive height is a cell height, so the line height must not exceed 13 pixels.
    QVERIFY(QFontMetrics(cell).height() <= 13);
  }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
