// The option panel: its initial look and the radio selection of the two-pin
// jumpers placed directly on it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "SetupCtrls/radiopanel.h"

namespace fixture {

// Stand-ins recognised (or not) by their class names alone.
class TTwoJumper : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Closed READ Closed WRITE setClosed)
 public:
  using QWidget::QWidget;
  // The property is declared with Q_PROPERTY, so it can be reached by name through Qt's
  // meta-object system as well as through these accessors.
  bool Closed() const { return closed_; }
  void setClosed(bool v) { closed_ = v; }

 private:
  bool closed_ = false;
};

// The class name differs from TTwoJumper only in letter case; the panel still treats it as a
// two-pin jumper.
class ttwojumper : public TTwoJumper {
  Q_OBJECT
 public:
  using TTwoJumper::TTwoJumper;
};

// A subclass whose own class name is different; the panel leaves it alone even though it inherits
// TTwoJumper.
class TTwoJumperEx : public TTwoJumper {
  Q_OBJECT
 public:
  using TTwoJumper::TTwoJumper;
};

}  // namespace fixture

using fixture::TTwoJumper;

// A panel with three two-pin jumpers A, B and C, closed as given.
struct ThreeJumpers {
  TRadioPanel panel;
  std::vector<TTwoJumper*> jumpers;
  // The sender of each OnRadioChange call, in call order, so a test can check both how many calls
  // were made and who sent them.
  std::vector<QObject*> senders;

  // One jumper is made per entry, in order, as a direct child of the panel, so the panel owns and
  // frees them.
  explicit ThreeJumpers(const QList<bool>& closed) {
    for (bool c : closed) {
      auto* j = new TTwoJumper(&panel);
      j->setClosed(c);
      jumpers.push_back(j);
    }
    // The handler captures this, so a ThreeJumpers must stay where it was built and must not be
    // copied or moved.
    panel.OnRadioChange = [this](QObject* sender) { senders.push_back(sender); };
  }
  QList<bool> States() const {
    QList<bool> s;
    for (auto* j : jumpers) s.append(j->Closed());
    return s;
  }
};

class TestRadioPanel : public QObject {
  Q_OBJECT

