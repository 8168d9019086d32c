// The calibration record without a window: each channel's error against the
// dialled voltage, the verdicts, the overall result, the two files written
// beside each other, the CSV's quoting, a file that cannot be written, and
// where the window goes beside the popup.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "assistant/assistantplace.h"
#include "assistant/calibrationrecord.h"
#include "assistant/recordwriter.h"

using namespace assistant;

namespace {

// One fixed moment serves as each point's time and as the saved-at stamp, so the CSV lines can be
// matched word for word.
const QDateTime kSavedAt(QDate(2026, 12, 13), QTime(4, 30, 0));

// Every channel of the point gets the same CheckChannel result from a single mean code.
TCheckPoint Point(TCheckKind kind, double volts, double meanCode, card::TInputRange range, double limit) {
  TCheckPoint p;
  p.kind = kind;
  p.time = kSavedAt;
  p.volts = volts;
  p.limitLsb = limit;
  for (TChannelCheck& c : p.channels) c = CheckChannel(meanCode, volts, range, limit);
  return p;
}

// The text fields carry a comma with quotes, a newline and a leading '=', so the CSV's quoting and
// formula guard are exercised; as found reads 4 LSB high at 0 V and fails a 1 LSB limit, while as
// left reads 0.2 LSB and passes.
TCalibrationRecord Record() {
  TCalibrationRecord r;
  r.card = QStringLiteral("PX-407");
  r.baseAddress = QStringLiteral("200");
  r.technician = QStringLiteral("Ann, \"the\" tech");
  r.calibrator = QStringLiteral("Model 5\nbench");
  r.calibratorSerial = QStringLiteral("=1+1");
  r.AddPoint(Point(ckAsFound, 0.0, 2052.0, card::irPlusMinus5V, 1.0));
  r.AddPoint(Point(ckAsLeft, 0.0, 2048.2, card::irPlusMinus5V, 1.0));
  return r;
}

}  // namespace

