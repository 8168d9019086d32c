// One A/D conversion by port I/O against a recording of the ports and a
// clock the test turns, and the reading's text.
#include <QTime>
#include <QtTest>
#include <ctime>

#include "app/adread.h"
#include "portio/portbackendscope.h"
#include "portio/recordingbackend.h"

namespace {

// The tests read at this base; the low, high and status ports follow at offsets 0, 1 and 2.
constexpr std::int32_t kBase = 0x200;
constexpr std::uint16_t kLow = kBase + 0;
constexpr std::uint16_t kHigh = kBase + 1;
constexpr std::uint16_t kStatus = kBase + 2;
// These are milliseconds in a day; the stepping clock wraps at this value, as a time of day does.
constexpr double kDay = 86400000.0;

// A clock that moves on by `step` at every reading, wrapping at midnight.
struct TSteppingClock {
  double now = 0;
  double step = 0;
  int readings = 0;
  TTimeOfDayClock Clock() {
    // Each call returns the current time and then advances it, so the first reading equals the
    // start. With start 1000 and step 0.25, the calls return 1000, 1000.25, 1000.5 and so on.
    return [this] {
      const double t = now;
      now += step;
      // With a step of 0.5, 86399999.5 is followed by 86400000, which wraps to 0.
      if (now >= kDay) now -= kDay;
      ++readings;
      return t;
    };
  }
};

struct TPorts : TPortBackendScope<TRecordingBackend> {
  // Scans every recorded access on each call, counting only reads of the status port.
  int StatusReads() const {
    int reads = 0;
    for (const TRecordedAccess& a : Backend().Accesses())
      if (a.kind == TRecordedAccess::paRead && a.port == kStatus) ++reads;
    return reads;
  }
};

// Access lists are compared as joined text, so a failing QCOMPARE prints both sequences in full.
QString Describe(const std::vector<TRecordedAccess>& accesses) {
  QStringList lines;
  for (const TRecordedAccess& a : accesses) lines << QString::fromStdString(ToString(a));
  return lines.join(QStringLiteral("; "));
}

}  // namespace

class TestADRead : public QObject {
  Q_OBJECT
 private slots:
  void aReadyConversionIsTwoWritesAndThreeReads() {
    TPorts ports;
    // Status 0x05 has bit 7 clear, so the first status read already finds the conversion done.
    ports->ScriptReads(kStatus, {0x05});
    ports->ScriptReads(kLow, {0x90});
    ports->ScriptReads(kHigh, {0x4E});
    TSteppingClock clock{1000, 0.25};
    const std::optional<int> code = ReadADCode(kBase, 5, clock.Clock());
    // The high byte supplies the top 8 bits and the low byte's upper nibble the bottom 4: (0x4E <<
    // 4) | (0x90 >> 4) = 0x4E9.
    QCOMPARE(code, std::optional<int>(0x4E9));
    // The channel argument 5 is written to the status port and 0 to the high port before any read.
    const std::vector<TRecordedAccess> expected = {
        PortWrite(kStatus, 5), PortWrite(kHigh, 0),   PortRead(kStatus, 0x05),
        PortRead(kLow, 0x90),  PortRead(kHigh, 0x4E),
    };
    QCOMPARE(Describe(ports->Accesses()), Describe(expected));
  }

  void theBytesCombineIntoTwelveBits_data() {
    QTest::addColumn<unsigned>("low");
    QTest::addColumn<unsigned>("high");
    QTest::addColumn<int>("code");
    // Full scale is (0xFF << 4) | (0xF0 >> 4) = 0xFFF = 4095. The second row gives (0x80 << 4) |
    // (0x0F >> 4) = 2048, and the last gives 0x10 >> 4 = 1.
    QTest::newRow("full scale") << 0xF0u << 0xFFu << 4095;
    QTest::newRow("low nibble discarded") << 0x0Fu << 0x80u << 2048;
    QTest::newRow("zero") << 0x00u << 0x00u << 0;
    QTest::newRow("one") << 0x10u << 0x00u << 1;
  }
  void theBytesCombineIntoTwelveBits() {
    QFETCH(unsigned, low);
    QFETCH(unsigned, high);
    QFETCH(int, code);
    TPorts ports;
    ports->ScriptReads(kStatus, {0x00});
    ports->ScriptReads(kLow, {low});
    ports->ScriptReads(kHigh, {high});
    TSteppingClock clock{5000, 0.25};
    QCOMPARE(ReadADCode(kBase, 0, clock.Clock()), std::optional<int>(code));
  }

