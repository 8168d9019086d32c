// The assistant's model of the sweeps: the point of each step from the
// card's table, the window of about two seconds, each channel's figures and
// verdict, and the sentences that say them.
#include <QTest>
#include <array>
#include <optional>
#include <vector>

#include "assistant/assistanttext.h"
#include "assistant/sweepmodel.h"

using namespace assistant;
using card::TCalibStep;
using card::TInputRange;

// QTest::addColumn and QFETCH can only carry types known to Qt's meta-type system, so these
// declarations let the enums below serve as data columns.
Q_DECLARE_METATYPE(card::TInputRange)
Q_DECLARE_METATYPE(card::TCalibStep)
Q_DECLARE_METATYPE(assistant::TVerdict)
Q_DECLARE_METATYPE(assistant::TDirection)

namespace {

using TSweepCodes = std::array<std::optional<int>, TSweepModel::kChannels>;

// Builds one sweep in which every one of the kChannels channels has the same reading; passing
// std::nullopt gives a sweep where every channel failed.
TSweepCodes AllChannels(std::optional<int> code) {
  TSweepCodes codes;
  codes.fill(code);
  return codes;
}

// Feeds the codes to every channel, one sweep each 100 ms from `start`.
std::int64_t Feed(TSweepModel& model, const std::vector<int>& codes, std::int64_t start = 0) {
  // Each sweep is stamped 100 ms after the last, so 20 codes span 0 to 1900 ms and all stay inside
  // the two-second window; the returned time is where a later Feed can carry on.
  std::int64_t msecs = start;
  for (int code : codes) {
    model.addSweep(AllChannels(code), msecs);
    msecs += 100;
  }
  return msecs;
}

// Concatenates the pattern `times` times; {4094, 4095} repeated 10 times gives 20 alternating
// codes, half of them above the point.
std::vector<int> Repeat(std::vector<int> pattern, int times) {
  std::vector<int> codes;
  for (int i = 0; i < times; ++i) codes.insert(codes.end(), pattern.begin(), pattern.end());
  return codes;
}

}  // namespace

// Each `_data` slot fills a table whose rows the slot of the same name reads one by one through
// QFETCH; the column order in addColumn must match the order of the `<<` values in newRow.
class TAssistantModelTest : public QObject {
  Q_OBJECT

 private slots:
  // The point of each step is the card table's own row.
  void pointFromTable_data() {
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<TCalibStep>("step");
    QTest::addColumn<double>("volts");
    QTest::addColumn<int>("pot");
    QTest::addColumn<int>("lowerCode");
    // Gain rows all have lower code 4094, so the upper code is 4095, the top of the 12-bit scale;
    // offset rows start at code 0.
    QTest::newRow("±5 V offset") << card::irPlusMinus5V << card::csOffset << -4.9988 << 2 << 0;
    QTest::newRow("±5 V gain") << card::irPlusMinus5V << card::csGain << 4.9963 << 1 << 4094;
    QTest::newRow("±10 V offset") << card::irPlusMinus10V << card::csOffset << -9.9976 << 2 << 0;
    QTest::newRow("±10 V gain") << card::irPlusMinus10V << card::csGain << 9.9927 << 1 << 4094;
    QTest::newRow("0 to 10 V offset") << card::irZeroTo10V << card::csOffset << 0.0012 << 3 << 0;
    QTest::newRow("0 to 10 V gain") << card::irZeroTo10V << card::csGain << 9.9963 << 1 << 4094;
  }
  void pointFromTable() {
    QFETCH(TInputRange, range);
    QFETCH(TCalibStep, step);
    QFETCH(double, volts);
    QFETCH(int, pot);
    QFETCH(int, lowerCode);
    TSweepModel model;
    model.setStep(range, step);
    // Addresses are compared, so the model must hand back the table's own row rather than a copy.
    QCOMPARE(&model.point(), &card::CalibPoint(range, step));
    QCOMPARE(model.calibratorVolts(), volts);
    QCOMPARE(int(model.point().pot), pot);
    QCOMPARE(model.lowerCode(), lowerCode);
    QCOMPARE(model.upperCode(), lowerCode + 1);
    // With no voltage dialled, the flicker position comes from the card function on the same row,
    // so the model adds nothing of its own.
    QCOMPARE(model.flickerPosition(), card::FlickerPosition(card::CalibPoint(range, step)));
  }

