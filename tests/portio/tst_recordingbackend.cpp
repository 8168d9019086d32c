/*
 * Checks the recording backend, which answers each read of a port first from that port's queue of
 * scripted values, then from a steady value, then from a default. Every In and Out is recorded in
 * order, whether it is called directly or through InPortB and OutPortB while a scope has installed
 * the backend. The OnAccess callback sees each access after it has been appended.
 */
#include <QtTest>
#include <vector>

#include "portaccesstostring.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"

using TAccesses = std::vector<TRecordedAccess>;
// Registered so the access vector can serve as a QTest data column.
Q_DECLARE_METATYPE(TAccesses)

class TRecordingBackendTest : public QObject {
  Q_OBJECT

 private slots:
  void readsFollowScriptThenSteadyThenDefault();
  void recordsEveryAccessInOrder_data();
  void recordsEveryAccessInOrder();
  void onAccessSeesEachRecordedAccess();
  void portsDoNotShareScripts();
};

// A second ScriptReads on the same port queues after the first, and the steady value repeats once
// the three scripted values are used up. Other ports fall back to the default value, and a backend
// with no default set answers kOpenBus.
void TRecordingBackendTest::readsFollowScriptThenSteadyThenDefault() {
  TRecordingBackend ports;
  ports.ScriptReads(0x202, {0x80, 0x80});
  ports.ScriptReads(0x202, {0x00});
  ports.setSteadyValue(0x202, 0x81);
  ports.setDefaultValue(kDriverNotLoaded);
  const std::vector<std::uint32_t> expected = {0x80, 0x80, 0x00, 0x81, 0x81};
  std::vector<std::uint32_t> read;
  for (std::size_t i = 0; i < expected.size(); ++i) read.push_back(ports.In(0x202));
  QCOMPARE(read, expected);
  QCOMPARE(ports.In(0x203), kDriverNotLoaded);
  QCOMPARE(TRecordingBackend().In(0x300), kOpenBus);
}

void TRecordingBackendTest::recordsEveryAccessInOrder_data() {
  QTest::addColumn<TAccesses>("expected");
  // Each sequence is replayed through InPortB / OutPortB and must come back as it went in.
  QTest::newRow("a/d conversion") << TAccesses{PortWrite(0x202, 3),   PortWrite(0x201, 0),
                                               PortRead(0x202, 0x80), PortRead(0x202, 0x00),
                                               PortRead(0x200, 0xF0), PortRead(0x201, 0xFF)};
  QTest::newRow("driver probe") << TAccesses{PortRead(0x61, 0xAA55)};
  QTest::newRow("writes only") << TAccesses{PortWrite(0x3FA, 7), PortWrite(0x3F9, 0xFF), PortWrite(0x3FA, 7)};
}

void TRecordingBackendTest::recordsEveryAccessInOrder() {
  QFETCH(TAccesses, expected);
  TPortBackendScope<TRecordingBackend> ports;
  // All reads are scripted before any access happens, so a port read twice (0x202) answers its
  // values in the row's order.
  for (const TRecordedAccess& a : expected)
    if (a.kind == TRecordedAccess::paRead) ports->ScriptReads(a.port, {a.value});
  for (const TRecordedAccess& a : expected) {
    if (a.kind == TRecordedAccess::paRead)
      QCOMPARE(InPortB(a.port), a.value);
    else
      OutPortB(a.port, a.value);
  }
  QCOMPARE(ports->Accesses(), expected);
  // ClearAccesses empties the recorded list.
  ports->ClearAccesses();
  QVERIFY(ports->Accesses().empty());
}

void TRecordingBackendTest::onAccessSeesEachRecordedAccess() {
  TRecordingBackend ports;
  TAccesses seen;
  std::size_t recordedWhenSeen = 0;
  ports.OnAccess = [&](const TRecordedAccess& a) {
    seen.push_back(a);
    // Recording the list size shows the callback runs after the access is appended: 1 after the
    // write and 2 after the read.
    recordedWhenSeen = ports.Accesses().size();
  };
  ports.Out(0x202, 5);
  QCOMPARE(recordedWhenSeen, std::size_t(1));
  ports.In(0x202);
  QCOMPARE(seen, ports.Accesses());
  QCOMPARE(recordedWhenSeen, std::size_t(2));
}

void TRecordingBackendTest::portsDoNotShareScripts() {
  TRecordingBackend ports;
  ports.ScriptReads(0x200, {0x10});
  ports.ScriptReads(0x201, {0x20});
  QCOMPARE(ports.In(0x201), 0x20u);
  QCOMPARE(ports.In(0x200), 0x10u);
  // Each port keeps its own queue, so reading 0x201 first does not use up 0x200's value. With no
  // steady value or default set, an emptied queue reads kOpenBus.
  QCOMPARE(ports.In(0x200), kOpenBus);
}

QTEST_APPLESS_MAIN(TRecordingBackendTest)
#include "tst_recordingbackend.moc"
