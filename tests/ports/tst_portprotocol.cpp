// The helper's message format: requests decoded from any bytes, answers and
// hellos that survive the round trip and reject what is not one.
#include <QtTest>
#include <vector>

#include "ports/portprotocol.h"

// Checks the encoders and decoders of the helper's three messages. The request decoder reads
// frames from the front of any byte buffer and reports how many bytes it used. The answer and
// hello decoders accept only an exact, valid message. Every valid message must re-encode to the
// same bytes, and every request must survive an encode-then-decode round trip.
Q_DECLARE_METATYPE(std::optional<TPortRequest>)

namespace {

// Views the array's bytes as unsigned bytes without copying. The span is valid only while the
// array lives and is unchanged.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

}  // namespace

class TPortProtocolTest : public QObject {
  Q_OBJECT

 private slots:
  void decodeRequest_data();
  void decodeRequest();
  void requestsRoundTrip();
  void answers_data();
  void answers();
  void hellos_data();
  void hellos();
};

void TPortProtocolTest::decodeRequest_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("used");
  QTest::addColumn<std::optional<TPortRequest>>("request");
  using R = std::optional<TPortRequest>;
  // With fewer than four bytes nothing is used and no request is decoded.
  QTest::newRow("empty") << QByteArray() << 0 << R();
  QTest::newRow("one byte") << QByteArray("\x01", 1) << 0 << R();
  QTest::newRow("three bytes") << QByteArray("\x01\x61\x00", 3) << 0 << R();
  // A frame is an operation byte, the port's low byte then high byte, and a value. For example, 02
  // 02 02 07 decodes to a write of 7 to 0x0202.
  QTest::newRow("read 0x61") << QByteArray("\x01\x61\x00\x00", 4) << 4
                             << R(TPortRequest{TPortOp::poRead, 0x61, 0});
  QTest::newRow("write 0x202 7") << QByteArray("\x02\x02\x02\x07", 4) << 4
                                 << R(TPortRequest{TPortOp::poWrite, 0x202, 7});
  QTest::newRow("write 0xFFFF 0xFF") << QByteArray("\x02\xFF\xFF\xFF", 4) << 4
                                     << R(TPortRequest{TPortOp::poWrite, 0xFFFF, 0xFF});
  // Only the first four bytes are used. The second frame, 02 01 02 00, is left in the buffer.
  QTest::newRow("first of two") << QByteArray("\x01\x00\x02\x00\x02\x01\x02\x00", 8) << 4
                                << R(TPortRequest{TPortOp::poRead, 0x200, 0});
  // A full frame that is not a valid request still uses four bytes but yields no request. This
  // covers a read carrying a value, operations other than 1 and 2, and text.
  QTest::newRow("read with a value") << QByteArray("\x01\x61\x00\x01", 4) << 4 << R();
  QTest::newRow("op 0") << QByteArray("\x00\x61\x00\x00", 4) << 4 << R();
  QTest::newRow("op 3") << QByteArray("\x03\x02\x02\x00", 4) << 4 << R();
  QTest::newRow("op 0xFF") << QByteArray("\xFF\xFF\xFF\xFF", 4) << 4 << R();
  QTest::newRow("text") << QByteArray("GET / HTTP/1.0") << 4 << R();
}

void TPortProtocolTest::decodeRequest() {
  QFETCH(QByteArray, bytes);
  QFETCH(int, used);
  QFETCH(std::optional<TPortRequest>, request);
  const TDecodedRequest decoded = DecodeRequest(Bytes(bytes));
  QCOMPARE(int(decoded.used), used);
  QVERIFY(decoded.request == request);
}

void TPortProtocolTest::requestsRoundTrip() {
  for (const TPortRequest& request :
       {TPortRequest{TPortOp::poRead, 0x3FA, 0}, TPortRequest{TPortOp::poWrite, 0x1, 0x80},
        TPortRequest{TPortOp::poWrite, 0xABCD, 0}}) {
    const auto frame = EncodeRequest(request);
    const TDecodedRequest decoded = DecodeRequest(frame);
    // The encoded frame is decoded whole, with kRequestSize bytes used.
    QCOMPARE(decoded.used, kRequestSize);
    QVERIFY(decoded.request == request);
  }
}

// An answer is exactly two bytes: outcome 0 (done) or 1 (refused), then the value. Any other
// outcome byte or any other length is rejected.
void TPortProtocolTest::answers_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<bool>("refused");
  QTest::addColumn<int>("value");
  QTest::newRow("done 0x5A") << QByteArray("\x00\x5A", 2) << true << false << 0x5A;
  QTest::newRow("refused") << QByteArray("\x01\xFF", 2) << true << true << 0xFF;
  QTest::newRow("outcome 2") << QByteArray("\x02\x00", 2) << false << false << 0;
  QTest::newRow("short") << QByteArray("\x00", 1) << false << false << 0;
  QTest::newRow("long") << QByteArray("\x00\x00\x00", 3) << false << false << 0;
}

void TPortProtocolTest::answers() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, valid);
  QFETCH(bool, refused);
  QFETCH(int, value);
  const std::optional<TPortAnswer> answer = DecodeAnswer(Bytes(bytes));
  QCOMPARE(answer.has_value(), valid);
  if (!valid) return;
  QCOMPARE(*answer, (TPortAnswer{refused, std::uint8_t(value)}));
  // Only valid answers reach this point. Their re-encoding must reproduce the input bytes exactly.
  const auto encoded = EncodeAnswer(*answer);
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(encoded.data()), int(encoded.size())), bytes);
}

// A hello is four bytes: the magic "P4", a status byte and an error byte. Statuses 0, 2 and 5 are
// accepted and 6 is rejected.
void TPortProtocolTest::hellos_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("valid");
  QTest::newRow("ready") << QByteArray("P4\x00\x00", 4) << true;
  QTest::newRow("kernel refused, EPERM") << QByteArray("P4\x02\x01", 4) << true;
  QTest::newRow("not started, ENOENT") << QByteArray("P4\x05\x02", 4) << true;
  QTest::newRow("unknown status") << QByteArray("P4\x06\x00", 4) << false;
  QTest::newRow("wrong magic") << QByteArray("PX\x00\x00", 4) << false;
  QTest::newRow("short") << QByteArray("P4\x00", 3) << false;
  // Four bytes of text fail on the magic alone.
  QTest::newRow("shell output") << QByteArray("sh: ", 4) << false;
}

void TPortProtocolTest::hellos() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, valid);
  const std::optional<THello> hello = DecodeHello(Bytes(bytes));
  QCOMPARE(hello.has_value(), valid);
  if (!valid) return;
  const auto encoded = EncodeHello(*hello);
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(encoded.data()), int(encoded.size())), bytes);
}

QTEST_APPLESS_MAIN(TPortProtocolTest)
#include "tst_portprotocol.moc"