  // One channel's window of codes and what the model makes of it, on the
  // ±5 V gain step: the point lies between 4094 and 4095, at 4094.5.
  void verdicts_data() {
    QTest::addColumn<std::vector<int>>("codes");
    QTest::addColumn<TVerdict>("verdict");
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("shareAbove");
    // 4057 lies 37.5 codes below 4094.5, so the distance is 4057 - 4094.5 = -37.5.
    QTest::newRow("far low") << std::vector<int>(20, 4057) << TVerdict::Far << TDirection::Low << -37.5
                             << 0.0;
    // The mean of 4080 and 4081 is 4080.5, and 4080.5 - 4094.5 = -14.
    QTest::newRow("far, between codes")
        << Repeat({4080, 4081}, 10) << TVerdict::Far << TDirection::Low << -14.0 << 0.0;
    // 2.5 LSB is Far while 2.0 (next row) is Near, so the border for Near lies between the two.
    QTest::newRow("just beyond near")
        << std::vector<int>(20, 4092) << TVerdict::Far << TDirection::Low << -2.5 << 0.0;
    QTest::newRow("near, 2 LSB") << Repeat({4092, 4093}, 10) << TVerdict::Near << TDirection::Low << -2.0
                                 << 0.0;
    QTest::newRow("near, 1.5 LSB low")
        << std::vector<int>(20, 4093) << TVerdict::Near << TDirection::Low << -1.5 << 0.0;
    // A steady 4094 is only 0.5 LSB off, yet it is Near and not AtFlicker, because the upper code
    // never appears.
    QTest::newRow("one code only") << std::vector<int>(20, 4094) << TVerdict::Near << TDirection::Low << -0.5
                                   << 0.0;
    // An even mix has mean 4094.5, exactly on the point, so distance 0 and no direction.
    QTest::newRow("flicker, even") << Repeat({4094, 4095}, 10) << TVerdict::AtFlicker << TDirection::None
                                   << 0.0 << 0.5;
    // One reading in four at 4095 gives mean 4094.25, -0.25 LSB, and still counts as AtFlicker;
    // one in five (next row) gives mean 4094.2, -0.3 LSB, and only Near.
    QTest::newRow("flicker, three quarters")
        << Repeat({4094, 4094, 4094, 4095}, 5) << TVerdict::AtFlicker << TDirection::Low << -0.25 << 0.25;
    QTest::newRow("one code over three quarters")
        << Repeat({4094, 4094, 4094, 4094, 4095}, 4) << TVerdict::Near << TDirection::Low << -0.3 << 0.2;
    // Both codes appear once, but the mean is (4094 + 4095 + 6 × 4080) / 8 = 4083.625, which is
    // 10.875 below the point, so seeing both codes alone does not make a flicker.
    QTest::newRow("stray readings of both codes")
        << std::vector<int>{4094, 4095, 4080, 4080, 4080, 4080, 4080, 4080} << TVerdict::Far
        << TDirection::Low << -10.875 << 0.125;
    // Every reading on the top code reports +0.5 LSB, as far as the scale can show, and the
    // verdict is EndOfScale rather than Near.
    QTest::newRow("top of the scale")
        << std::vector<int>(20, 4095) << TVerdict::EndOfScale << TDirection::High << 0.5 << 1.0;
  }
  void verdicts() {
    QFETCH(std::vector<int>, codes);
    QFETCH(TVerdict, verdict);
    QFETCH(TDirection, direction);
    QFETCH(double, distance);
    QFETCH(double, shareAbove);
    TSweepModel model;
    model.setStep(card::irPlusMinus5V, card::csGain);
    Feed(model, codes);
    // Feed gives every channel the same codes, so channel 3 stands for all of them.
    const TChannelState& s = model.channel(3);
    QCOMPARE(s.count, int(codes.size()));
    QCOMPARE(s.verdict, verdict);
    QCOMPARE(s.direction, direction);
    QCOMPARE(s.distanceLsb, distance);
    QCOMPARE(s.shareAbove, shareAbove);
    // The two shares are checked to add up to one, so each reading counts on exactly one side of
    // the point.
    QCOMPARE(s.shareBelow, 1.0 - shareAbove);
    // Every channel carries the same codes, so allAtFlicker must agree with this one channel's
    // verdict.
    QCOMPARE(model.allAtFlicker(), verdict == TVerdict::AtFlicker);
  }

