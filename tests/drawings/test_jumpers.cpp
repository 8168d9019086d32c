// The two- and three-pin jumper controls: defaults, the drawn pixels in each
// orientation, the size swap, and what a click does on and off a radio panel.
#include <QApplication>
#include <QMetaProperty>
#include <QTest>
#include <memory>

#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "drawingprobe.h"

// Checks the two- and three-pin jumper controls through their public interface: their defaults,
// their published properties, the pixels they paint in each state and orientation, and how clicks,
// keys and a parent radio panel change their state. Pictures come from Shot and are read back with
// At, Extent and Count against the outline black, body grey, pin yellow and shunt maroon, with the
// button face or a radio panel's Color behind. The size tests depend on call order: turning a
// control between the up/down and left/right groups only sets SizeSwapPending, and a later paint
// settles it. The click tests hook OnClick and a panel's OnRadioChange to record each event's
// sender and order.
Q_DECLARE_METATYPE(TOrientationType)
Q_DECLARE_METATYPE(TJumperState)

namespace {

// Takes the right and bottom edges as exclusive, so Box(8, 6, 14, 12) is a 6 x 6 QRect at (8, 6)
// whose right() is 13, since QRect's right() is left + width - 1.
QRect Box(int x1, int y1, int x2, int y2) {
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

// The background expected wherever the parent is not a radio panel, converted to RGB so it can be
// compared with a picture's pixel.
TColor Face() {
  return ColorToRGB(clBtnFace);
}

}  // namespace

namespace fixture {
// A panel class of another name: its jumpers are not radio jumpers.
class TRadioPanelEx : public TRadioPanel {
  Q_OBJECT
 public:
  using TRadioPanel::TRadioPanel;
};
}  // namespace fixture

// A slot with a _data twin runs once for each newRow and reads that row's columns with QFETCH.
class TestJumpers : public QObject {
  Q_OBJECT

 private slots:
  // The two controls differ in default size only by width, 34 against 43, and before any paint
  // neither has an image or a pending swap.
  void newJumpersHaveTheirDefaults() {
    TTwoJumper two;
    QCOMPARE(two.size(), QSize(34, 18));
    QCOMPARE(two.Orientation(), otUp);
    QCOMPARE(two.Closed(), false);
    QCOMPARE(two.BaseColor(), TColor(8421504));
    QCOMPARE(two.PinColor(), TColor(65535));
    QCOMPARE(two.JumperColor(), TColor(128));
    QCOMPARE(two.BorderStyle(), bsSingle);
    QVERIFY(!two.SizeSwapPending() && !two.PaintedOnce());
    QVERIFY(two.ControlImage().isNull() && two.DrawingImage().isNull());
    TThreeJumper three;
    QCOMPARE(three.size(), QSize(43, 18));
    QCOMPARE(three.JumperState(), jsOpen);
    QCOMPARE(three.AllowOpen(), true);
    QCOMPARE(three.Orientation(), otUp);
    QCOMPARE(three.BaseColor(), TColor(8421504));
    QCOMPARE(three.BorderStyle(), bsSingle);
  }

  void publishedInFormOrder_data() {
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two-pin") << &TTwoJumper::staticMetaObject
                             << QStringList{"Closed",      "BaseColor",   "PinColor",
                                            "JumperColor", "Orientation", "BorderStyle"};
    QTest::newRow("three-pin") << &TThreeJumper::staticMetaObject
                               << QStringList{"JumperState", "BaseColor",   "PinColor", "JumperColor",
                                              "Orientation", "BorderStyle", "AllowOpen"};
  }
  // Starting at propertyOffset leaves out the inherited QWidget properties, so only the jumper
  // class's own properties are listed, in declaration order, and they must match the names
  // exactly.
  void publishedInFormOrder() {
    QFETCH(const QMetaObject*, meta);
    QFETCH(QStringList, names);
    QStringList got;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) got << meta->property(i).name();
    QCOMPARE(got, names);
  }

  // setProperty returns true only for a declared property it could set, and the Q_DECLARE_METATYPE
  // lines above let a QVariant carry the enum values.
  void propertiesAreReachableByName() {
    TThreeJumper three;
    QVERIFY(three.setProperty("JumperState", QVariant::fromValue(jsRight)));
    QVERIFY(three.setProperty("Orientation", QVariant::fromValue(otLeft)));
    QVERIFY(three.setProperty("PinColor", QVariant::fromValue(TColor(clRed))));
    QCOMPARE(three.JumperState(), jsRight);
    QCOMPARE(three.Orientation(), otLeft);
    QCOMPARE(three.PinColor(), clRed);
    QCOMPARE(three.property("AllowOpen").toBool(), true);
  }

