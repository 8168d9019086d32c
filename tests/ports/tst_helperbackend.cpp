// The program's helper backend against the real helper code over a socket
// pair: the calibration's port sequence arrives in order, what does not fit
// the card's pattern is refused and counted, malformed and split requests
// are handled, closing the program's end ends the helper, and a helper that
// is gone leaves the ports out of reach without taking the program down.
#include <QtTest>
#include <vector>

#include "helperpair.h"
#include "portio/portaccesstostring.h"
#include "portio/portbackendscope.h"

using TAccesses = std::vector<TRecordedAccess>;

class THelperBackendTest : public QObject {
  Q_OBJECT

 private slots:
  void calibrationSequenceArrivesInOrder();
  void outsideThePatternIsRefusedAndCounted_data();
  void outsideThePatternIsRefusedAndCounted();
  void longRunsOfWritesNeedNoRead();
  void closingTheSocketEndsTheHelper();
  void malformedRequestsAreAnsweredAndCounted();
  void requestsSplitAnywhereAreServed();
  void lostHelperLeavesThePortsOutOfReach();
};

void THelperBackendTest::calibrationSequenceArrivesInOrder() {
  THelperPair pair;
  QVERIFY(pair.Ready());
  pair.Ports.ScriptReads(0x61, {0x20});
  pair.Ports.ScriptReads(0x302, {0x83, 0x03});
  pair.Ports.ScriptReads(0x300, {0xA3});
  pair.Ports.ScriptReads(0x301, {0x7F});
  {
    TPortBackendScope<THelperBackend> ports(pair.Backend());
    QCOMPARE(InPortB(0x61), 0x20u);
    OutPortB(0x302, 3);
    OutPortB(0x301, 0);
    QCOMPARE(InPortB(0x302), 0x83u);  // busy
    QCOMPARE(InPortB(0x302), 0x03u);
    QCOMPARE(InPortB(0x300), 0xA3u);
    QCOMPARE(InPortB(0x301), 0x7Fu);
    QVERIFY(ports->Connected());
    QCOMPARE(ports->Refused(), std::uint64_t(0));
  }
  const TServeReport report = pair.Finish();
  const TAccesses expected{PortRead(0x61, 0x20),  PortWrite(0x302, 3),   PortWrite(0x301, 0),
                           PortRead(0x302, 0x83), PortRead(0x302, 0x03), PortRead(0x300, 0xA3),
                           PortRead(0x301, 0x7F)};
  QCOMPARE(pair.Ports.Accesses(), expected);
  QCOMPARE(report.requests, std::uint64_t(7));
  QCOMPARE(report.refused, std::uint64_t(0));
}

void THelperBackendTest::outsideThePatternIsRefusedAndCounted_data() {
  QTest::addColumn<bool>("write");
  QTest::addColumn<int>("port");
  QTest::addColumn<int>("value");
  QTest::newRow("read keyboard 0x60") << false << 0x60 << 0;
  QTest::newRow("read 0x203") << false << 0x203 << 0;
  QTest::newRow("read 0x400") << false << 0x400 << 0;
  QTest::newRow("write speaker 0x61") << true << 0x61 << 0x03;
  QTest::newRow("write result 0x200") << true << 0x200 << 0;
  QTest::newRow("write channel 8 0x202") << true << 0x202 << 8;
  QTest::newRow("write start 1 0x201") << true << 0x201 << 1;
  QTest::newRow("write disk command 0x1F7") << true << 0x1F7 << 0xEC;
  QTest::newRow("write pci reset 0xCF9") << true << 0xCF9 << 0x06;
}

void THelperBackendTest::outsideThePatternIsRefusedAndCounted() {
  QFETCH(bool, write);
  QFETCH(int, port);
  QFETCH(int, value);
  THelperPair pair;
  QVERIFY(pair.Ready());
  pair.Ports.setDefaultValue(0x11);
  {
    TPortBackendScope<THelperBackend> ports(pair.Backend());
    if (write)
      OutPortB(std::uint32_t(port), std::uint32_t(value));
    else
      QCOMPARE(InPortB(std::uint32_t(port)), kOpenBus);
    // The helper goes on serving what fits.
    QCOMPARE(InPortB(0x202), 0x11u);
    QCOMPARE(ports->Refused(), std::uint64_t(1));
  }
  const TServeReport report = pair.Finish();
  QCOMPARE(pair.Ports.Accesses(), TAccesses{PortRead(0x202, 0x11)});
  QCOMPARE(report.requests, std::uint64_t(2));
  QCOMPARE(report.refused, std::uint64_t(1));
  QVERIFY(report.endedByEof);
}