  // ±10 V offset has its point between codes 0 and 1, so a steady 0 is pinned at the bottom end,
  // 0.5 LSB low.
  void bottomOfTheScale() {
    TSweepModel model;
    model.setStep(card::irPlusMinus10V, card::csOffset);
    Feed(model, std::vector<int>(20, 0));
    const TChannelState& s = model.channel(0);
    QCOMPARE(s.verdict, TVerdict::EndOfScale);
    QCOMPARE(s.direction, TDirection::Low);
    QCOMPARE(s.distanceLsb, -0.5);
    // ±10 V: 4096 codes over 20 V, 4.8828125 mV each.
    QCOMPARE(s.distanceMv, -0.5 * 4.8828125);
    // One reading off the end and the distance is a true one again.
    Feed(model, {1}, 2000);
    // The sweep at 0 ms is exactly two seconds old at 2000 and drops out, leaving 19 zeros and one
    // 1: mean 0.05, distance 0.05 - 0.5 = -0.45.
    QCOMPARE(model.channel(0).verdict, TVerdict::Near);
    QCOMPARE(model.channel(0).distanceLsb, 1.0 / 20 - 0.5);
  }

  // On 0 to 10 V the offset point sits at 0.5, and the scale has 409.6 codes per volt.
  void figures() {
    TSweepModel model;
    model.setStep(card::irZeroTo10V, card::csOffset);
    Feed(model, {3, 5, 7, 5});
    const TChannelState& s = model.channel(7);
    QCOMPARE(s.meanCode, 5.0);
    // The spread divides by the count, not the count less one: deviations -2, 0, 2, 0 give (4 + 0
    // + 4 + 0) / 4 = 2, so the spread is √2.
    QCOMPARE(s.spreadLsb, std::sqrt(2.0));  // the readings' standard deviation
    QCOMPARE(s.minCode, 3);
    QCOMPARE(s.maxCode, 7);
    // The mean of 5 less the point of 0.5 gives 4.5 LSB high.
    QCOMPARE(s.distanceLsb, 4.5);
    QCOMPARE(s.distanceMv, 4.5 / 409.6 * 1000);
    // No reading fell on code 0, the lower code, so its share is zero.
    QCOMPARE(s.shareLowerCode, 0.0);
    QCOMPARE(s.verdict, TVerdict::Far);
    QCOMPARE(s.direction, TDirection::High);
  }

