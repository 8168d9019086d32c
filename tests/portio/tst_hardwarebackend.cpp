// The hardware backend's checks, over stand-in port instructions: no real
// port is read or written here. Only the ports asked of the kernel, and of
// those only the card's access pattern, reach an instruction.
#include <QtTest>
#include <vector>

#include "portaccesstostring.h"
#include "portio/hardwarebackend.h"
#include "portio/recordingbackend.h"

using TAccesses = std::vector<TRecordedAccess>;

class THardwareBackendTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyGrantedPortsAreTouched_data();
  void onlyGrantedPortsAreTouched();
  void onlyTheCardsPatternIsWritten_data();
  void onlyTheCardsPatternIsWritten();

 private:
  // Stands in for inb / outb: answers 0x5A and records what reached it.
  TRecordingBackend instructions_;
  // Resets the recorder for each row, so its accesses hold only what that row's backend passes on.
  // The returned lambdas capture `this` and record into instructions_.
  TRawPortIo FakeInstructions();
};

TRawPortIo THardwareBackendTest::FakeInstructions() {
  instructions_ = TRecordingBackend();
  instructions_.setDefaultValue(0x5A);
  return {[this](std::uint16_t port) { return std::uint8_t(instructions_.In(port)); },
          [this](std::uint16_t port, std::uint8_t value) { instructions_.Out(port, value); }};
}

void THardwareBackendTest::onlyGrantedPortsAreTouched_data() {
  QTest::addColumn<std::uint16_t>("port");
  QTest::addColumn<bool>("granted");
  QTest::addColumn<bool>("readable");  // a read of it fits the card's pattern
  // In these rows the granted ports are 0x061 and 0x100 to 0x3FF. A read reaches the instruction
  // only where it fits the card's register pattern.
  QTest::newRow("0x000 dma") << std::uint16_t(0x000) << false << false;
  QTest::newRow("0x020 interrupt controller") << std::uint16_t(0x020) << false << false;
  QTest::newRow("0x040 system timer") << std::uint16_t(0x040) << false << false;
  QTest::newRow("0x060 keyboard data") << std::uint16_t(0x060) << false << false;
  QTest::newRow("0x061 speaker") << std::uint16_t(0x061) << true << true;
  QTest::newRow("0x062") << std::uint16_t(0x062) << false << false;
  QTest::newRow("0x064 keyboard command") << std::uint16_t(0x064) << false << false;
  QTest::newRow("0x0FF") << std::uint16_t(0x0FF) << false << false;
  QTest::newRow("0x100 first card port") << std::uint16_t(0x100) << true << true;
  QTest::newRow("0x200 default card") << std::uint16_t(0x200) << true << true;
  QTest::newRow("0x202 default card status") << std::uint16_t(0x202) << true << true;
  QTest::newRow("0x203 past the card's registers") << std::uint16_t(0x203) << true << false;
  QTest::newRow("0x1F0 disk controller data") << std::uint16_t(0x1F0) << true << false;
  QTest::newRow("0x1F7 disk controller status") << std::uint16_t(0x1F7) << true << false;
  QTest::newRow("0x3FA COM1's, not a card's") << std::uint16_t(0x3FA) << true << false;
  QTest::newRow("0x3E2 highest free base's status") << std::uint16_t(0x3E2) << true << true;
  QTest::newRow("0x3FF last granted port") << std::uint16_t(0x3FF) << true << false;
  QTest::newRow("0x400") << std::uint16_t(0x400) << false << false;
  QTest::newRow("0xCF8 pci config") << std::uint16_t(0xCF8) << false << false;
  QTest::newRow("0xFFFF") << std::uint16_t(0xFFFF) << false << false;
}

void THardwareBackendTest::onlyGrantedPortsAreTouched() {
  QFETCH(std::uint16_t, port);
  QFETCH(bool, granted);
  QFETCH(bool, readable);
  THardwareBackend backend(FakeInstructions());
  // Granted is static and answers without a backend.
  QCOMPARE(THardwareBackend::Granted(port), granted);
  // A refused read does not reach the instruction and returns kOpenBus.
  QCOMPARE(backend.In(port), readable ? 0x5Au : kOpenBus);
  // 0x0C is no channel and no start command: never written anywhere.
  backend.Out(port, 0x0C);
  // Only a readable port's read is passed on, and the write of 0x0C never is.
  const TAccesses reached = readable ? TAccesses{PortRead(port, 0x5A)} : TAccesses{};
  QCOMPARE(instructions_.Accesses(), reached);
  // A readable port counts one refusal, the write. Any other port counts two, the read and the
  // write.
  QCOMPARE(backend.Refused(), std::uint64_t(readable ? 1 : 2));
}

void THardwareBackendTest::onlyTheCardsPatternIsWritten_data() {
  QTest::addColumn<std::uint16_t>("port");
  QTest::addColumn<std::uint8_t>("value");
  QTest::addColumn<bool>("written");
  // At the status port, base 0x200 plus 2, channels 0 to 7 are accepted and 8 is refused.
  QTest::newRow("channel 0 at 0x202") << std::uint16_t(0x202) << std::uint8_t(0) << true;
  QTest::newRow("channel 7 at 0x202") << std::uint16_t(0x202) << std::uint8_t(7) << true;
  QTest::newRow("channel 8 at 0x202") << std::uint16_t(0x202) << std::uint8_t(8) << false;
  // The start register at base plus 1 accepts only the value 0.
  QTest::newRow("start at 0x201") << std::uint16_t(0x201) << std::uint8_t(0) << true;
  QTest::newRow("start with 1 at 0x201") << std::uint16_t(0x201) << std::uint8_t(1) << false;
  QTest::newRow("result register 0x200") << std::uint16_t(0x200) << std::uint8_t(0) << false;
  QTest::newRow("speaker 0x61") << std::uint16_t(0x61) << std::uint8_t(0) << false;
  QTest::newRow("disk command 0x1F7") << std::uint16_t(0x1F7) << std::uint8_t(0) << false;
  // 0x3F9 lies among COM1's ports, so no card base is taken to cover it.
  QTest::newRow("start at 0x3F9, COM1") << std::uint16_t(0x3F9) << std::uint8_t(0) << false;
  // 0x3E1 is the start register of base 0x3E0, whose status port 0x3E2 appears in the granted-port
  // rows.
  QTest::newRow("start at 0x3E1") << std::uint16_t(0x3E1) << std::uint8_t(0) << true;
}

void THardwareBackendTest::onlyTheCardsPatternIsWritten() {
  QFETCH(std::uint16_t, port);
  QFETCH(std::uint8_t, value);
  QFETCH(bool, written);
  THardwareBackend backend(FakeInstructions());
  backend.Out(port, value);
  const TAccesses reached = written ? TAccesses{PortWrite(port, value)} : TAccesses{};
  QCOMPARE(instructions_.Accesses(), reached);
  // Each write that is not passed on counts one refusal.
  QCOMPARE(backend.Refused(), std::uint64_t(written ? 0 : 1));
}

QTEST_APPLESS_MAIN(THardwareBackendTest)
#include "tst_hardwarebackend.moc"