  // The status is read until the clock reaches the start plus 2 ms, the
  // deadline rounded to the nearest millisecond with halves to even, also
  // when the clock passes midnight meanwhile. A loop that missed the
  // deadline would see the conversion end after 1000 reads and give a code.
  void aConversionThatNeverEndsTimesOut_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("statusReads");
    // The counts fit one clock reading at the start and one after each status read. From 1000 with
    // step 0.5 the deadline is 1002, reached at the fourth read. From 1000.5 the deadline 1002.5
    // rounds to 1002, reached at the third. From 1001.5 the deadline 1003.5 rounds to 1004,
    // reached at the fifth.
    QTest::newRow("whole start") << 1000.0 << 0.5 << 4;
    QTest::newRow("deadline rounds down") << 1000.4 << 0.5 << 4;
    QTest::newRow("half to even, down") << 1000.5 << 0.5 << 3;
    QTest::newRow("half to even, up") << 1001.5 << 0.5 << 5;
    QTest::newRow("coarse clock") << 1000.0 << 1.0 << 2;
    QTest::newRow("clock past the deadline at once") << 1000.0 << 16.0 << 1;
    // The deadline 86400001 wraps to 1. The readings after each status read are 86399999.5, 0, 0.5
    // and 1, which gives four reads.
    QTest::newRow("across midnight") << 86399999.0 << 0.5 << 4;
    QTest::newRow("across midnight, coarse") << 86399999.0 << 1.0 << 2;
    QTest::newRow("last half millisecond of the day") << 86399999.5 << 0.5 << 5;
  }
  void aConversionThatNeverEndsTimesOut() {
    QFETCH(double, start);
    QFETCH(double, step);
    QFETCH(int, statusReads);
    TPorts ports;
    // Bit 7 is set on every status read until OnAccess clears it, so only the deadline can end the
    // loop before the 1000th read.
    ports->setSteadyValue(kStatus, 0x80);
    ports->OnAccess = [&ports](const TRecordedAccess& a) {
      if (a.kind == TRecordedAccess::paRead && a.port == kStatus && ports.StatusReads() == 1000)
        ports->setSteadyValue(kStatus, 0x00);
    };
    TSteppingClock clock{start, step};
    QCOMPARE(ReadADCode(kBase, 2, clock.Clock()), std::nullopt);
    QCOMPARE(ports.StatusReads(), statusReads);
    // Two writes plus the status reads; any low or high read would add to the count.
    QCOMPARE(ports->Accesses().size(), std::size_t(2 + statusReads));  // no data read
  }

  void aConversionEndingLateInTheWaitGivesItsCode() {
    TPorts ports;
    // The fourth read finds bit 7 clear at clock 0.5, after midnight and before the deadline 1 is
    // reached. The code is (0x01 << 4) | (0x30 >> 4) = 0x13.
    ports->ScriptReads(kStatus, {0x80, 0x80, 0x80, 0x00});
    ports->ScriptReads(kLow, {0x30});
    ports->ScriptReads(kHigh, {0x01});
    TSteppingClock clock{86399999, 0.5};
    QCOMPARE(ReadADCode(kBase, 7, clock.Clock()), std::optional<int>(0x13));
    QCOMPARE(ports.StatusReads(), 4);
  }

  // The port layer answers 0xAA55 without port access; its bit 7 is clear,
  // yet it is no status, and no part of a code.
  void anAnswerWiderThanAByteIsNoReading_data() {
    QTest::addColumn<unsigned>("status");
    QTest::addColumn<unsigned>("low");
    QTest::addColumn<unsigned>("high");
    QTest::addColumn<int>("reads");
    // A wide status stops after the one status read. A wide low or high byte is rejected only
    // after all three reads.
    QTest::newRow("no port access") << 0xAA55u << 0xAA55u << 0xAA55u << 1;
    QTest::newRow("status") << 0x100u << 0x10u << 0x00u << 1;
    QTest::newRow("low byte") << 0x00u << 0xAA55u << 0x80u << 3;
    QTest::newRow("high byte") << 0x00u << 0xF0u << 0x1FFu << 3;
  }
  void anAnswerWiderThanAByteIsNoReading() {
    QFETCH(unsigned, status);
    QFETCH(unsigned, low);
    QFETCH(unsigned, high);
    QFETCH(int, reads);
    TPorts ports;
    ports->ScriptReads(kStatus, {status});
    ports->ScriptReads(kLow, {low});
    ports->ScriptReads(kHigh, {high});
    TSteppingClock clock{1000, 0.25};
    QCOMPARE(ReadADCode(kBase, 0, clock.Clock()), std::nullopt);
    QCOMPARE(ports->Accesses().size(), std::size_t(2 + reads));
  }

  void theTextHasThreeDecimals_data() {
    // The value is parsed with strtold, so digits beyond a double's precision reach FormatVolts.
    QTest::addColumn<QString>("value");  // read as long double
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << "0"
                          << "."
                          << "0.000";
    QTest::newRow("negative zero has no minus") << "-0"
                                                << "."
                                                << "0.000";
    QTest::newRow("half rounds up") << "0.0005"
                                    << "."
                                    << "0.001";
    QTest::newRow("negative half rounds away") << "-0.0005"
                                               << "."
                                               << "-0.001";
    QTest::newRow("below half") << "0.00049"
                                << "."
                                << "0.000";
    QTest::newRow("small negative keeps its minus") << "-0.0001"
                                                    << "."
                                                    << "-0.000";
    QTest::newRow("half after 18 digits") << "1.0004999999999999999"
                                          << "."
                                          << "1.001";
    QTest::newRow("below half after 18 digits") << "1.000499999999999"
                                                << "."
                                                << "1.000";
    QTest::newRow("carry into a new digit") << "9.9995"
                                            << "."
                                            << "10.000";
    QTest::newRow("carry through three") << "-999.9996"
                                         << "."
                                         << "-1000.000";
    // This equals -5 + 10/4096.
    QTest::newRow("code 1 on 5 V") << "-4.99755859375"
                                   << "."
                                   << "-4.998";
    QTest::newRow("no thousands separator") << "123456.789"
                                            << "."
                                            << "123456.789";
    QTest::newRow("comma") << "-4.99755859375"
                           << ","
                           << "-4,998";
    QTest::newRow("two-character separator") << "2.5"
                                             << "::"
                                             << "2::500";
  }
  void theTextHasThreeDecimals() {
    QFETCH(QString, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    const long double v = std::strtold(value.toLatin1().constData(), nullptr);
    QCOMPARE(FormatVolts(v, separator), text);
  }

  void theClockIsTheLocalTimeOfDay() {
    // Five and a half hours east of UTC, so that UTC would show.
    const QByteArray oldTz = qgetenv("TZ");
    // In a POSIX TZ string the offset is west-positive, so "-5:30" puts local time 5.5 hours ahead
    // of UTC.
    qputenv("TZ", "XST-5:30");
    // tzset makes the C library reread TZ; without it the old zone could still be in effect.
    tzset();
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    const double t = LocalTimeOfDayMs();
    const int after = QTime::currentTime().msecsSinceStartOfDay();
    // TZ is restored before any check, so a failing QVERIFY, which returns at once, cannot leave
    // the zone changed for later tests.
    if (oldTz.isNull())
      qunsetenv("TZ");
    else
      qputenv("TZ", oldTz);
    tzset();
    QVERIFY(t >= 0 && t < kDay);
    // The time of day must be a whole number of milliseconds.
    QCOMPARE(t, std::floor(t));
    // If midnight passed between the two QTime readings, after is below before and no bracket
    // applies.
    if (after >= before) {  // not across midnight
      QVERIFY2(t >= before && t <= after,
               qPrintable(QStringLiteral("%1 %2 %3").arg(before).arg(t).arg(after)));
    }
  }
};

QTEST_GUILESS_MAIN(TestADRead)
#include "test_adread.moc"