void THelperBackendTest::longRunsOfWritesNeedNoRead() {
  // Far more writes than may wait for their answers: none is lost, none
  // blocks, and they reach the ports in order before the read.
  THelperPair pair;
  QVERIFY(pair.Ready());
  constexpr int kWrites = 3 * THelperBackend::kMaxWritesAhead + 5;
  TAccesses expected;
  {
    TPortBackendScope<THelperBackend> ports(pair.Backend());
    for (int i = 0; i < kWrites; ++i) {
      const std::uint8_t channel = std::uint8_t(i % 9);  // 8 is no channel: refused
      OutPortB(0x202, channel);
      if (channel < 8) expected.push_back(PortWrite(0x202, channel));
    }
    QCOMPARE(InPortB(0x200), kOpenBus);  // the stand-in's default
    expected.push_back(PortRead(0x200, kOpenBus));
    QCOMPARE(ports->Refused(), std::uint64_t(kWrites / 9));
  }
  const TServeReport report = pair.Finish();
  QCOMPARE(pair.Ports.Accesses(), expected);
  QCOMPARE(report.requests, std::uint64_t(kWrites + 1));
}

void THelperBackendTest::closingTheSocketEndsTheHelper() {
  THelperPair pair;
  QVERIFY(pair.Ready());
  pair.CloseProgramEnd();
  const TServeReport report = pair.Finish();
  QVERIFY(report.endedByEof);
  QCOMPARE(report.requests, std::uint64_t(0));
  QVERIFY(pair.Ports.Accesses().empty());
}

void THelperBackendTest::malformedRequestsAreAnsweredAndCounted() {
  THelperPair pair;
  QVERIFY(pair.Ready());
  pair.Ports.setDefaultValue(0x42);
  // Three malformed frames, then a good read.
  const QByteArray garbage(
      "\x00\x61\x00\x00"
      "\x01\x61\x00\x09"
      "\xFF\xFF\xFF\xFF"
      "\x01\x61\x00\x00",
      16);
  QVERIFY(WriteFull(pair.ProgramEnd(), reinterpret_cast<const std::uint8_t*>(garbage.constData()), 16));
  std::uint8_t answers[4 * kAnswerSize];
  QCOMPARE(ReadFull(pair.ProgramEnd(), answers, sizeof answers, 5000), sizeof answers);
  const QByteArray expected("\x01\xFF\x01\xFF\x01\xFF\x00\x42", 8);
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(answers), 8), expected);
  pair.CloseProgramEnd();
  const TServeReport report = pair.Finish();
  QCOMPARE(report.requests, std::uint64_t(4));
  QCOMPARE(report.refused, std::uint64_t(3));
  QCOMPARE(pair.Ports.Accesses(), TAccesses{PortRead(0x61, 0x42)});
}

void THelperBackendTest::requestsSplitAnywhereAreServed() {
  THelperPair pair;
  QVERIFY(pair.Ready());
  pair.Ports.setDefaultValue(0x24);
  // Two requests sent a byte at a time, with a trailing half request that
  // the end of the stream cuts off.
  const QByteArray bytes(
      "\x02\x02\x02\x05"
      "\x01\x00\x02\x00"
      "\x01\x61",
      10);
  for (char byte : bytes)
    QVERIFY(WriteFull(pair.ProgramEnd(), reinterpret_cast<const std::uint8_t*>(&byte), 1));
  std::uint8_t answers[2 * kAnswerSize];
  QCOMPARE(ReadFull(pair.ProgramEnd(), answers, sizeof answers, 5000), sizeof answers);
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(answers), 4), QByteArray("\x00\x00\x00\x24", 4));
  pair.CloseProgramEnd();
  const TServeReport report = pair.Finish();
  QVERIFY(report.endedByEof);
  QCOMPARE(report.requests, std::uint64_t(2));
  QCOMPARE(pair.Ports.Accesses(), (TAccesses{PortWrite(0x202, 5), PortRead(0x200, 0x24)}));
}

void THelperBackendTest::lostHelperLeavesThePortsOutOfReach() {
  THelperPair pair;
  QVERIFY(pair.Ready());
  pair.Ports.setDefaultValue(0x33);
  TPortBackendScope<THelperBackend> ports(pair.Backend());
  QCOMPARE(InPortB(0x61), 0x33u);
  pair.KillHelperEnd();
  pair.Finish();
  // No SIGPIPE, no hang: the ports just answer as an empty bus.
  OutPortB(0x202, 1);
  QCOMPARE(InPortB(0x61), kOpenBus);
  QVERIFY(!ports->Connected());
  QCOMPARE(InPortB(0x200), kOpenBus);
  QCOMPARE(pair.Ports.Accesses(), TAccesses{PortRead(0x61, 0x33)});
}

QTEST_APPLESS_MAIN(THelperBackendTest)
#include "tst_helperbackend.moc"
