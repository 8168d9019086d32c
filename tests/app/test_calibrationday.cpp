// A day at the bench: the check panel reads the simulated card every 100 ms
// for 24 hours of the card's clock, 864,000 sweeps, crossing midnight, with
// the card taken out for a while now and then and put back. The clock and
// the timer are the test's: each sweep is the supporter's tick, called
// directly, and the clock moves on by the sweep's period. At the end the
// process holds no more memory than after the first 1,000 sweeps (within
// 1 MB), the main window owns no more objects, and the list still shows
// eight readings.
#include <unistd.h>
#include <QtTest>
#include <cmath>
#include <cstdio>

#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "app/pluggablecard.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "portio/portbackendscope.h"

namespace {

constexpr long kSweeps = 864000;
constexpr long kSettledSweeps = 1000;
constexpr double kSweepMs = 100;
// The card is out for the last 20 sweeps of every 40,000 (two seconds every 67 minutes).
constexpr long kOutEvery = 40000;
constexpr long kOutFor = 20;
// The program's event loop runs between ticks; here every 100 sweeps.
constexpr long kEventsEvery = 100;
constexpr double kStartOfDayMs = 12 * 3600 * 1000.0;  // noon: the day crosses midnight
constexpr long kAllowedGrowthBytes = 1024 * 1024;

long ResidentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return -1;
  long size = 0, resident = 0;
  const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
  std::fclose(statm);
  return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

bool ListIsOneSweep(const TListBox* list, bool cardIn) {
  if (list->Count() != card::kChannelCount) return false;
  for (int ch = 0; ch < list->Count(); ++ch) {
    const QString line = list->Line(ch);
    if (!line.startsWith(QStringLiteral("Channel %1\t").arg(ch))) return false;
    if ((line.endsWith(TMainForm::kADErrorText)) == cardIn) return false;
  }
  return true;
}

}  // namespace

class TestCalibrationDay : public QObject {
  Q_OBJECT
 private slots:
  void aDayOfSweepsHoldsMemoryAndObjectsSteady() {
    double now = kStartOfDayMs;
    auto card =
        std::make_unique<TSimulatedCard>([&now] { return now; }, TSimulatedCard::SeededRandomSource(7));
    for (int ch = 0; ch < card::kChannelCount; ++ch) card->setInputVoltage(ch, kDemoInputVoltages[ch]);
    TPortBackendScope<TPluggableCard> slot(std::move(card));

    long failureBoxes = 0;
    long otherBoxes = 0;
    TMessageBoxResponderScope boxes([&](const TMessageBoxRequest& box) {
      if (box.caption == TSetupSupporter::kTotalFailureCaption) {
        ++failureBoxes;
        return mb::IDRETRY;
      }
      ++otherBoxes;
      return mb::IDOK;
    });

    TMainForm form;
    form.TimeOfDay = [&now] {
      now += 0.01;
      return std::fmod(now, kMillisecondsPerDay);
    };
    form.SetSup->OnStartButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StartCalib);
    form.SetSup->OnStopButtonClick = TNotifyEvent::Bind(form.SetSup, &TSetupSupporter::StopCalib);
    QVERIFY(form.CheckPanel->OnEnter);
    form.CheckPanel->OnEnter(form.CheckPanel);
    form.CheckADButton->Click();
    QVERIFY(form.SetSup->Running());

    long settledBytes = 0;
    qsizetype settledObjects = 0;
    long outages = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (long sweep = 0; sweep < kSweeps; ++sweep) {
      const long phase = sweep % kOutEvery;
      const bool cardIn = phase < kOutEvery - kOutFor;
      if (slot->Present() != cardIn) {
        slot->setPresent(cardIn);
        outages += !cardIn;
      }
      form.SetSup->CalibTick();
      now = kStartOfDayMs + double(sweep + 1) * kSweepMs;
      if (sweep % kEventsEvery == 0) QCoreApplication::processEvents();
      // A total failure offers Retry and the loop goes on.
      if (!form.SetSup->Running())
        QFAIL(qPrintable(QStringLiteral("the loop stopped at sweep %1").arg(sweep)));
      if (phase == 0 || phase == kOutEvery - kOutFor / 2)
        QVERIFY2(ListIsOneSweep(form.CheckReadoutList, cardIn),
                 qPrintable(QStringLiteral("sweep %1").arg(sweep)));
      if (sweep + 1 == kSettledSweeps) {
        QCoreApplication::processEvents();
        settledBytes = ResidentBytes();
        settledObjects = form.findChildren<QObject*>().size();
      }
    }
    QCoreApplication::processEvents();
    const long endBytes = ResidentBytes();
    const qsizetype endObjects = form.findChildren<QObject*>().size();
    qInfo(
        "%ld sweeps in %.1f s; resident %ld kB after %ld sweeps, %ld kB at the end; %lld objects; "
        "%ld outages, %ld total-failure boxes",
        kSweeps, elapsed.elapsed() / 1000.0, settledBytes / 1024, kSettledSweeps, endBytes / 1024,
        static_cast<long long>(endObjects), outages, failureBoxes);

    QVERIFY(settledBytes > 0 && endBytes > 0);
    QVERIFY2(endBytes - settledBytes <= kAllowedGrowthBytes,
             qPrintable(QStringLiteral("grew by %1 kB").arg((endBytes - settledBytes) / 1024)));
    QCOMPARE(endObjects, settledObjects);
    QCOMPARE(otherBoxes, 0L);
    QVERIFY(outages > 0);
    QCOMPARE(failureBoxes, outages * kOutFor);
    QVERIFY(ListIsOneSweep(form.CheckReadoutList, true));
    QCOMPARE(form.CheckADButton->Caption(), QStringLiteral("Stop"));
    QVERIFY(form.CheckErrorLabel->isHidden());
  }
};

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TestCalibrationDay test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_calibrationday.moc"
