// InPortB / OutPortB and the process-wide backend.
#include <QtTest>
#include <vector>

#include "portaccesstostring.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"

using TAccesses = std::vector<TRecordedAccess>;

class TPortDispatchTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutBackendReadsDriverNotLoaded();
  void portAndValueAreCutToTheirWidth_data();
  void portAndValueAreCutToTheirWidth();
  void scopeRestoresPreviousBackend();
  void nullBackendMeansNoDriver();
};

// With no backend installed, every read answers kDriverNotLoaded. The write to 0x201 goes nowhere,
// so reading that port afterwards still gives kDriverNotLoaded rather than the 0 written.
void TPortDispatchTest::withoutBackendReadsDriverNotLoaded() {
  QCOMPARE(InPortB(0x61), kDriverNotLoaded);
  QCOMPARE(InPortB(0x200), kDriverNotLoaded);
  OutPortB(0x201, 0);
  QCOMPARE(InPortB(0x201), kDriverNotLoaded);
}

// Each row pairs a 32-bit port and value with the 16-bit port and 8-bit value the backend must
// see. For example, port 0x10202 keeps its low 16 bits (0x202), and value 0x1234 keeps its low
// byte (0x34).
void TPortDispatchTest::portAndValueAreCutToTheirWidth_data() {
  QTest::addColumn<std::uint32_t>("port");
  QTest::addColumn<std::uint32_t>("value");
  QTest::addColumn<std::uint16_t>("portSeen");
  QTest::addColumn<std::uint8_t>("valueSeen");
  QTest::newRow("plain") << 0x202u << 7u << std::uint16_t(0x202) << std::uint8_t(7);
  QTest::newRow("wide port") << 0x10202u << 7u << std::uint16_t(0x202) << std::uint8_t(7);
  QTest::newRow("wide value") << 0x201u << 0x1234u << std::uint16_t(0x201) << std::uint8_t(0x34);
  QTest::newRow("all ones") << 0xFFFFFFFFu << 0xFFFFFFFFu << std::uint16_t(0xFFFF) << std::uint8_t(0xFF);
}

void TPortDispatchTest::portAndValueAreCutToTheirWidth() {
  QFETCH(std::uint32_t, port);
  QFETCH(std::uint32_t, value);
  QFETCH(std::uint16_t, portSeen);
  QFETCH(std::uint8_t, valueSeen);
  // The scope installs a fresh recording backend for the body of this test and puts back the one
  // that was there before.
  TPortBackendScope<TRecordingBackend> ports;
  OutPortB(port, value);
  // No read is scripted, so the recording backend answers kOpenBus, which is the value the
  // expected list records.
  InPortB(port);
  QCOMPARE(ports->Accesses(), (TAccesses{PortWrite(portSeen, valueSeen), PortRead(portSeen, kOpenBus)}));
}

// Scopes nest like a stack: the innermost backend answers, and closing a scope makes the enclosing
// one current again.
void TPortDispatchTest::scopeRestoresPreviousBackend() {
  {
    TPortBackendScope<TRecordingBackend> outer;
    outer->setDefaultValue(0x11);
    {
      TPortBackendScope<TRecordingBackend> inner;
      inner->setDefaultValue(0x22);
      QCOMPARE(&PortBackend(), &inner.Backend());
      QCOMPARE(InPortB(0x300), 0x22u);
    }
    QCOMPARE(&PortBackend(), &outer.Backend());
    QCOMPARE(InPortB(0x300), 0x11u);
    // Only the read made after the inner scope closed reached the outer backend; the earlier read
    // went to the inner one.
    QCOMPARE(outer->Accesses().size(), std::size_t(1));
  }
  // Once both scopes are gone the process is back to having no backend.
  QCOMPARE(InPortB(0x300), kDriverNotLoaded);
}

// setPortBackend hands back ownership of the backend it replaces, here the scope's own. With null
// installed, reads behave as with no backend at all.
void TPortDispatchTest::nullBackendMeansNoDriver() {
  TPortBackendScope<TRecordingBackend> ports;
  std::unique_ptr<TPortBackend> taken = setPortBackend(nullptr);
  QCOMPARE(taken.get(), &ports.Backend());
  QCOMPARE(InPortB(0x61), kDriverNotLoaded);
  // Reinstalls the taken backend, so the process is again in the state the scope set up when the
  // scope closes.
  setPortBackend(std::move(taken));
}

QTEST_APPLESS_MAIN(TPortDispatchTest)
#include "tst_portdispatch.moc"