  // Each channel has its own figures; a failed reading counts as an error,
  // not as a code.
  void channelsAndErrors() {
    // The first sweep gives channel i the code i and fails channel 7; the second moves channel 0
    // to 1 and fails channel 6 too.
    TSweepModel model;
    model.setStep(card::irPlusMinus5V, card::csOffset);
    TSweepCodes codes{0, 1, 2, 3, 4, 5, 6, std::nullopt};
    model.addSweep(codes, 0);
    codes[0] = 1;
    codes[6] = std::nullopt;
    model.addSweep(codes, 100);
    // Channel 0 read 0 and 1, the two codes around the ±5 V offset point, half each.
    QCOMPARE(model.channel(0).verdict, TVerdict::AtFlicker);
    QCOMPARE(model.channel(5).meanCode, 5.0);
    QCOMPARE(model.channel(6).count, 1);
    QCOMPARE(model.channel(6).errors, 1);
    // Channel 7 failed twice and holds no code at all, so its verdict is NoReadings and it keeps
    // allAtFlicker false.
    QCOMPARE(model.channel(7).verdict, TVerdict::NoReadings);
    QCOMPARE(model.channel(7).errors, 2);
    QVERIFY(!model.allAtFlicker());
    // Indexes outside 0 to 7 throw std::out_of_range rather than reading past the channels.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.channel(8));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.channel(-1));
    // A code off the scale is no reading either.
    model.addSweep(AllChannels(4096), 200);
    // 4096 lies past the 12-bit top of 4095, so channel 1, which had no errors before, now has
    // one.
    QCOMPARE(model.channel(1).errors, 1);
  }

  // The window keeps the sweeps of the last two seconds.
  void slidingWindow() {
    TSweepModel model;
    model.setStep(card::irPlusMinus5V, card::csGain);
    // 30 sweeps at 0 to 2900 ms leave only the 20 from 1000 ms on; the one at 900 is a full two
    // seconds older than the newest.
    const std::int64_t end = Feed(model, std::vector<int>(30, 4000));
    QCOMPARE(model.sweepCount(), 20);
    // Two seconds later the old readings have gone: only the new one counts.
    model.addSweep(AllChannels(4094), end - 100 + TSweepModel::kWindowMs);
    QCOMPARE(model.sweepCount(), 1);
    QCOMPARE(model.channel(2).meanCode, 4094.0);
    // Sweeps faster than the ring can hold for two seconds: the newest stay.
    TSweepModel fast;
    // Sweeps one millisecond apart all fit in the time window, so only the ring's size limits
    // them; after 3 × kCapacity sweeps the oldest kept one is number 2 × kCapacity.
    for (int i = 0; i < 3 * TSweepModel::kCapacity; ++i) fast.addSweep(AllChannels(i), i);
    QCOMPARE(fast.sweepCount(), TSweepModel::kCapacity);
    QCOMPARE(fast.channel(0).minCode, 2 * TSweepModel::kCapacity);
    // A clock that goes back starts the window anew.
    fast.addSweep(AllChannels(1), 0);
    QCOMPARE(fast.sweepCount(), 1);
  }

  // A change of range, step or calibrator voltage empties the window; the
  // same value again does not.
  void changesEmptyTheWindow() {
    TSweepModel model;
    model.setStep(card::irPlusMinus5V, card::csOffset);
    Feed(model, {0, 1});
    // The same range and step again keep the two sweeps.
    model.setStep(card::irPlusMinus5V, card::csOffset);
    QCOMPARE(model.sweepCount(), 2);
    model.setStep(card::irPlusMinus10V, card::csOffset);
    QCOMPARE(model.sweepCount(), 0);
    QCOMPARE(model.channel(0).verdict, TVerdict::NoReadings);
    Feed(model, {0, 1});
    model.setStep(card::irPlusMinus10V, card::csGain);
    QCOMPARE(model.sweepCount(), 0);
    Feed(model, {0, 1});
    // A voltage that differs from the table point empties the window; dialling the same 9.99 again
    // keeps it.
    model.setCalibratorVolts(9.99);
    QCOMPARE(model.sweepCount(), 0);
    Feed(model, {0, 1});
    model.setCalibratorVolts(9.99);
    model.setStep(card::irPlusMinus10V, card::csGain);
    QCOMPARE(model.sweepCount(), 2);
    QCOMPARE(model.calibratorVolts(), 9.99);
    // Clearing the dialled voltage empties the window and returns to the table's ±10 V gain value
    // of 9.9927.
    model.clearCalibratorVolts();
    QCOMPARE(model.sweepCount(), 0);
    QCOMPARE(model.calibratorVolts(), 9.9927);
    // A range that has no table row throws, and the range stays as it was, so a failed setStep
    // leaves the model unchanged.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.setStep(card::irZeroTo20V, card::csOffset));
    QCOMPARE(model.range(), card::irPlusMinus10V);
    // A new step drops the voltage dialled for the last one.
    model.setCalibratorVolts(9.99);
    // The voltage override is kept through the same step, but dropped on a different one, which
    // then shows the table's -9.9976.
    model.setStep(card::irPlusMinus10V, card::csOffset);
    QVERIFY(!model.calibratorOverridden());
    QCOMPARE(model.calibratorVolts(), -9.9976);
  }

