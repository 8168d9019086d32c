// The option tables without a window: every row both ways, what a box
// without an item shows, and which row a drawing that no row has means.
#include <QTest>

#include "app/optiontables.h"

using namespace options;

namespace {

const TOptionTable& Table(const QString& name) {
  static const QMap<QString, const TOptionTable*> kTables = {
      {"A/D range", &kADRange},      {"trigger", &kTrigger},        {"auto start", &kAutoStart},
      {"timer clock", &kTimerClock}, {"IRQ channel", &kIRQChannel}, {"IRQ source", &kIRQSource},
  };
  return *kTables.value(name);
}

QList<int> Positions(const TOptionTable& table, const TOptionRow& row) {
  return QList<int>(row.positions.begin(), row.positions.begin() + table.jumpers);
}

std::vector<TPosition> Drawing(const QList<int>& positions) {
  return std::vector<TPosition>(positions.begin(), positions.end());
}

constexpr int O = kPinsOpen;
constexpr int C = kPinsClosed;

}  // namespace

class TestOptionTables : public QObject {
  Q_OBJECT
 private slots:
  // Each choice's drawing, and the choice each drawing means whichever of
  // its jumpers the user moved last.
  void everyRowBothWays_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<int>>("drawing");
    QTest::newRow("+-5 V: BIP, 5V") << "A/D range" << 0 << QList<int>{jsRight, jsLeft};
    QTest::newRow("+-10 V: BIP, 10V") << "A/D range" << 1 << QList<int>{jsRight, jsRight};
    QTest::newRow("0 to 10 V: UNIP, 5V") << "A/D range" << 2 << QList<int>{jsLeft, jsLeft};
    QTest::newRow("R/W Only: open") << "trigger" << 0 << QList<int>{jsOpen};
    QTest::newRow("Timer: TMR") << "trigger" << 1 << QList<int>{jsRight};
    QTest::newRow("External: EXT") << "trigger" << 2 << QList<int>{jsLeft};
    QTest::newRow("Write Initiated: open") << "auto start" << 0 << QList<int>{O};
    QTest::newRow("Read/Write Initiated: closed") << "auto start" << 1 << QList<int>{C};
    QTest::newRow("clock clear: open") << "timer clock" << int(kClockClear) << QList<int>{O};
    QTest::newRow("clock ticked: closed") << "timer clock" << int(kClockTicked) << QList<int>{C};
    QTest::newRow("channel None: all open") << "IRQ channel" << 0 << QList<int>{O, O, O, O, O, O};
    QTest::newRow("IRQ2") << "IRQ channel" << 1 << QList<int>{C, O, O, O, O, O};
    QTest::newRow("IRQ3") << "IRQ channel" << 2 << QList<int>{O, C, O, O, O, O};
    QTest::newRow("IRQ4") << "IRQ channel" << 3 << QList<int>{O, O, C, O, O, O};
    QTest::newRow("IRQ5") << "IRQ channel" << 4 << QList<int>{O, O, O, C, O, O};
    QTest::newRow("IRQ6") << "IRQ channel" << 5 << QList<int>{O, O, O, O, C, O};
    QTest::newRow("IRQ7") << "IRQ channel" << 6 << QList<int>{O, O, O, O, O, C};
    QTest::newRow("source None: open") << "IRQ source" << 0 << QList<int>{jsOpen};
    QTest::newRow("source External: EXT") << "IRQ source" << 1 << QList<int>{jsRight};
    QTest::newRow("source End Of Conversion: EOC") << "IRQ source" << 2 << QList<int>{jsLeft};
  }
  void everyRowBothWays() {
    QFETCH(QString, table);
    QFETCH(int, item);
    QFETCH(QList<int>, drawing);
    const TOptionTable& t = Table(table);
    const TOptionRow* row = RowOfItem(t, item);
    QVERIFY(row);
    QCOMPARE(row->item, item);
    QCOMPARE(Positions(t, *row), drawing);
    const std::vector<TPosition> d = Drawing(drawing);
    for (int moved = 0; moved < t.jumpers; ++moved) QCOMPARE(RowOfDrawing(t, d, moved).item, item);
  }

  // A box whose text names no item: the A/D range shows the +-5 V
  // positions, the auto start closes its jumper, the channel opens all six;
  // the trigger and the source leave their jumpers.
  void aBoxWithoutAnItem_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<int>>("drawing");  // empty: the drawing stays
    QTest::newRow("A/D range") << "A/D range" << -1 << QList<int>{jsRight, jsLeft};
    QTest::newRow("trigger") << "trigger" << -1 << QList<int>{};
    QTest::newRow("auto start") << "auto start" << -1 << QList<int>{C};
    QTest::newRow("IRQ channel") << "IRQ channel" << -1 << QList<int>{O, O, O, O, O, O};
    QTest::newRow("IRQ channel past IRQ7") << "IRQ channel" << 7 << QList<int>{O, O, O, O, O, O};
    QTest::newRow("IRQ source") << "IRQ source" << -1 << QList<int>{};
  }
  void aBoxWithoutAnItem() {
    QFETCH(QString, table);
    QFETCH(int, item);
    QFETCH(QList<int>, drawing);
    const TOptionTable& t = Table(table);
    const TOptionRow* row = RowOfItem(t, item);
    if (drawing.isEmpty()) {
      QVERIFY(!row);
      return;
    }
    QVERIFY(row);
    QCOMPARE(Positions(t, *row), drawing);
  }

  // A drawing that no row has: the jumper the user moved keeps its place
  // and the row it names tells where the others go.
  void theMovedJumperDecides_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("drawing");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("item");
    QTest::newRow("UNIP put to 10V: 0 to 10 V") << "A/D range" << QList<int>{jsLeft, jsRight} << 0 << 2;
    QTest::newRow("10V put to UNIP: +-10 V") << "A/D range" << QList<int>{jsLeft, jsRight} << 1 << 1;
    QTest::newRow("IRQ4 closed beside IRQ6") << "IRQ channel" << QList<int>{O, O, C, O, C, O} << 2 << 3;
    QTest::newRow("IRQ6 closed beside IRQ4") << "IRQ channel" << QList<int>{O, O, C, O, C, O} << 4 << 5;
  }
  void theMovedJumperDecides() {
    QFETCH(QString, table);
    QFETCH(QList<int>, drawing);
    QFETCH(int, moved);
    QFETCH(int, item);
    QCOMPARE(RowOfDrawing(Table(table), Drawing(drawing), moved).item, item);
  }
};

QTEST_APPLESS_MAIN(TestOptionTables)

#include "test_optiontables.moc"
