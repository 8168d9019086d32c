// The assistant's window, fed sweeps directly: it follows the panel and the
// range, its rows say what the model says in the locale's way, the sign
// shows when every channel is at the flicker point, the check records points
// against the dialled voltage and the limit, a row's announcements keep to
// one a second, every control is reached with Tab, and a record that cannot
// be written is named.
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "assistant/assistanttext.h"
#include "assistant/assistantwindow.h"
#include "assistant/channelrow.h"
#include "assistant/stripchart.h"
#include "platform/messagebox.h"

using namespace assistant;

namespace {

constexpr qint64 kSweepMs = 100;

TAssistantWindow::TCodes All(std::optional<int> code) {
  TAssistantWindow::TCodes codes;
  codes.fill(code);
  return codes;
}

// `count` sweeps 100 ms apart from `start`, the codes from `codesAt(i)`.
template <typename F>
qint64 Feed(TAssistantWindow& w, card::TInputRange range, qint64 start, int count, F codesAt) {
  for (int i = 0; i < count; ++i) w.AddSweep(codesAt(i), range, start + i * kSweepMs);
  return start + count * kSweepMs;
}

QLabel* Label(TAssistantWindow& w, const char* name) {
  return w.findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

class TestAssistantWindow : public QObject {
  Q_OBJECT
 private slots:
  void barAndChartScales() {
    // The bar: centred, symmetric, growing with the distance, full at the
    // end of the scale and no further.
    QCOMPARE(BarPosition(0), 0.0);
    double previous = 0;
    for (double d : {0.5, 1.0, 2.0, 5.0, 40.0, 400.0, 4095.0}) {
      QVERIFY(BarPosition(d) > previous);
      QCOMPARE(BarPosition(-d), -BarPosition(d));
      previous = BarPosition(d);
    }
    QCOMPARE(BarPosition(4095), 1.0);
    QCOMPARE(BarPosition(9000), 1.0);
    QVERIFY(BarPosition(2) > 0.2);  // the near zone is plain to see
    // The chart: 1, 2, 5 times a power of ten, at least 5.
    const QList<QPair<double, double>> spans = {{0, 5}, {4.9, 5}, {5.1, 10}, {12, 20}, {-37, 50}, {4095, 5000}};
    for (const auto& [largest, half] : spans) QCOMPARE(ChartHalfSpan(largest), half);
  }

  void followsPanelAndRange() {
    TAssistantWindow w;
    QCOMPARE(Label(w, "StepLabel")->text(), TAssistantWindow::kNoPanelText);
    w.FollowPanel(apOffset, card::irPlusMinus5V);
    QCOMPARE(Label(w, "StepLabel")->text(), QString::fromStdString(StepSentence(card::irPlusMinus5V, card::csOffset)));
    QVERIFY(!Label(w, "StatusLabel")->isHidden());  // not reading yet: says to press Start
    // A sweep read with another range: the jumpers changed it.
    Feed(w, card::irZeroTo10V, 0, 1, [](int) { return All(10); });
    QCOMPARE(w.Model().range(), card::irZeroTo10V);
    QCOMPARE(Label(w, "StepLabel")->text(), QString::fromStdString(StepSentence(card::irZeroTo10V, card::csOffset)));
    QVERIFY(Label(w, "StatusLabel")->isHidden());
    // Entering the same panel again keeps what was read.
    w.FollowPanel(apOffset, card::irZeroTo10V);
    QCOMPARE(w.Chart()->SampleCount(), 1);
    QCOMPARE(w.Model().sweepCount(), 1);
    w.FollowPanel(apGain, card::irPlusMinus10V);
    QCOMPARE(w.Model().step(), card::csGain);
    QCOMPARE(Label(w, "StepLabel")->text(), QString::fromStdString(StepSentence(card::irPlusMinus10V, card::csGain)));
    QCOMPARE(w.Chart()->SampleCount(), 0);
    w.FollowPanel(apCheck, card::irPlusMinus10V);
    QVERIFY(Label(w, "StepLabel")->text().startsWith(QStringLiteral("Check, ±10 V")));
  }

  void rowsShowTheModel_data() {
    QTest::addColumn<int>("lowCode");  // sweeps alternate between lowCode and highCode
    QTest::addColumn<int>("highCode");
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("sign");
    QTest::newRow("far high") << 40 << 40 << int(rlFar) << false;
    QTest::newRow("near") << 2 << 2 << int(rlNear) << false;
    QTest::newRow("flickering") << 0 << 1 << int(rlAtFlicker) << true;
    QTest::newRow("end of scale") << 0 << 0 << int(rlEndOfScale) << false;
  }
  void rowsShowTheModel() {
    QFETCH(int, lowCode);
    QFETCH(int, highCode);
    QFETCH(int, look);
    QFETCH(bool, sign);
    TAssistantWindow w;
    w.FollowPanel(apOffset, card::irPlusMinus5V);
    Feed(w, card::irPlusMinus5V, 1000, 20, [&](int i) { return All(i % 2 ? highCode : lowCode); });
    for (int ch = 0; ch < TSweepModel::kChannels; ++ch) {
      const TChannelState& s = w.Model().channel(ch);
      QCOMPARE(int(w.Row(ch)->State().look), look);
      if (look == rlEndOfScale) {
        QCOMPARE(w.Row(ch)->State().words, QStringLiteral("≥ 0.5 LSB low, end of scale"));
        QVERIFY(w.Row(ch)->accessibleDescription().startsWith(QString::fromStdString(VerdictText(s))));
      } else {
        QCOMPARE(w.Row(ch)->State().words, QString::fromStdString(VerdictText(s)));
      }
      QCOMPARE(w.Row(ch)->State().sentence, QString::fromStdString(RowSentence(ch, s)));
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.Row(ch));
      QCOMPARE(face->role(), QAccessible::StaticText);
      QCOMPARE(face->text(QAccessible::Name), w.Row(ch)->State().sentence);
    }
    QCOMPARE(!Label(w, "AllAtFlickerSign")->isHidden(), sign);
    QCOMPARE(!Label(w, "EndOfScaleNote")->isHidden(), look == rlEndOfScale);
    QCOMPARE(w.Chart()->SampleCount(), 20);
    QCOMPARE(w.Chart()->Sample(0, 3), float(highCode - 0.5));
  }

  void rowsFollowReadingAndLocale() {
    // A sweep that changes nothing shown leaves the row's strings as they
    // are; a new locale writes them anew with its decimal separator, a new
    // reading says the new distance, and once the sweeps stop the window
    // says so. (The benchmark counts what a sweep allocates.)
    TAssistantWindow w;
    w.FollowPanel(apOffset, card::irPlusMinus5V);
    qint64 t = Feed(w, card::irPlusMinus5V, 0, 20, [](int) { return All(2); });
    const TRowState before = w.Row(3)->State();
    t = Feed(w, card::irPlusMinus5V, t, 20, [](int) { return All(2); });
    const TRowState after = w.Row(3)->State();
    QCOMPARE(after.words, QStringLiteral("near the flicker point, reads 1.5 LSB high"));
    QCOMPARE(after.words.constData(), before.words.constData());
    QCOMPARE(after.sentence.constData(), before.sentence.constData());
    QCOMPARE(after.check.constData(), before.check.constData());

    const QLocale original;
    const auto restore = qScopeGuard([&original] { QLocale::setDefault(original); });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    t = Feed(w, card::irPlusMinus5V, t, 1, [](int) { return All(2); });
    QCOMPARE(w.Row(3)->State().words, QStringLiteral("near the flicker point, reads 1,5 LSB high"));
    QCOMPARE(w.Row(3)->State().sentence, QStringLiteral("Channel 3: 1,5 LSB high"));
    QVERIFY(after.check.contains(QLatin1Char('.')));
    QCOMPARE(w.Row(3)->State().check, QString(after.check).replace(QLatin1Char('.'), QLatin1Char(',')));
    QLocale::setDefault(original);
    t = Feed(w, card::irPlusMinus5V, t, 1, [](int) { return All(2); });
    QCOMPARE(w.Row(3)->State().words, after.words);

    Feed(w, card::irPlusMinus5V, t, 20, [](int) { return All(40); });
    const TChannelState& s = w.Model().channel(3);
    QCOMPARE(w.Row(3)->State().words, QString::fromStdString(VerdictText(s)));
    QCOMPARE(w.Row(3)->State().sentence, QString::fromStdString(RowSentence(3, s)));
    // The sweeps stop: the window says the card is not being read.
    QVERIFY(Label(w, "StatusLabel")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!Label(w, "StatusLabel")->isHidden(), 4000);
  }

  void oneChannelOffHidesTheSign() {
    TAssistantWindow w;
    w.FollowPanel(apGain, card::irPlusMinus5V);
    Feed(w, card::irPlusMinus5V, 0, 20, [](int i) {
      TAssistantWindow::TCodes c = All(i % 2 ? 4095 : 4094);
      c[5] = 4000;
      return c;
    });
    QVERIFY(Label(w, "AllAtFlickerSign")->isHidden());
    QCOMPARE(w.Row(5)->State().look, rlFar);
    QCOMPARE(w.Row(4)->State().look, rlAtFlicker);
  }

  void checkRecordsPoints() {
    TAssistantWindow w;
    QDateTime now(QDate(2026, 12, 13), QTime(4, 40, 0));
    w.Now = [&now] { return now; };
    w.FollowPanel(apCheck, card::irPlusMinus5V);
    auto* voltage = w.findChild<QDoubleSpinBox*>(QStringLiteral("VoltageEdit"));
    auto* limit = w.findChild<QDoubleSpinBox*>(QStringLiteral("LimitEdit"));
    auto* table = w.findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(limit->value(), kDefaultLimitLsb);
    voltage->setValue(0.0);
    // Channel 2 reads 1.5 LSB high; the others sit on 0 V's code.
    const auto codes = [](int i) {
      TAssistantWindow::TCodes c = All(2048);
      c[2] = i % 2 ? 2049 : 2050;
      return c;
    };
    qint64 t = Feed(w, card::irPlusMinus5V, 0, 20, codes);
    QCOMPARE(w.Row(2)->State().check, QStringLiteral("+3.7 mV, +1.5 LSB: FAIL"));
    QCOMPARE(w.Row(0)->State().check, QStringLiteral("0.0 mV, 0.0 LSB: PASS"));
    w.findChild<QPushButton*>(QStringLiteral("RecordAsFoundButton"))->click();
    limit->setValue(2.0);
    QCOMPARE(w.Row(2)->State().check, QStringLiteral("+3.7 mV, +1.5 LSB: PASS"));
    Feed(w, card::irPlusMinus5V, t, 20, codes);
    now = now.addSecs(60);
    w.findChild<QPushButton*>(QStringLiteral("RecordAsLeftButton"))->click();

    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("As Found"));
    QCOMPARE(table->item(0, 0)->toolTip(), QStringLiteral("04:40:00"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0.0000"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("+1.5"));
    QCOMPARE(table->item(0, 10)->text(), QStringLiteral("FAIL"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("As Left"));
    QCOMPARE(table->item(1, 10)->text(), QStringLiteral("PASS"));
    const TCalibrationRecord& r = w.Record();
    QCOMPARE(r.Points().size(), 2);
    QCOMPARE(r.Points()[0].limitLsb, 1.0);
    QCOMPARE(r.Points()[1].limitLsb, 2.0);
    QVERIFY(r.Passed());
  }

  void recordWithoutReadingsFails() {
    TAssistantWindow w;
    w.FollowPanel(apCheck, card::irPlusMinus5V);
    w.RecordPoint(ckAsFound);
    QVERIFY(!w.Record().Points()[0].channels[0].hasReading);
    QVERIFY(!w.Record().Passed());
  }

  void announcesAtMostOnceASecond() {
    // A screen reader hears a row when its accessible name changes; the
    // name is set only when the row announces.
    TAssistantWindow w;
    w.FollowPanel(apOffset, card::irPlusMinus5V);
    QString heard = w.Row(0)->accessibleName();
    int changes = 0;
    // Three seconds of sweeps, the reading stepping every sweep.
    for (int i = 0; i < 30; ++i) {
      w.AddSweep(All(100 + 10 * i), card::irPlusMinus5V, 10000 + i * kSweepMs);
      if (w.Row(0)->accessibleName() != heard) ++changes;
      heard = w.Row(0)->accessibleName();
    }
    QVERIFY2(changes >= 2 && changes <= 4, qPrintable(QString::number(changes)));
    // The newest sentence comes out once the second is over, sweeps or not.
    QVERIFY(w.Row(0)->accessibleName() != w.Row(0)->State().sentence);
    QTRY_COMPARE_WITH_TIMEOUT(w.Row(0)->accessibleName(), w.Row(0)->State().sentence, 3000);
  }

  void everyControlTakesTab() {
    TAssistantWindow w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QList<QWidget*> wanted;
    for (QWidget* c : w.findChildren<QWidget*>())
      if (c->focusPolicy() & Qt::TabFocus && c->isVisibleTo(&w) && !c->focusProxy()) wanted.append(c);
    QVERIFY(wanted.size() >= TSweepModel::kChannels + 9);
    w.Row(0)->setFocus();
    QSet<QWidget*> reached;
    for (int i = 0; i < 2 * wanted.size() && QApplication::focusWidget(); ++i) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* c : wanted) QVERIFY2(reached.contains(c), qPrintable(c->objectName() + c->metaObject()->className()));
  }

  void unwritableRecordIsNamed() {
    TAssistantWindow w;
    w.FollowPanel(apCheck, card::irPlusMinus5V);
    w.RecordPoint(ckAsFound);
    QString said;
    TMessageBoxResponderScope answer([&said](const TMessageBoxRequest& r) {
      said = r.text;
      return mb::IDOK;
    });
    QVERIFY(!w.SaveRecordTo(QStringLiteral("/proc/no/record.pdf")));
    QVERIFY2(said.contains(QStringLiteral("/proc/no/record.pdf")), qPrintable(said));
    QCOMPARE(w.Record().Points().size(), 1);
  }
};

QTEST_MAIN(TestAssistantWindow)
#include "test_assistant_window.moc"
