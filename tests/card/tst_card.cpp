// The card's facts: codes and volts on each range, the text of a reading,
// and the calibration table checked against the converter it describes.
#include <QTest>

#include "card/calibrationtable.h"
#include "card/inputrange.h"
#include "card/readingtext.h"
#include "card/registers.h"

using namespace card;

Q_DECLARE_METATYPE(card::TInputRange)
Q_DECLARE_METATYPE(card::TCalibStep)

namespace {

QString ReadingOf(int code, TInputRange range) {
  return QString::fromLatin1(FormatReading(CodeToVolts(code, range)).text);
}

}  // namespace

class TCardTest : public QObject {
  Q_OBJECT

 private slots:
  void codeReadings_data() {
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<QStringList>("readings");  // codes 0, 1, 2048, 4094, 4095
    QTest::newRow("±5 V") << irPlusMinus5V << QStringList{"-5.000", "-4.998", "0.000", "4.995", "4.998"};
    QTest::newRow("±10 V") << irPlusMinus10V << QStringList{"-10.000", "-9.995", "0.000", "9.990", "9.995"};
    QTest::newRow("0 to 10 V") << irZeroTo10V << QStringList{"0.000", "0.002", "5.000", "9.995", "9.998"};
    QTest::newRow("0 to 20 V") << irZeroTo20V << QStringList{"0.000", "0.005", "10.000", "19.990", "19.995"};
  }
  void codeReadings() {
    QFETCH(TInputRange, range);
    QFETCH(QStringList, readings);
    const int codes[] = {0, 1, 2048, 4094, kMaxCode};
    for (int i = 0; i < 5; ++i) QCOMPARE(ReadingOf(codes[i], range), readings[i]);
    // The ideal converter gives each code back from its own volts.
    for (int code : codes) QCOMPARE(IdealCode(range, double(CodeToVolts(code, range))), code);
  }

  void resultBytes() {
    QCOMPARE(CodeOfResultBytes(0xF0, 0xFF), 4095);
    QCOMPARE(CodeOfResultBytes(0x0F, 0x80), 2048);  // the low nibble is not part of the code
    QCOMPARE(CodeOfResultBytes(0x10, 0x00), 1);
  }

  void readingText() {
    QCOMPARE(FormatReading(0.0005L).text, "0.001");     // halves away from zero
    QCOMPARE(FormatReading(-0.0005L).text, "-0.001");
    QCOMPARE(FormatReading(-0.0001L).text, "-0.000");   // a negative keeps its minus
    QCOMPARE(FormatReading(-0.0L).text, "0.000");
    QCOMPARE(FormatReading(-4.9975L).pointAt, 2);
    QCOMPARE(FormatReading(1e18L).pointAt, -1);
  }

  void offeredRanges() {
    QCOMPARE(OfferedRange(0), irPlusMinus5V);
    QCOMPARE(OfferedRange(1), irPlusMinus10V);
    QCOMPARE(OfferedRange(2), irZeroTo10V);
    QCOMPARE(OfferedRange(-1), irZeroTo10V);  // no item reads as 0 to 10 V
    QCOMPARE(OfferedRange(3), irZeroTo10V);
  }

  void calibrationPoints_data() {
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<TCalibStep>("step");
    QTest::addColumn<int>("pot");
    QTest::addColumn<QString>("shownLower");  // what the list shows at the two codes
    QTest::addColumn<QString>("shownUpper");
    QTest::newRow("±5 V offset") << irPlusMinus5V << csOffset << 2 << "-5.000" << "-4.998";
    QTest::newRow("±5 V gain") << irPlusMinus5V << csGain << 1 << "4.995" << "4.998";
    QTest::newRow("±10 V offset") << irPlusMinus10V << csOffset << 2 << "-10.000" << "-9.995";
    QTest::newRow("±10 V gain") << irPlusMinus10V << csGain << 1 << "9.990" << "9.995";
    QTest::newRow("0 to 10 V offset") << irZeroTo10V << csOffset << 3 << "0.000" << "0.002";
    QTest::newRow("0 to 10 V gain") << irZeroTo10V << csGain << 1 << "9.995" << "9.998";
  }
  void calibrationPoints() {
    QFETCH(TInputRange, range);
    QFETCH(TCalibStep, step);
    QFETCH(int, pot);
    QFETCH(QString, shownLower);
    QFETCH(QString, shownUpper);
    const TCalibPoint& point = CalibPoint(range, step);
    QCOMPARE(int(point.pot), pot);
    QCOMPARE(point.upperCode, point.lowerCode + 1);
    // The calibrator voltage lies on the transition between the two codes,
    // within a fiftieth of a code.
    QVERIFY(qAbs(CodePosition(range, CalibratorVolts(point)) - FlickerPosition(point)) < 0.02);
    QCOMPARE(ReadingOf(point.lowerCode, range), shownLower);
    QCOMPARE(ReadingOf(point.upperCode, range), shownUpper);
  }

  void calibrationPointsOnlyForOfferedRanges() {
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, CalibPoint(irZeroTo20V, csOffset));
    QCOMPARE(CalibratorVolts(CalibPoint(irPlusMinus5V, csOffset)), -4.9988);
    QCOMPARE(CalibratorVolts(CalibPoint(irZeroTo10V, csOffset)), 0.0012);
  }
};

QTEST_APPLESS_MAIN(TCardTest)
#include "tst_card.moc"