  // Searching one half of the width at a time, 0 to 16 and then 17 to 33, finds each yellow pin on
  // its own: 6 x 6 squares at (8, 6) and (20, 6). The black outline stays one pixel inside every
  // edge, so corner (0, 0) shows the background.
  void twoPinOpenPicture() {
    TTwoJumper j;
    const QImage s = Shot(j);
    QCOMPARE(At(s, 0, 0), Face());    // corner outside the rounded body
    QCOMPARE(At(s, 16, 1), clBlack);  // top edge of the body
    QCOMPARE(At(s, 16, 9), clGray);   // body between the pins
    QCOMPARE(At(s, 16, 0), Face());
    QCOMPARE(Extent(s, clYellow, Box(0, 0, 17, 18)), Box(8, 6, 14, 12));
    QCOMPARE(Extent(s, clYellow, Box(17, 0, 34, 18)), Box(20, 6, 26, 12));
    QCOMPARE(Extent(s, clBlack), Box(1, 1, 33, 17));
  }

  // When closed, the shunt covers the whole body: the corners turn black, maroon fills 1 to 32 by
  // 1 to 16, and the pins stay yellow at the same places.
  void twoPinClosedPicture() {
    TTwoJumper j;
    j.setClosed(true);
    const QImage s = Shot(j);
    QCOMPARE(At(s, 0, 0), clBlack);
    QCOMPARE(At(s, 33, 17), clBlack);
    QCOMPARE(At(s, 1, 1), clMaroon);
    QCOMPARE(At(s, 16, 9), clMaroon);
    QCOMPARE(Extent(s, clMaroon), Box(1, 1, 33, 17));
    QCOMPARE(Extent(s, clYellow, Box(0, 0, 17, 18)), Box(8, 6, 14, 12));
    QCOMPARE(Extent(s, clYellow, Box(17, 0, 34, 18)), Box(20, 6, 26, 12));
  }

  // 18 x 34 facing right, as the board's panels place them: (x, y) of the
  // picture lands at (17 - y, x).
  void twoPinFacingRight() {
    // Worked through the mapping: the first pin's picture box, x 8 to 13 and y 6 to 11, lands at x
    // 17 - 11 to 17 - 6, that is 6 to 11, and at y 8 to 13. The drawing keeps the upright 34 x 18
    // size while the control is 18 x 34.
    TTwoJumper j;
    j.resize(18, 34);
    j.setOrientation(otRight);
    const QImage s = Shot(j);
    QCOMPARE(j.size(), QSize(18, 34));
    QCOMPARE(j.DrawingImage().size(), QSize(34, 18));
    QCOMPARE(At(s, 8, 11), clYellow);
    QCOMPARE(At(s, 8, 23), clYellow);
    QCOMPARE(Extent(s, clYellow, Box(0, 0, 18, 17)), Box(6, 8, 12, 14));
    QCOMPARE(Extent(s, clYellow, Box(0, 17, 18, 34)), Box(6, 20, 12, 26));
    QCOMPARE(Extent(s, clBlack), Box(1, 1, 17, 33));
  }

  void noBlackOnBorderlessTwoPin_data() {
    QTest::addColumn<bool>("closed");
    QTest::newRow("open") << false;
    QTest::newRow("closed") << true;
  }
  // With bsNone the two-pin control paints no black in either state, and the row under the top
  // edge shows the fill colour of that state.
  void noBlackOnBorderlessTwoPin() {
    QFETCH(bool, closed);
    TTwoJumper j;
    j.setBorderStyle(bsNone);
    j.setClosed(closed);
    const QImage s = Shot(j);
    QCOMPARE(Count(s, clBlack), 0);
    QCOMPARE(At(s, 16, 1), closed ? clMaroon : clGray);
  }

