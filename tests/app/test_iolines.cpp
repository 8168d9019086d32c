// The digital lines and the interrupt: the elements their panels build on
// entry, and the steps a user takes there ("action -> what the panel shows
// then", see optionsfixture.h).
#include <QButtonGroup>
#include <QtTest>

#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/twojumper.h"
#include "optionsfixture.h"
#include "platform/application.h"
#include "platform/speedbutton.h"
#include "platform/tag.h"
#include "steps.h"
#include "supporter/testmain.h"

namespace {

// Builds the expected state text for the six channel jumpers IRQ2 to IRQ7, closing only the one
// whose number equals `closed`. For example, Channels("6") gives "IRQ2=open IRQ3=open IRQ4=open
// IRQ5=open IRQ6=closed IRQ7=open". Channels("") leaves all six open, because no number compares
// equal to empty text.
QString Channels(const char* closed) {
  QStringList r;
  for (int n = 2; n <= 7; ++n)
    r << QStringLiteral("IRQ%1=%2")
             .arg(n)
             .arg(QString::fromLatin1(closed) == QString::number(n) ? "closed" : "open");
  return r.join(QLatin1Char(' '));
}

}  // namespace

// Each test builds a fresh TOptionsFixture and enters one panel through its highlight name. Later
// entries or steps then act on that same form.
class TestIOLines : public QObject {
  Q_OBJECT
 private slots:
  // Rows as the panel shows them, top to bottom: jumper and buttons of each
  // line, one pixel apart, at the height of the line's label.
  void theDigitalLinesStandInTheirRows_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("jumperTop");
    QTest::addColumn<int>("buttonsTop");
    // D4 to D7 come first, 18 pixels apart. D3 to D0 follow after a wider gap (77 to 103 is 26).
    // So the table order is the panel's top-to-bottom order, not line order.
    QTest::newRow("D4") << 4 << 23 << 24;
    QTest::newRow("D5") << 5 << 41 << 42;
    QTest::newRow("D6") << 6 << 59 << 60;
    QTest::newRow("D7") << 7 << 77 << 78;
    QTest::newRow("D3") << 3 << 103 << 104;
    QTest::newRow("D2") << 2 << 121 << 122;
    QTest::newRow("D1") << 1 << 139 << 140;
    QTest::newRow("D0") << 0 << 157 << 158;
  }
  void theDigitalLinesStandInTheirRows() {
    QFETCH(int, line);
    QFETCH(int, jumperTop);
    QFETCH(int, buttonsTop);
    TOptionsFixture f;
    f.Enter("DIOHighlight1");
    // The three arrays are indexed by the line number itself, so row "D3" reads element 3 of each.
    TTwoJumper* jumper = f.Form->DIOJumpers[line];
    TSpeedButton* input = f.Form->DIOInputButtons[line];
    TSpeedButton* output = f.Form->DIOOutputButtons[line];
    QVERIFY(jumper && input && output);
    // All three controls of a line must share these properties: parent DIOPanel, visible, no
    // object name, and a tag equal to the line number. Handlers can then tell the line from the
    // tag alone.
    for (QWidget* w :
         {static_cast<QWidget*>(jumper), static_cast<QWidget*>(input), static_cast<QWidget*>(output)}) {
      QCOMPARE(w->parentWidget(), f.Form->DIOPanel);
      QVERIFY(w->isVisible());
      QVERIFY(w->objectName().isEmpty());
      QCOMPARE(Tag(w), line);
    }
    QCOMPARE(jumper->geometry(), QRect(136, jumperTop, 34, 18));
    QCOMPARE(jumper->Orientation(), otUp);
    QVERIFY(!jumper->Closed());
    QCOMPARE(input->geometry(), QRect(16, buttonsTop, 49, 17));
    QCOMPARE(output->geometry(), QRect(64, buttonsTop, 49, 17));
    QCOMPARE(input->Caption(), QStringLiteral("Input"));
    QCOMPARE(output->Caption(), QStringLiteral("Output"));
    QCOMPARE(input->GroupIndex(), line + 1);
    QCOMPARE(output->GroupIndex(), line + 1);
    QCOMPARE(input->group(), output->group());
    QCOMPARE(input->group()->buttons().size(), 2);
    // On entry every line starts as output: Output down, Input up, jumper open.
    QVERIFY(!input->Down());
    QVERIFY(output->Down());
    QCOMPARE(input->focusPolicy(), Qt::NoFocus);
    // The label of the line stands three pixels below the jumper's top.
    const QList<QLabel*> labels = f.Form->DIOPanel->findChildren<QLabel*>();
    // The label is found by its text "D<line>", not by position, so the y check below really tests
    // alignment.
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [&](QLabel* l) { return l->text() == QStringLiteral("D%1").arg(line); });
    QVERIFY(label != labels.end());
    QCOMPARE((*label)->y(), jumperTop + 3);
  }

  void theChannelJumpersStandUnderTheirNumbers() {
    TOptionsFixture f;
    f.Enter("IRQSHighlight");
    // Jumper lefts step by 17 pixels from 11. Each jumper is 18 wide and set at y 68, below the
    // number labels.
    const int lefts[] = {11, 28, 45, 62, 79, 96};
    for (int k = 1; k <= 6; ++k) {
      // Slot k (1 to 6) holds the jumper for channel k + 1. For example, k = 1 sits at x 11, its
      // centre is 11 + 18/2 = 20, and the label found at (20, 60) must read "2". Slot 0 stays
      // empty, as the check after the loop requires.
      TTwoJumper* jumper = f.Form->IRQJumpers[k];
      QVERIFY(jumper);
      QCOMPARE(jumper->parentWidget(), f.Form->IRQPanel);
      QCOMPARE(jumper->geometry(), QRect(lefts[k - 1], 68, 18, 34));
      QCOMPARE(jumper->Orientation(), otRight);
      QCOMPARE(Tag(jumper), k);
      QVERIFY(!jumper->Closed() && jumper->isVisible() && jumper->objectName().isEmpty());
      QWidget* above = f.Form->IRQPanel->childAt(jumper->x() + jumper->width() / 2, 60);
      QVERIFY(qobject_cast<QLabel*>(above));
      QCOMPARE(qobject_cast<QLabel*>(above)->text(), QString::number(k + 1));
    }
    QVERIFY(!f.Form->IRQJumpers[0]);
  }

  // A later entry finds both boxes and every jumper as the user left them,
  // with the same six channel jumpers as before.
  void aLaterEntryKeepsChannelAndSource() {
    TOptionsFixture f;
    f.Enter("IRQHighlight");
    // A copy of the pointer array, so a later comparison shows that reentering reuses the same
    // jumper objects instead of building new ones.
    const auto first = f.Form->IRQJumpers;
    // Picking source 1 and then clicking IRQ6 sets the channel box to 5, since items count IRQ2 as
    // 1. The source box stays at 1 with its jumper right.
    f.Do(QStringLiteral("pick IRQSBox 1"));
    f.Do(QStringLiteral("click IRQ6"));
    const QStringList shown =
        Channels("6").split(QLatin1Char(' ')) + QStringList{"IRQBox=5", "IRQSBox=1", "IRQSJumper=right"};
    // Mismatches returns an empty string when every listed state matches the panel.
    QCOMPARE(f.Mismatches(shown), QString());
    f.Do(QStringLiteral("reenter IRQPanel"));
    // Only the entry counter changes on reentry. Every other state is compared against the same
    // list as before.
    QCOMPARE(f.Mismatches(shown + QStringList{"IRQPanel.entries=2"}), QString());
    QCOMPARE(f.Form->IRQJumpers, first);
    // Exactly six jumpers under the panel means reentry added none beside the old ones.
    QCOMPARE(f.Form->IRQPanel->findChildren<TTwoJumper*>().size(), 6);
  }

  void stepsShowOnBothSides_data() {
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<QStringList>("steps");
    // Expected text with all six channel jumpers open, shared by the rows where the channel is
    // None.
    const QString none = Channels("");
    // Clicking a line's jumper closes it and flips that line to input. Clicking the active button
    // again changes nothing. Other lines (D2, D4, D7) stay as they were.
    QTest::newRow("digital lines")
        << "DIOHighlight0"
        << QStringList{"click D3 -> D3=closed D3.Input=down D3.Output=up D2=open D2.Output=down",
                       "click D3.Output -> D3=open D3.Input=up D3.Output=down",
                       "click D3.Input -> D3=closed D3.Input=down D3.Output=up",
                       "click D3.Input -> D3=closed D3.Input=down D3.Output=up",
                       "click D3 -> D3=open D3.Input=up D3.Output=down",
                       "click D7.Input -> D7=closed D3=open D4=open"};

    QTest::newRow("IRQ entry") << "IRQHighlight"
                               << QStringList{"-> IRQPanel.entries=1 IRQBox=0 IRQSBox=0 IRQSJumper=open " +
                                              none};
    // Picking a channel while the source is None moves the source to item 2 (left). Setting the
    // source back to None returns the channel to None and opens every jumper.
    QTest::newRow("IRQ5, then source None")
        << "IRQHighlight"
        << QStringList{"pick IRQBox 4 -> IRQSBox=2 IRQSJumper=left " + Channels("5"),
                       "pick IRQSBox 0 -> IRQBox=0 IRQSJumper=open " + none};
    QTest::newRow("channel picks") << "IRQHighlight"
                                   << QStringList{"pick IRQBox 1 -> IRQSBox=2 " + Channels("2"),
                                                  "pick IRQBox 6 -> IRQSBox=2 " + Channels("7"),
                                                  "pick IRQBox 0 -> IRQSBox=0 IRQSJumper=open " + none};
    // Clicking another channel jumper moves the channel box to that channel (IRQ3 is item 2) but
    // keeps the chosen source.
    QTest::newRow("IRQ3 click while IRQ5")
        << "IRQHighlight"
        << QStringList{"pick IRQBox 4", "pick IRQSBox 1 -> IRQBox=4 IRQSJumper=right",
                       "click IRQ3 -> IRQBox=2 IRQSBox=1 IRQSJumper=right " + Channels("3")};
    // Clicking the one closed channel jumper opens it, and both boxes fall back to None.
    QTest::newRow("closed jumper clicked open")
        << "IRQHighlight"
        << QStringList{"pick IRQBox 4", "click IRQ5 -> IRQBox=0 IRQSBox=0 IRQSJumper=open " + none};
    // Closing a channel jumper from None selects that channel and sets the source to item 2, just
    // as picking from the box does.
    QTest::newRow("channel jumper from None")
        << "IRQHighlight" << QStringList{"click IRQ4 -> IRQBox=3 IRQSBox=2 IRQSJumper=left " + Channels("4")};
    QTest::newRow("source External from None")
        << "IRQSHighlight"
        << QStringList{"pick IRQSBox 1 -> IRQBox=1 IRQSJumper=right " + Channels("2"),
                       "pick IRQSBox 2 -> IRQBox=1 IRQSJumper=left " + Channels("2")};
    // Each click on the source jumper steps it left, then right, then open. The channel follows:
    // IRQ2 while a source is set, None once it opens.
    QTest::newRow("source jumper cycle")
        << "IRQHighlight"
        << QStringList{"click IRQSJumper -> IRQSBox=2 IRQSJumper=left IRQBox=1 " + Channels("2"),
                       "click IRQSJumper -> IRQSBox=1 IRQSJumper=right IRQBox=1 " + Channels("2"),
                       "click IRQSJumper -> IRQSBox=0 IRQSJumper=open IRQBox=0 " + none};
    // Typed text that names nothing counts as a choice other than "None".
    QTest::newRow("channel text from None")
        << "IRQHighlight"
        << QStringList{"type IRQBox xyz -> IRQBox=-1 IRQBox.text=xyz IRQSBox=2 IRQSJumper=left " + none};
    // Unlike the None case, typed text here clears the closed IRQ5 jumper, so all six end open.
    QTest::newRow("channel text while IRQ5")
        << "IRQHighlight"
        << QStringList{"pick IRQBox 4", "type IRQBox 9 -> IRQBox=-1 IRQSBox=2 IRQSJumper=left " + none};
    // An unnamed source text leaves the source jumper open, yet the channel still moves to IRQ2 as
    // if a source were chosen.
    QTest::newRow("source text from None")
        << "IRQHighlight"
        << QStringList{"type IRQSBox xyz -> IRQSBox=-1 IRQSBox.text=xyz IRQSJumper=open IRQBox=1 " +
                       Channels("2")};
    QTest::newRow("source text while External")
        << "IRQHighlight"
        << QStringList{"pick IRQSBox 1",
                       "type IRQSBox Int -> IRQSBox=-1 IRQSJumper=right IRQBox=1 " + Channels("2")};
  }
  void stepsShowOnBothSides() {
    QFETCH(QString, highlight);
    QFETCH(QStringList, steps);
    RunSteps(highlight, steps);
  }
};

PX_TEST_MAIN(TestIOLines)

#include "test_iolines.moc"