  // Another calibrator voltage moves the point to where it falls on the
  // scale: a check of the card at any voltage.
  void calibratorOverride() {
    TSweepModel model;
    model.setStep(card::irPlusMinus5V, card::csOffset);
    // On ±5 V, 2.5 V is 2048 + 2.5 × 409.6 = 3072, exactly on a code, unlike the table points that
    // lie between two codes.
    model.setCalibratorVolts(2.5);  // code 3072 exactly
    QCOMPARE(model.flickerPosition(), 3072.0);
    QCOMPARE(model.lowerCode(), 3072);
    Feed(model, std::vector<int>(10, 3073));
    // The distance is measured from the flicker position: 3073 - 3072 = 1 LSB, which is 1000 /
    // 409.6 mV.
    QCOMPARE(model.channel(0).distanceLsb, 1.0);
    QCOMPARE(model.channel(0).distanceMv, 1000 / 409.6);
    // The top of the scale keeps two codes to flicker between.
    model.setCalibratorVolts(6.0);
    // 6.0 V lies beyond the ±5 V scale, so the lower code is held at 4094 and 4095 remains above
    // it.
    QCOMPARE(model.lowerCode(), 4094);
  }

  // Each sentence names pot RP plus point().pot, a signed calibrator voltage to four places, and
  // the voltages of the lower and upper codes to three; ±5 V gain gives -5 + 4094 / 409.6 =
  // 4.99512, shown as 4.995, and 4095 gives 4.998.
  void stepSentences_data() {
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<TCalibStep>("step");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("±5 V offset")
        << card::irPlusMinus5V << card::csOffset
        << "Offset, ±5 V: set the calibrator to -4.9988 V and turn RP2 until the reading "
           "flickers between -5.000 and -4.998";
    QTest::newRow("±5 V gain")
        << card::irPlusMinus5V << card::csGain
        << "Gain, ±5 V: set the calibrator to +4.9963 V and turn RP1 until the reading "
           "flickers between 4.995 and 4.998";
    QTest::newRow("±10 V offset") << card::irPlusMinus10V << card::csOffset
                                  << "Offset, ±10 V: set the calibrator to -9.9976 V and turn RP2 until the "
                                     "reading flickers between -10.000 and -9.995";
    QTest::newRow("±10 V gain")
        << card::irPlusMinus10V << card::csGain
        << "Gain, ±10 V: set the calibrator to +9.9927 V and turn RP1 until the reading "
           "flickers between 9.990 and 9.995";
    QTest::newRow("0 to 10 V offset")
        << card::irZeroTo10V << card::csOffset
        << "Offset, 0 to 10 V: set the calibrator to +0.0012 V and turn RP3 until "
           "the reading flickers between 0.000 and 0.002";
    QTest::newRow("0 to 10 V gain")
        << card::irZeroTo10V << card::csGain
        << "Gain, 0 to 10 V: set the calibrator to +9.9963 V and turn RP1 until the "
           "reading flickers between 9.995 and 9.998";
  }
  void stepSentences() {
    QFETCH(TInputRange, range);
    QFETCH(TCalibStep, step);
    QFETCH(QString, sentence);
    QCOMPARE(QString::fromStdString(StepSentence(range, step)), sentence);
  }