  // Which pins a shunt covers, read just left of each pin's box in the
  // picture: shunt colour when covered, body grey when not.
  void threePinShunts_data() {
    // Each probe lies just left of a pin's box, on the body's middle row for the upright control
    // and on the middle column for the sideways ones.
    QTest::addColumn<TOrientationType>("o");
    QTest::addColumn<TJumperState>("state");
    QTest::addColumn<QList<QPoint>>("probes");  // beside the left, middle and right pin
    QTest::addColumn<QList<bool>>("covered");
    // Sideways, the left pin is at the top for otRight and at the bottom for otLeft, so jsLeft
    // covers the upper pair in one case and the lower pair in the other.
    const QList<QPoint> up{{6, 9}, {17, 9}, {29, 9}};
    const QList<QPoint> right{{8, 6}, {8, 17}, {8, 29}};  // left end at the top
    const QList<QPoint> left{{9, 36}, {9, 25}, {9, 13}};  // left end at the bottom
    QTest::newRow("up, open") << otUp << jsOpen << up << QList<bool>{false, false, false};
    QTest::newRow("up, left") << otUp << jsLeft << up << QList<bool>{true, true, false};
    QTest::newRow("up, right") << otUp << jsRight << up << QList<bool>{false, true, true};
    QTest::newRow("right, left: upper two") << otRight << jsLeft << right << QList<bool>{true, true, false};
    QTest::newRow("right, right: lower two") << otRight << jsRight << right << QList<bool>{false, true, true};
    QTest::newRow("left, left: lower two") << otLeft << jsLeft << left << QList<bool>{true, true, false};
    QTest::newRow("left, right: upper two") << otLeft << jsRight << left << QList<bool>{false, true, true};
  }
  void threePinShunts() {
    QFETCH(TOrientationType, o);
    QFETCH(TJumperState, state);
    QFETCH(QList<QPoint>, probes);
    QFETCH(QList<bool>, covered);
    TThreeJumper j;
    // A control that has not painted yet keeps its size when turned, so the sideways rows resize
    // to 18 x 43 themselves; this puts the probes on the turned picture.
    if (IsSideways(o)) j.resize(18, 43);
    j.setOrientation(o);
    j.setJumperState(state);
    const QImage s = Shot(j);
    for (int i = 0; i < 3; ++i) QCOMPARE(At(s, probes[i].x(), probes[i].y()), covered[i] ? clMaroon : clGray);
  }

  // The shunt boxes have exclusive ends: jsLeft spans x 0 to 26 and jsRight spans 15 to 42, so
  // both cover the middle pin.
  void threePinShuntExtents_data() {
    QTest::addColumn<TJumperState>("state");
    QTest::addColumn<QRect>("shunt");
    QTest::newRow("left") << jsLeft << Box(0, 0, 27, 18);
    QTest::newRow("right") << jsRight << Box(15, 0, 43, 18);
  }
  void threePinShuntExtents() {
    QFETCH(TJumperState, state);
    QFETCH(QRect, shunt);
    TThreeJumper j;
    j.setJumperState(state);
    const QImage s = Shot(j);
    // Outlined black, filled maroon inside its border.
    QCOMPARE(Extent(s, clMaroon), shunt.adjusted(1, 1, -1, -1));
    // right() is the last column inside the box (26 for jsLeft), and this is where the black
    // border must be.
    QCOMPARE(At(s, shunt.left(), 9), clBlack);
    QCOMPARE(At(s, shunt.right(), 9), clBlack);
    QCOMPARE(At(s, shunt.left() + 5, 0), clBlack);
    // The three pins sit at x 7, 18 and 30, and they stay yellow whichever pins the shunt covers.
    QCOMPARE(Extent(s, clYellow, Box(0, 0, 15, 18)), Box(7, 6, 13, 12));
    QCOMPARE(Extent(s, clYellow, Box(15, 0, 27, 18)), Box(18, 6, 24, 12));
    QCOMPARE(Extent(s, clYellow, Box(27, 0, 43, 18)), Box(30, 6, 36, 12));
  }

  // Unlike the two-pin control, bsNone removes only the body's outline: all black lies within the
  // jsLeft shunt box, and the body's top edge outside the shunt is grey.
  void borderlessThreePinStillOutlinesItsShunt() {
    TThreeJumper j;
    j.setBorderStyle(bsNone);
    j.setJumperState(jsLeft);
    const QImage s = Shot(j);
    QCOMPARE(At(s, 26, 9), clBlack);  // the shunt's right edge
    QCOMPARE(At(s, 34, 1), clGray);   // the body's top edge, outside the shunt
    QCOMPARE(Extent(s, clBlack), Box(0, 0, 27, 18));
  }