 private slots:
  void newPanelHasItsDefaults() {
    QWidget form;
    TRadioPanel* panel = new TRadioPanel(&form);
    form.show();
    QCOMPARE(panel->size(), QSize(194, 100));
    // The panel starts hidden even after its parent form is shown.
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->RadioEnabled(), false);
    QVERIFY(panel->Lines().isEmpty());
    QCOMPARE(panel->MemoHeight(), 58);
    QCOMPARE(panel->FinalAnchors(), akLeftTop);
    QCOMPARE(Anchors(panel), akLeftTop);
    QCOMPARE(panel->Color(), clBtnFace);
    QCOMPARE(panel->BevelOuter(), bvNone);
    QCOMPARE(panel->BevelInner(), bvNone);
    QCOMPARE(panel->BevelWidth(), 1);
    QCOMPARE(panel->BorderWidth(), 0);
    QCOMPARE(panel->BorderStyle(), bsNone);
    QCOMPARE(panel->FullRepaint(), true);
    QCOMPARE(panel->TabStop(), false);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QCOMPARE(panel->InPopup(), false);
    QVERIFY(!panel->OnRadioChange && !panel->OnActivate && !panel->OnDeactivate);
  }

  // No caption and no bevel: every pixel of the face is the panel's colour.
  void faceIsPlainColourWithoutCaption() {
    TRadioPanel panel;
    panel.setObjectName(QStringLiteral("TriggerPanel"));
    panel.setColor(clTeal);
    // grab() renders the widget without putting it on screen; converting to RGB32 makes pixel()
    // values comparable with the colour constants.
    const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(194, 100));
    // Every pixel is checked, and the first one that differs fails the test with its coordinates.
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (FromPixel(shot.pixel(x, y)) != clTeal)
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
  }

  void raisedBevelIsLitFromTopLeft() {
    TRadioPanel panel;
    panel.setColor(clTeal);
    panel.setBevelOuter(bvRaised);
    const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The panel is 194 by 100, so row 0 and column 0 are the top and left edges, and row 99 and
    // column 193 are the bottom and right edges. Pixel (1,1) lies just inside the one-pixel bevel,
    // so it shows the face colour.
    QCOMPARE(FromPixel(shot.pixel(5, 0)), ColorToRGB(clBtnHighlight));
    QCOMPARE(FromPixel(shot.pixel(0, 5)), ColorToRGB(clBtnHighlight));
    QCOMPARE(FromPixel(shot.pixel(5, 99)), ColorToRGB(clBtnShadow));
    QCOMPARE(FromPixel(shot.pixel(193, 5)), ColorToRGB(clBtnShadow));
    QCOMPARE(FromPixel(shot.pixel(1, 1)), clTeal);
  }

  // Each row states the rule: the chosen jumper ends up closed and every other jumper open.
  // OnRadioChange fires once, with the chosen control as sender, exactly when some jumper changed.
  // For example, in {false,true,false} choosing B changes nothing, so nothing is raised.
  void selectJumper_data() {
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<int>("selected");  // -1: a control that is not on the panel
    QTest::addColumn<QList<bool>>("after");
    QTest::addColumn<bool>("raised");
    QTest::newRow("A installed, select B")
        << QList<bool>{true, false, false} << 1 << QList<bool>{false, true, false} << true;
    QTest::newRow("select the only installed one")
        << QList<bool>{false, true, false} << 1 << QList<bool>{false, true, false} << false;
    QTest::newRow("none installed, select C")
        << QList<bool>{false, false, false} << 2 << QList<bool>{false, false, true} << true;
    QTest::newRow("two installed, select one of them")
        << QList<bool>{true, true, false} << 0 << QList<bool>{true, false, false} << true;
    QTest::newRow("outsider, one installed")
        << QList<bool>{false, false, true} << -1 << QList<bool>{false, false, false} << true;
    QTest::newRow("outsider, none installed")
        << QList<bool>{false, false, false} << -1 << QList<bool>{false, false, false} << false;
  }
  void selectJumper() {
    QFETCH(QList<bool>, before);
    QFETCH(int, selected);
    QFETCH(QList<bool>, after);
    QFETCH(bool, raised);
    ThreeJumpers f(before);
    QPushButton outsider;
    // The static_cast gives both arms of the conditional the same type; index -1 stands for a
    // button that is not on the panel.
    QObject* control = selected < 0 ? static_cast<QObject*>(&outsider) : f.jumpers[selected];
    f.panel.SelectJumper(control);
    QCOMPARE(f.States(), after);
    QCOMPARE(f.senders, raised ? std::vector<QObject*>{control} : std::vector<QObject*>{});
  }

  void selectJumperWithoutHandlerStillSelects() {
    ThreeJumpers f({true, false, false});
    // With no handler set, SelectJumper must still update every jumper.
    f.panel.OnRadioChange = nullptr;
    f.panel.SelectJumper(f.jumpers[2]);
    QCOMPARE(f.States(), (QList<bool>{false, false, true}));
  }

  // Only direct children named TTwoJumper (in any letter case) take part.
  void selectJumperTouchesOnlyItsOwnTwoPinJumpers() {
    TRadioPanel panel;
    auto* mine = new TTwoJumper(&panel);
    auto* lowerCase = new fixture::ttwojumper(&panel);
    auto* derived = new fixture::TTwoJumperEx(&panel);
    auto* subPanel = new QWidget(&panel);
    // This jumper sits on a plain child widget, not directly on the panel, so SelectJumper must
    // not open it.
    auto* nested = new TTwoJumper(subPanel);
    lowerCase->setClosed(true);
    derived->setClosed(true);
    nested->setClosed(true);
    int raised = 0;
    panel.OnRadioChange = [&](QObject*) { ++raised; };
    panel.SelectJumper(mine);
    QVERIFY(mine->Closed());
    QVERIFY(!lowerCase->Closed());
    QVERIFY(derived->Closed());
    QVERIFY(nested->Closed());
    // Two jumpers change here (mine closes and lowerCase opens), but the handler is still raised
    // only once.
    QCOMPARE(raised, 1);
  }

  void finalAnchorsWaitForThePopup() {
    QWidget popup;
    popup.resize(300, 200);
    TRadioPanel panel(&popup);
    panel.show();
    popup.show();
    // While InPopup is false, the anchors are only stored. The panel keeps its left-top anchors.
    panel.setFinalAnchors(akAll);
    QCOMPARE(panel.FinalAnchors(), akAll);
    QCOMPARE(Anchors(&panel), akLeftTop);
    panel.setInPopup(true);
    // The anchors are applied once InPopup is true. With a 300-wide popup and a 194-wide panel,
    // anchoring the right edge keeps a 106-pixel margin, so at width 400 the panel grows to 400 −
    // 106 = 294.
    panel.setFinalAnchors(akLeft | akTop | akRight);
    QCOMPARE(Anchors(&panel), akLeft | akTop | akRight);
    popup.resize(400, 200);
    QCOMPARE(panel.width(), 294);
  }

  void linesAreCopied() {
    TRadioPanel panel;
    QStringList lines{QStringLiteral("Select the trigger"), QStringLiteral("of the conversion.")};
    // Changing the caller's list afterwards must not show through Lines().
    panel.setLines(lines);
    lines[0] = QStringLiteral("changed");
    lines.append(QStringLiteral("more"));
    QCOMPARE(panel.Lines(),
             (QStringList{QStringLiteral("Select the trigger"), QStringLiteral("of the conversion.")}));
  }

  // OnEnter comes when the focus moves into the panel from another control
  // of its window, not while it moves among the panel's own controls.
  void enterAndExitFollowTheFocus() {
    QWidget window;
    auto* outside = new QPushButton(QStringLiteral("Done"), &window);
    auto* panel = new TRadioPanel(&window);
    auto* box1 = new QLineEdit(panel);
    auto* box2 = new QLineEdit(panel);
    panel->move(0, 40);
    panel->show();
    QStringList log;
    // Any sender other than the panel logs "?", so a wrong sender shows up in the log comparison.
    panel->OnEnter = [&](QObject* s) { log << (s == panel ? QStringLiteral("enter") : QStringLiteral("?")); };
    panel->OnExit = [&](QObject* s) { log << (s == panel ? QStringLiteral("exit") : QStringLiteral("?")); };
    window.show();
    // The window is activated so that focus changes actually move the focus widget; the next line
    // makes sure activation took effect.
    QApplication::setActiveWindow(&window);
    QVERIFY(QApplication::activeWindow() == &window);
    outside->setFocus();
    panel->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), panel);
    QCOMPARE(log, QStringList{QStringLiteral("enter")});
    // Moving between the panel's own edits logs nothing. Leaving for the button logs "exit", and
    // coming back to box2 logs "enter" again.
    box1->setFocus();
    box2->setFocus();
    outside->setFocus();
    box2->setFocus();
    QCOMPARE(log, (QStringList{QStringLiteral("enter"), QStringLiteral("exit"), QStringLiteral("enter")}));
  }

  // A panel freed while the focus is on one of its controls hears nothing
  // of the focus leaving as its controls go.
  void aPanelFreedWithTheFocusInsideHearsNothing() {
    QWidget window;
    auto* outside = new QPushButton(QStringLiteral("Done"), &window);
    auto* panel = new TRadioPanel(&window);
    auto* box = new QLineEdit(panel);
    panel->move(0, 40);
    panel->show();
    window.show();
    QApplication::setActiveWindow(&window);
    outside->setFocus();
    box->setFocus();
    int heard = 0;
    // The handler is installed only after the focus is inside, so only the deletion itself could
    // call it.
    panel->OnExit = [&](QObject*) { ++heard; };
    delete panel;
    QCOMPARE(heard, 0);
    // The box is freed with the panel, so its pointer is only compared, never used.
    QVERIFY(QApplication::focusWidget() != box);
  }
};

// QTEST_MAIN builds the QApplication and runs each private slot as a test. The .moc include is
// needed because Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestRadioPanel)
#include "test_radiopanel.moc"