  // The optional third argument replaces the decimal point in every number of the text.
  void decimalSeparator() {
    QCOMPARE(StepSentence(card::irPlusMinus5V, card::csOffset, ","),
             "Offset, ±5 V: set the calibrator to -4,9988 V and turn RP2 until the reading flickers between "
             "-5,000 and -4,998");
    QCOMPARE(LsbText(2.5, ","), "2,5 LSB high");
  }

  // From 10 LSB up the value is shown whole, below that with one decimal; -9.96 is judged below 10
  // before it is rounded, so it shows as 10.0, and a value that shows as 0.0 gets no direction
  // word.
  void distanceTexts_data() {
    QTest::addColumn<double>("lsb");
    QTest::addColumn<QString>("text");
    QTest::newRow("37 high") << 37.2 << "37 LSB high";
    QTest::newRow("12 low") << -11.6 << "12 LSB low";
    QTest::newRow("10 low") << -9.96 << "10.0 LSB low";
    QTest::newRow("2.5 high") << 2.5 << "2.5 LSB high";
    QTest::newRow("tiny") << 0.04 << "0.0 LSB";
    QTest::newRow("none") << 0.0 << "0.0 LSB";
  }
  void distanceTexts() {
    QFETCH(double, lsb);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(LsbText(lsb)), text);
  }

  // AtFlicker ignores the distance (0.1 still reads as at the point), while EndOfScale says "at
  // least", since the true distance may be larger.
  void verdictTexts_data() {
    QTest::addColumn<TVerdict>("verdict");
    QTest::addColumn<double>("lsb");
    QTest::addColumn<QString>("verdictText");
    QTest::addColumn<QString>("rowSentence");
    QTest::newRow("far high") << TVerdict::Far << 37.0 << "reads 37 LSB high"
                              << "Channel 3: 37 LSB high";
    QTest::newRow("far low") << TVerdict::Far << -12.0 << "reads 12 LSB low"
                             << "Channel 3: 12 LSB low";
    QTest::newRow("far, a fraction") << TVerdict::Far << 2.5 << "reads 2.5 LSB high"
                                     << "Channel 3: 2.5 LSB high";
    QTest::newRow("near") << TVerdict::Near << -1.5 << "near the flicker point, reads 1.5 LSB low"
                          << "Channel 3: 1.5 LSB low";
    QTest::newRow("at flicker") << TVerdict::AtFlicker << 0.1 << "at the flicker point"
                                << "Channel 3: at the flicker point";
    QTest::newRow("end of scale") << TVerdict::EndOfScale << -0.5
                                  << "at the end of the scale: reads at least 0.5 LSB low; the reading will "
                                     "start to move once the pot is "
                                     "close"
                                  << "Channel 3: at least 0.5 LSB low, at the end of the scale";
    QTest::newRow("none") << TVerdict::NoReadings << 0.0 << "no readings"
                          << "Channel 3: no readings";
  }
  void verdictTexts() {
    QFETCH(TVerdict, verdict);
    QFETCH(double, lsb);
    QFETCH(QString, verdictText);
    QFETCH(QString, rowSentence);
    // Only the verdict and the distance are set; the expected texts depend on nothing else in the
    // state.
    TChannelState state;
    state.verdict = verdict;
    state.distanceLsb = lsb;
    QCOMPARE(QString::fromStdString(VerdictText(state)), verdictText);
    QCOMPARE(QString::fromStdString(RowSentence(3, state)), rowSentence);
  }

  // Millivolts are shown with one decimal and a direction word: -12.2071 becomes 12.2 mV low.
  void millivolts() {
    QCOMPARE(MillivoltText(-12.2071), "12.2 mV low");
    QCOMPARE(MillivoltText(6.1), "6.1 mV high");
  }
};

// The model and text functions need no widgets, so a GUI-less test application is enough.
QTEST_GUILESS_MAIN(TAssistantModelTest)
#include "test_assistant_model.moc"
