// The card's access pattern, the one filter of both the port helper and the
// in-process hardware backend, and the gate that applies and counts it.
#include <QtTest>

#include "portio/recordingbackend.h"
#include "ports/portpattern.h"

// Checks CardPatternAllows, the filter that decides whether one port request may reach the
// hardware, against a table of reads and writes, and then checks TCardPortGate, which applies that
// filter. The table covers the 0x61 probe and the three register offsets at three card bases, and
// it checks that neighbouring and unrelated ports are refused. The gate test routes the gate's
// read and write functions to a recording backend. It then compares what reached the backend and
// how many refusals the gate counted.
Q_DECLARE_METATYPE(TPortOp)

class TPortPatternTest : public QObject {
  Q_OBJECT

 private slots:
  void allows_data();
  void allows();
  void gateReachesOnlyAllowedAndCounts();
};

// Each row gives an operation, a port, a value and whether the filter must let it through. Reads
// always carry value 0.
void TPortPatternTest::allows_data() {
  QTest::addColumn<TPortOp>("op");
  QTest::addColumn<int>("port");
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("allowed");
  const TPortOp r = TPortOp::poRead;
  const TPortOp w = TPortOp::poWrite;
  // The probe.
  QTest::newRow("read 0x61") << r << 0x61 << 0 << true;
  QTest::newRow("write 0x61") << w << 0x61 << 0 << false;
  QTest::newRow("read 0x60 keyboard") << r << 0x60 << 0 << false;
  QTest::newRow("read 0x62") << r << 0x62 << 0 << false;
  // The card's registers at the lowest, a middle and the highest base.
  for (const int base : {0x100, 0x200, 0x3F8}) {
    // Row names carry the base in lowercase hex, for example 0x3F8 gives "3f8", so rows stay
    // unique across the three bases.
    const QByteArray b = QByteArray::number(base, 16);
    QTest::newRow("read b+0 at " + b) << r << base << 0 << true;
    QTest::newRow("read b+1 at " + b) << r << base + 1 << 0 << true;
    QTest::newRow("read b+2 at " + b) << r << base + 2 << 0 << true;
    QTest::newRow("read b+3 at " + b) << r << base + 3 << 0 << false;
    QTest::newRow("read b+7 at " + b) << r << base + 7 << 0 << false;
    QTest::newRow("write b+0 at " + b) << w << base << 0 << false;
    // At base+1 only the value 0 passes. Values 1 and 0xFF are refused.
    QTest::newRow("write b+1 0 at " + b) << w << base + 1 << 0 << true;
    QTest::newRow("write b+1 1 at " + b) << w << base + 1 << 1 << false;
    QTest::newRow("write b+1 0xFF at " + b) << w << base + 1 << 0xFF << false;
    QTest::newRow("write b+2 0 at " + b) << w << base + 2 << 0 << true;
    // At base+2 the values 0 to 7 pass, and 8 and 0x80 are refused.
    QTest::newRow("write b+2 7 at " + b) << w << base + 2 << 7 << true;
    QTest::newRow("write b+2 8 at " + b) << w << base + 2 << 8 << false;
    QTest::newRow("write b+2 0x80 at " + b) << w << base + 2 << 0x80 << false;
    QTest::newRow("write b+3 at " + b) << w << base + 3 << 0 << false;
    QTest::newRow("write b+7 at " + b) << w << base + 7 << 0 << false;
  }
  // Below and above the card space, whatever the offset.
  QTest::newRow("read 0xF8") << r << 0xF8 << 0 << false;
  // 0xFA is 0xF8+2, an offset that is allowed at a card base but lies below the card space.
  QTest::newRow("read 0xFA") << r << 0xFA << 0 << false;
  QTest::newRow("write 0xFA 0") << w << 0xFA << 0 << false;
  QTest::newRow("write 0xF9 0") << w << 0xF9 << 0 << false;
  QTest::newRow("read 0x400") << r << 0x400 << 0 << false;
  QTest::newRow("write 0x402 0") << w << 0x402 << 0 << false;
  QTest::newRow("write 0x401 0") << w << 0x401 << 0 << false;
  QTest::newRow("read 0xCF8 pci") << r << 0xCF8 << 0 << false;
  QTest::newRow("write 0xCF9 0 reset") << w << 0xCF9 << 0 << false;
  QTest::newRow("read 0xFFFA") << r << 0xFFFA << 0 << false;
  QTest::newRow("write 0x1F7 disk command") << w << 0x1F7 << 0x20 << false;
  QTest::newRow("write 0x3F6 disk control") << w << 0x3F6 << 0x04 << false;
}

void TPortPatternTest::allows() {
  QFETCH(TPortOp, op);
  QFETCH(int, port);
  QFETCH(int, value);
  QFETCH(bool, allowed);
  // The int columns are narrowed to the 16-bit port and 8-bit value of the request.
  QCOMPARE(CardPatternAllows({op, std::uint16_t(port), std::uint8_t(value)}), allowed);
}

void TPortPatternTest::gateReachesOnlyAllowedAndCounts() {
  TRecordingBackend ports;
  // A default of 0x3C tells a read that reached the backend apart from kRefusedRead.
  ports.setDefaultValue(0x3C);
  TCardPortGate gate({[&](std::uint16_t port) { return std::uint8_t(ports.In(port)); },
                      [&](std::uint16_t port, std::uint8_t value) { ports.Out(port, value); }});
  QCOMPARE(gate.In(0x61), std::uint8_t(0x3C));
  QCOMPARE(gate.In(0x64), kRefusedRead);
  // 0x302 is base 0x300 plus 2, and the value 5 lies within 0 to 7, so the write passes. 0x300 is
  // base+0, where writes are refused.
  QVERIFY(gate.Out(0x302, 5));
  QVERIFY(!gate.Out(0x300, 5));
  gate.RefuseMalformed();
  QCOMPARE(ports.Accesses(), (std::vector<TRecordedAccess>{PortRead(0x61, 0x3C), PortWrite(0x302, 5)}));
  // The three refusals are the read of 0x64, the write to 0x300 and RefuseMalformed. None of them
  // shows in the backend's accesses.
  QCOMPARE(gate.Refused(), std::uint64_t(3));
}

QTEST_APPLESS_MAIN(TPortPatternTest)
#include "tst_portpattern.moc"