  void backgroundComesFromARadioPanelOnly_data() {
    QTest::addColumn<int>("parentKind");  // 0 radio panel, 1 derived panel, 2 plain widget
    QTest::addColumn<bool>("panelColour");
    QTest::newRow("radio panel") << 0 << true;
    QTest::newRow("class derived from the radio panel") << 1 << false;
    QTest::newRow("plain widget") << 2 << false;
  }
  // Every parent gets the same Color property, a dynamic one on a plain QWidget, so only the
  // parent's class decides the background. A subclass of the radio panel does not count.
  void backgroundComesFromARadioPanelOnly() {
    QFETCH(int, parentKind);
    QFETCH(bool, panelColour);
    // The jumpers are created with new and belong to the parent, so they are deleted with it.
    std::unique_ptr<QWidget> parent;
    if (parentKind == 0) parent = std::make_unique<TRadioPanel>();
    if (parentKind == 1) parent = std::make_unique<fixture::TRadioPanelEx>();
    if (parentKind == 2) parent = std::make_unique<QWidget>();
    parent->setProperty("Color", QVariant::fromValue(TColor(clTeal)));
    auto* two = new TTwoJumper(parent.get());
    auto* three = new TThreeJumper(parent.get());
    const TColor expected = panelColour ? clTeal : Face();
    QCOMPARE(At(Shot(*two), 0, 0), expected);
    QCOMPARE(At(Shot(*three), 0, 0), expected);
  }

  // otUp to otDown stays within one group, so no swap is pending and the size stays 34 x 18.
  void orientationWithinTheGroupKeepsTheSize() {
    TTwoJumper j;
    Shot(j);
    j.setOrientation(otDown);
    QVERIFY(!j.SizeSwapPending());
    Shot(j);
    QCOMPARE(j.size(), QSize(34, 18));
  }

  // Turning across the groups changes nothing at once. The next Shot makes the swap to 18 x 34,
  // and a picture taken after it shows the pins at (8, 11) and (8, 23), as in twoPinFacingRight.
  void orientationAcrossTheGroupsSwapsOncePainted() {
    TTwoJumper j;
    Shot(j);
    j.setOrientation(otRight);
    QVERIFY(j.SizeSwapPending());
    QCOMPARE(j.size(), QSize(34, 18));
    Shot(j);
    QVERIFY(!j.SizeSwapPending());
    QCOMPARE(j.size(), QSize(18, 34));
    const QImage s = Shot(j);
    QCOMPARE(s.size(), QSize(18, 34));
    QCOMPARE(At(s, 8, 11), clYellow);
    QCOMPARE(At(s, 8, 23), clYellow);
  }

  // On a shown window the swapped control is laid out and painted anew.
  void sizeSwapOnTheScreen() {
    QWidget window;
    auto* j = new TTwoJumper(&window);
    window.show();
    // Processing events lets the shown window paint the control once, so that a later turn can
    // swap its size.
    QCoreApplication::processEvents();
    QVERIFY(j->PaintedOnce());
    j->setOrientation(otRight);
    // Two rounds of events are processed, so that the paint making the swap and the layout and
    // paint at the new size have both run before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(j->size(), QSize(18, 34));
    QVERIFY(!j->SizeSwapPending());
    QCOMPARE(j->DrawingImage().size(), QSize(34, 18));
    QCOMPARE(j->ControlImage().size(), QSize(18, 34));
  }

  // Turning back to the starting group before a paint clears the pending swap. otLeft then otRight
  // leaves it pending, because both differ from the upright group the control was painted in.
  void turningBackBeforeThePaintKeepsTheSize() {
    TTwoJumper j;
    Shot(j);
    j.setOrientation(otRight);
    j.setOrientation(otUp);
    QVERIFY(!j.SizeSwapPending());
    const QImage s = Shot(j);
    QCOMPARE(j.size(), QSize(34, 18));
    QCOMPARE(Extent(s, clYellow, Box(0, 0, 17, 18)), Box(8, 6, 14, 12));
    j.setOrientation(otLeft);
    j.setOrientation(otRight);
    QVERIFY(j.SizeSwapPending());
    Shot(j);
    QCOMPARE(j.size(), QSize(18, 34));
  }