class TestAssistantRecord : public QObject {
  Q_OBJECT
 private slots:
  // The error is the mean code less the code of the voltage: on ±5 V, 0 V is code 2048 and one
  // code is 1/409.6 V, so 2050.5 is 2.5 LSB, or 6.1035 mV, high.
  void channelError_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("meanCode");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("errorLsb");
    QTest::addColumn<double>("errorMv");
    QTest::addColumn<bool>("pass");
    // 0 V on ±5 V falls on code 2048; one code is 1/409.6 V, 2.441 mV.
    QTest::newRow("on the code") << int(card::irPlusMinus5V) << 0.0 << 2048.0 << 1.0 << 0.0 << 0.0 << true;
    QTest::newRow("2.5 LSB high") << int(card::irPlusMinus5V) << 0.0 << 2050.5 << 1.0 << 2.5 << 6.1035 << false;
    // An error of exactly -1 LSB against a 1 LSB limit passes, so the limit itself counts as a
    // pass.
    QTest::newRow("at the limit") << int(card::irPlusMinus5V) << 0.0 << 2047.0 << 1.0 << -1.0 << -2.4414 << true;
    QTest::newRow("wider limit") << int(card::irPlusMinus5V) << 0.0 << 2050.5 << 3.0 << 2.5 << 6.1035 << true;
    // ±10 V: one code is 4.883 mV.
    QTest::newRow("±10 V") << int(card::irPlusMinus10V) << 5.0 << 3071.0 << 1.0 << -1.0 << -4.8828 << true;
    // The offset point of 0 to 10 V lies half a code above code 0.
    QTest::newRow("0 to 10 V flicker") << int(card::irZeroTo10V) << 0.0012 << 0.5 << 1.0 << 0.00848 << 0.0207
                                       << true;
  }
  void channelError() {
    QFETCH(int, range);
    QFETCH(double, volts);
    QFETCH(double, meanCode);
    QFETCH(double, limit);
    QFETCH(double, errorLsb);
    QFETCH(double, errorMv);
    QFETCH(bool, pass);
    const TChannelCheck c = CheckChannel(meanCode, volts, card::TInputRange(range), limit);
    QVERIFY(c.hasReading);
    // The expected figures are rounded, so they are compared within 1e-3 instead of exactly.
    QVERIFY(qAbs(c.errorLsb - errorLsb) < 1e-3);
    QVERIFY(qAbs(c.errorMv - errorMv) < 1e-3);
    QCOMPARE(c.pass, pass);
  }

  void channelWithoutReadingFails() {
    // A channel with no mean code has no reading, and so it fails.
    const TChannelCheck c = CheckChannel(std::nullopt, 0.0, card::irPlusMinus5V, 1.0);
    QVERIFY(!c.hasReading);
    QVERIFY(!c.pass);
  }

  void overallResult_data() {
    QTest::addColumn<QList<int>>("kinds");   // 0 as found, 1 as left
    QTest::addColumn<QList<bool>>("passes");
    QTest::addColumn<bool>("overall");
    // With no points the record fails; a passing as-left point outweighs a failing as-found one,
    // and a failing as-left point here makes the record fail.
    QTest::newRow("no points") << QList<int>{} << QList<bool>{} << false;
    QTest::newRow("found good") << QList<int>{0} << QList<bool>{true} << true;
    QTest::newRow("found bad, left good") << QList<int>{0, 1} << QList<bool>{false, true} << true;
    QTest::newRow("found good, left bad") << QList<int>{0, 1} << QList<bool>{true, false} << false;
    QTest::newRow("one left bad of two") << QList<int>{1, 1} << QList<bool>{true, false} << false;
  }
  void overallResult() {
    QFETCH(QList<int>, kinds);
    QFETCH(QList<bool>, passes);
    QFETCH(bool, overall);
    TCalibrationRecord r;
    for (qsizetype i = 0; i < kinds.size(); ++i)
      r.AddPoint(Point(TCheckKind(kinds[i]), 0.0, passes[i] ? 2048.0 : 2060.0, card::irPlusMinus5V, 1.0));
    QCOMPARE(r.Passed(), overall);
  }

  void recordPaths_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("csv");
    // A .pdf suffix in any case becomes a lower-case .pdf with a .csv beside it; any other suffix
    // is kept and both are added after it, and a dot in a folder name is not taken for a suffix.
    QTest::newRow("pdf") << "/d/rec.pdf" << "/d/rec.pdf" << "/d/rec.csv";
    QTest::newRow("upper case") << "/d/rec.PDF" << "/d/rec.pdf" << "/d/rec.csv";
    QTest::newRow("no suffix") << "/d/rec" << "/d/rec.pdf" << "/d/rec.csv";
    QTest::newRow("csv chosen") << "/d/rec.csv" << "/d/rec.csv.pdf" << "/d/rec.csv.csv";
    QTest::newRow("dotted folder") << "/d.x/rec" << "/d.x/rec.pdf" << "/d.x/rec.csv";
  }
  void recordPaths() {
    QFETCH(QString, chosen);
    QFETCH(QString, pdf);
    QFETCH(QString, csv);
    const TRecordPaths p = RecordPaths(chosen);
    QCOMPARE(p.pdf, pdf);
    QCOMPARE(p.csv, csv);
  }

  void csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // A field is quoted when it holds a comma, a quote, a newline or a carriage return, and quotes
    // inside it are doubled.
    QTest::newRow("plain") << "Ann" << "Ann";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("newline") << "a\nb" << "\"a\nb\"";
    QTest::newRow("return") << "a\rb" << "\"a\rb\"";
  }
  void csvField() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvField(text), field);
  }

  void csvHoldsTheRecord() {
    const QString csv = QString::fromUtf8(RecordCsv(Record(), kSavedAt));
    // Every line ends in CRLF, while a newline inside a quoted field stays a bare LF.
    QVERIFY(csv.contains(QStringLiteral("Date and time,2026-12-13 04:30:00\r\n")));
    QVERIFY(csv.contains(QStringLiteral("Range,±5 V\r\n")));
    QVERIFY(csv.contains(QStringLiteral("Technician,\"Ann, \"\"the\"\" tech\"\r\n")));
    QVERIFY(csv.contains(QStringLiteral("Calibrator,\"Model 5\nbench\"\r\n")));
    // Typed text is never taken for a formula by a spreadsheet.
    QVERIFY(csv.contains(QStringLiteral("Calibrator serial number,'=1+1\r\n")));
    QVERIFY(csv.contains(QStringLiteral("Overall result,PASS\r\n")));
    // As found is 4 LSB high: 4 / 409.6 V, or 0.0098 V and 9.77 mV, over the 1.00 limit, so FAIL.
    QVERIFY(csv.contains(QStringLiteral("As Found,2026-12-13 04:30:00,0.0000,3,0.0098,9.77,4.00,1.00,FAIL\r\n")));
    QVERIFY(csv.contains(QStringLiteral("As Left,2026-12-13 04:30:00,0.0000,7,0.0005,0.49,0.20,1.00,PASS\r\n")));
    // Two points of 8 channels make 16 check rows.
    QCOMPARE(csv.count(QStringLiteral("\r\nAs ")), 16);
  }

  void writesBothFiles() {
    QTemporaryDir dir;
    // The name has a space in it; the CSV is written beside the PDF with the same base name.
    const TWriteResult result = WriteRecord(Record(), dir.filePath(QStringLiteral("card 1.pdf")), kSavedAt);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QFile pdf(dir.filePath(QStringLiteral("card 1.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The PDF is checked only by its "%PDF-" header, while the CSV must match RecordCsv byte for
    // byte.
    QVERIFY(pdf.read(5) == "%PDF-");
    QFile csv(dir.filePath(QStringLiteral("card 1.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), RecordCsv(Record(), kSavedAt));
  }

  void unwritableFileIsNamed_data() {
    QTest::addColumn<QString>("where");  // relative to a temporary folder
    QTest::addColumn<QString>("named");
    QTest::newRow("missing folder") << "missing/rec.pdf" << "missing/rec.pdf";
    QTest::newRow("read-only folder") << "locked/rec.pdf" << "locked/rec.pdf";
    // A folder named taken.csv blocks the CSV beside taken.pdf, so the result must name the CSV,
    // not the PDF the caller chose.
    QTest::newRow("csv name is a folder") << "taken.pdf" << "taken.csv";
    // Not even root creates files there.
    QTest::newRow("system folder") << "/proc/rec.pdf" << "/proc/rec.pdf";
  }
  void unwritableFileIsNamed() {
    QFETCH(QString, where);
    QFETCH(QString, named);
    QTemporaryDir dir;
    // Every row gets a fresh temporary folder holding the read-only folder and the folder in the
    // CSV's place.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    // Root ignores the folder's permission bits, so that row cannot fail for root and is skipped.
    if (where.startsWith(QStringLiteral("locked")) && geteuid() == 0)
      QSKIP("root writes into a read-only folder");
    // Absolute paths are used as given; relative ones are joined to the temporary folder.
    const auto at = [&dir](const QString& path) { return path.startsWith(QLatin1Char('/')) ? path : dir.filePath(path); };
    const TWriteResult result = WriteRecord(Record(), at(where), kSavedAt);
    QVERIFY(!result.ok);
    QCOMPARE(result.file, at(named));
    QVERIFY(!result.reason.isEmpty());
    // Write permission is given back so the temporary folder can remove its contents when it goes.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void placement_data() {
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QPoint>("place");
    // Screen 1280 x 1024, assistant 400 x 500, gap 8.
    QTest::newRow("room on the right") << QRect(100, 200, 300, 250) << QPoint(408, 200);
    // Right of the popup only 1280 - 1200 - 8 = 72 pixels remain, so the window goes left: 900 - 8
    // - 400 = 492.
    QTest::newRow("only the left") << QRect(900, 200, 300, 250) << QPoint(492, 200);
    // The top is pulled up to 1024 - 500 = 524 so the whole window stays on the screen.
    QTest::newRow("low popup, kept on screen") << QRect(100, 800, 300, 250) << QPoint(408, 524);
    // Left room is 192 and right room 1279 - 899 - 8 = 372, neither 400, so the window is put
    // flush against the larger side's screen edge and may cover the popup.
    QTest::newRow("no side fits, more room right") << QRect(200, 0, 700, 250) << QPoint(880, 0);
    QTest::newRow("no side fits, more room left") << QRect(350, 0, 700, 250) << QPoint(0, 0);
  }
  void placement() {
    QFETCH(QRect, beside);
    QFETCH(QPoint, place);
    const QRect screen(0, 0, 1280, 1024);
    const QSize frame(400, 500);
    const QPoint at = AssistantPlace(screen, beside, frame);
    QCOMPARE(at, place);
    // The window must always lie on the screen, but it is kept clear of the popup only when one
    // side has room; QRect::right() is left + width - 1.
    QVERIFY(screen.contains(QRect(at, frame)));
    const bool fitsBeside = beside.left() - kAssistantGap >= frame.width() ||
                            screen.right() - beside.right() - kAssistantGap >= frame.width();
    if (fitsBeside) QVERIFY(!QRect(at, frame).intersects(beside));
  }
};

QTEST_MAIN(TestAssistantRecord)
#include "test_assistant_record.moc"