  // Before any paint, a turn sets the flag, but the first paint clears it without swapping, so the
  // control keeps 43 x 18.
  void orientationBeforeTheFirstPaintKeepsTheSize() {
    TThreeJumper j;
    j.setOrientation(otRight);
    QVERIFY(j.SizeSwapPending());
    Shot(j);
    QVERIFY(!j.SizeSwapPending());
    QVERIFY(j.PaintedOnce());
    QCOMPARE(j.size(), QSize(43, 18));
  }

  void twoPinClickOffARadioPanel_data() {
    QTest::addColumn<int>("parentKind");  // 0 plain widget, 1 radio panel without radio, 2 derived panel
    QTest::newRow("plain widget") << 0;
    QTest::newRow("radio panel, RadioEnabled false") << 1;
    QTest::newRow("derived panel, RadioEnabled true") << 2;
  }
  // Off a radio-enabled TRadioPanel of exactly that class, a click only toggles the jumper.
  // OnClick sees the state after the toggle, true and then false, and sibling b keeps its own
  // state.
  void twoPinClickOffARadioPanel() {
    QFETCH(int, parentKind);
    std::unique_ptr<QWidget> parent;
    if (parentKind == 0) parent = std::make_unique<QWidget>();
    if (parentKind == 1) parent = std::make_unique<TRadioPanel>();
    if (parentKind == 2) {
      auto panel = std::make_unique<fixture::TRadioPanelEx>();
      panel->setRadioEnabled(true);
      parent = std::move(panel);
    }
    auto* a = new TTwoJumper(parent.get());
    auto* b = new TTwoJumper(parent.get());
    b->setClosed(true);
    QList<bool> seen;
    a->OnClick = [&](QObject* sender) {
      QCOMPARE(sender, a);
      seen << a->Closed();
    };
    a->Click();
    a->Click();
    QCOMPARE(seen, (QList<bool>{true, false}));
    QVERIFY(b->Closed());
  }

  void twoPinClickOnARadioPanel_data() {
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("radioChange");
    QTest::newRow("another one installed") << QList<bool>{true, false, false} << 1 << true;
    QTest::newRow("the installed one") << QList<bool>{false, true, false} << 1 << true;
    QTest::newRow("none installed") << QList<bool>{false, false, false} << 2 << false;
  }
  // On a radio-enabled panel, the clicked two-pin jumper ends closed and every other one ends
  // open, even when the clicked one was already closed. OnRadioChange comes before OnClick in the
  // rows where some jumper was closed before the click, and does not come when none was. A "?"
  // entry in the log marks an event from the wrong sender, and the three-pin sibling keeps
  // jsRight.
  void twoPinClickOnARadioPanel() {
    QFETCH(QList<bool>, before);
    QFETCH(int, clicked);
    QFETCH(bool, radioChange);
    TRadioPanel panel;
    panel.setRadioEnabled(true);
    auto* three = new TThreeJumper(&panel);
    three->setJumperState(jsRight);
    QList<TTwoJumper*> jumpers;
    for (bool c : before) {
      jumpers << new TTwoJumper(&panel);
      jumpers.last()->setClosed(c);
    }
    QStringList log;
    panel.OnRadioChange = [&](QObject* sender) { log << (sender == jumpers[clicked] ? "radio" : "radio?"); };
    for (auto* j : jumpers)
      j->OnClick = [&, j](QObject*) { log << (j == jumpers[clicked] ? "click" : "click?"); };
    jumpers[clicked]->Click();
    for (int i = 0; i < jumpers.size(); ++i) QCOMPARE(jumpers[i]->Closed(), i == clicked);
    QCOMPARE(three->JumperState(), jsRight);
    QCOMPARE(log, (radioChange ? QStringList{"radio", "click"} : QStringList{"click"}));
  }

  void threePinClickCycles_data() {
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<TJumperState>("start");
    QTest::addColumn<QList<int>>("states");
    QTest::newRow("open allowed") << true << jsOpen << QList<int>{jsLeft, jsRight, jsOpen, jsLeft};
    QTest::newRow("open forbidden") << false << jsLeft << QList<int>{jsRight, jsLeft, jsRight};
  }
  // With open allowed, each click steps Open, Left, Right and back to Open; without it, the state
  // alternates between Left and Right. The panel's radio setting plays no part, and OnClick sees
  // the new state.
  void threePinClickCycles() {
    QFETCH(bool, allowOpen);
    QFETCH(TJumperState, start);
    QFETCH(QList<int>, states);
    TRadioPanel panel;  // a three-pin jumper ignores even a radio panel
    panel.setRadioEnabled(true);
    auto* j = new TThreeJumper(&panel);
    j->setJumperState(start);
    j->setAllowOpen(allowOpen);
    QList<int> seen;
    j->OnClick = [&](QObject* sender) {
      QCOMPARE(sender, j);
      seen << j->JumperState();
    };
    for (int i = 0; i < states.size(); ++i) j->Click();
    QCOMPARE(seen, states);
  }

  // Forbidding open moves an open jumper to jsLeft, and a later jsOpen is ignored while open stays
  // forbidden. Allowing open again keeps the current state.
  void allowOpenKeepsItsInvariant() {
    TThreeJumper j;
    j.setAllowOpen(false);  // as a form description without a JumperState gives it
    QCOMPARE(j.JumperState(), jsLeft);
    j.setJumperState(jsOpen);
    QCOMPARE(j.JumperState(), jsLeft);
    j.setJumperState(jsRight);
    j.setAllowOpen(true);
    QCOMPARE(j.JumperState(), jsRight);
    j.setJumperState(jsOpen);
    QCOMPARE(j.JumperState(), jsOpen);
  }

  // State set from code raises no OnClick for either control.
  void stateFromCodeRaisesNoClick() {
    TTwoJumper two;
    TThreeJumper three;
    int clicks = 0;
    two.OnClick = [&](QObject*) { ++clicks; };
    three.OnClick = [&](QObject*) { ++clicks; };
    two.setClosed(true);
    three.setJumperState(jsRight);
    QCOMPARE(clicks, 0);
  }

  // The three-pin control is moved below the two-pin one, which is 18 high, so each mouse click
  // lands on its own control. The right button changes nothing, and the left button acts like a
  // single Click.
  void leftMouseButtonClicks() {
    QWidget window;
    auto* two = new TTwoJumper(&window);
    auto* three = new TThreeJumper(&window);
    three->move(0, 30);
    window.show();
    QTest::mouseClick(two, Qt::RightButton);
    QTest::mouseClick(three, Qt::RightButton);
    QCOMPARE(two->Closed(), false);
    QCOMPARE(three->JumperState(), jsOpen);
    QTest::mouseClick(two, Qt::LeftButton);
    QTest::mouseClick(three, Qt::LeftButton);
    QCOMPARE(two->Closed(), true);
    QCOMPARE(three->JumperState(), jsLeft);
  }

  // A jumper its owner lets take the focus: Space, Return and Enter click
  // it, other keys and modified ones do not; the focus is marked.
  void focusedJumperTakesClickKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false;
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
  }
  // The test grants StrongFocus itself, and the grabbed image must differ once the control has
  // focus. The window has to be active for setFocus to take. A key that clicks leaves the two-pin
  // control closed and the three-pin one at jsLeft.
  void focusedJumperTakesClickKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clicks);
    QWidget window;
    auto* two = new TTwoJumper(&window);
    auto* three = new TThreeJumper(&window);
    three->move(0, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QWidget* j : {static_cast<QWidget*>(two), static_cast<QWidget*>(three)}) {
      j->setFocusPolicy(Qt::StrongFocus);
      const QImage unfocused = j->grab().toImage();
      j->setFocus();
      QVERIFY(j->hasFocus());
      QVERIFY(j->grab().toImage() != unfocused);
      QTest::keyClick(j, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(two->Closed(), clicks);
    QCOMPARE(three->JumperState(), clicks ? jsLeft : jsOpen);
  }

  // Every setter here is given the value the control already has, and no paint follows. The real
  // change to jsRight then gives exactly one more paint.
  void unchangedValueCausesNoRepaint() {
    QWidget window;
    auto* j = new TThreeJumper(&window);
    PaintCounter counter(j);
    window.show();
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
    const int settled = counter.paints;
    j->setJumperState(jsOpen);
    j->setOrientation(otUp);
    j->setPinColor(clYellow);
    j->setBorderStyle(bsSingle);
    j->setAllowOpen(true);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, settled);
    j->setJumperState(jsRight);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, settled + 1);
  }
};

// QTEST_MAIN is used because widgets need an application object, which the appless macro does not
// create.
QTEST_MAIN(TestJumpers)
#include "test_jumpers.moc"
