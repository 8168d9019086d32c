// The practice card on its own, on a test clock: its converter, its pots,
// jumpers and switch, the calibrator and the slot.
#include <QtTest>
#include <cmath>
#include <map>
#include <set>

#include "portio/practicecard.h"

using card::TInputRange;
using enum card::TInputRange;

Q_DECLARE_METATYPE(TPolarityJumper)
Q_DECLARE_METATYPE(TSpanJumper)
Q_DECLARE_METATYPE(TInputRange)

namespace {

// A fixed seed makes the card's starting errors and its noise repeat from run to run.
constexpr std::uint32_t kSeed = 11;

// A test clock the card reads through its lambda. Time moves only when a test moves now, so a
// conversion ends only when Convert advances it.
struct TBench {
  double now = 1000;
  // The clock lambda captures this, so the card reads the now of the bench it was built in; a copy
  // of the bench would still read the original's clock.
  TPracticeCard card{[this] { return now; }, kSeed};

  // One conversion of a channel as the program makes it, at the card's address.
  int Convert(int channel = 0) {
    const std::uint16_t base = card.BaseAddress();
    // The channel number goes to the status register to select it, and the write to the high
    // result register then starts the conversion.
    card.Out(base + card::kStatusRegister, std::uint8_t(channel));
    card.Out(base + card::kResultHighRegister, 0);
    // Advancing by exactly the conversion time puts the reads at the end of the conversion, where
    // the busy bit is already clear.
    now += card.Converter().ConversionTime();
    const std::uint32_t lo = card.In(base + card::kResultLowRegister);
    const std::uint32_t hi = card.In(base + card::kResultHighRegister);
    // The top nibble of the low byte holds the four lowest code bits, and the high byte holds the
    // rest. For example, lo 0x43 and hi 0x80 give 4 + 2048 = 2052; the shift drops the low nibble,
    // which carries the channel.
    return int((lo >> 4) + (hi << 4));
  }
  std::map<int, int> Histogram(int conversions) {
    std::map<int, int> seen;
    // Conversions cycle through every channel, so a histogram shows one code only if the
    // calibrator voltage reaches all channels alike.
    for (int i = 0; i < conversions; ++i) ++seen[Convert(i % card::kChannelCount)];
    return seen;
  }
  // The pots turned (off the step grid) to where the range has no error.
  void Null(TInputRange range) {
    // Unipolar ranges are trimmed by the unipolar offset pot and bipolar ranges by the bipolar
    // one, while the gain pot serves both. This matches the table in eachPotTrimsItsOwnRanges.
    const int offsetPot = range == irZeroTo10V || range == irZeroTo20V ? TPracticeCard::rpUnipolarOffset
                                                                       : TPracticeCard::rpBipolarOffset;
    // Over the whole travel a pot moves its error by twice the trim constant, so one turn moves it
    // by the trim divided by kPotMidTurns.
    const double perTurnOffset = TPracticeCard::kOffsetTrimCodes / TPracticeCard::kPotMidTurns;
    const double perTurnGain = TPracticeCard::kGainTrim / TPracticeCard::kPotMidTurns;
    // Turning by the error divided by the per-turn trim cancels it exactly. The offset is trimmed
    // before the gain error is read, and both trims hold only for this range's polarity.
    card.setPotTurns(offsetPot, card.PotTurns(offsetPot) - card.OffsetErrorCodes(range) / perTurnOffset);
    card.setPotTurns(TPracticeCard::rpGain,
                     card.PotTurns(TPracticeCard::rpGain) - card.GainError(range) / perTurnGain);
  }
  void SetRange(TInputRange range) {
    // Inverse of the table in jumpersSetTheRange: unipolar ranges set pjUnipolar, and the ±10 V
    // and 0–20 V ranges set the 10 V span.
    card.setPolarity(range == irZeroTo10V || range == irZeroTo20V ? pjUnipolar : pjBipolar);
    card.setSpan(range == irPlusMinus10V || range == irZeroTo20V ? sj10V : sj5V);
  }
};

// One code step in volts. For ±5 V, with 409.6 codes per volt, a step is about 2.44 mV.
double StepVolts(TInputRange range) {
  return 1 / card::CodesPerVolt(range);
}

}  // namespace

class TestPracticeCard : public QObject {
  Q_OBJECT
 private slots:
  void jumpersSetTheRange_data() {
    QTest::addColumn<TPolarityJumper>("polarity");
    QTest::addColumn<TSpanJumper>("span");
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<double>("volts");
    QTest::addColumn<int>("code");
    // 2.5 V in the ±5 V range lies 7.5 V above the bottom: 7.5 × 409.6 = 3072. In a unipolar range
    // the same setting gives 1024.
    QTest::newRow("BIP 5V") << pjBipolar << sj5V << irPlusMinus5V << 2.5 << 3072;
    QTest::newRow("BIP 10V") << pjBipolar << sj10V << irPlusMinus10V << 5.0 << 3072;
    QTest::newRow("UNIP 5V") << pjUnipolar << sj5V << irZeroTo10V << 2.5 << 1024;
    QTest::newRow("UNIP 10V") << pjUnipolar << sj10V << irZeroTo20V << 5.0 << 1024;
  }
  void jumpersSetTheRange() {
    QFETCH(TPolarityJumper, polarity);
    QFETCH(TSpanJumper, span);
    QFETCH(TInputRange, range);
    QFETCH(double, volts);
    QFETCH(int, code);
    TBench b;
    b.card.setPolarity(polarity);
    b.card.setSpan(span);
    QCOMPARE(b.card.Range(), range);
    // A fresh card is out of calibration by its seed, so the pots are nulled first; otherwise the
    // reading would miss the expected code by several steps.
    b.Null(range);
    b.card.setCalibratorVolts(volts);
    // Noise of a quarter step never carries a mid-step reading two steps off.
    for (const auto& [seen, count] : b.Histogram(200))
      QVERIFY2(std::abs(seen - code) <= 1, qPrintable(QString::number(seen)));
  }

  void transitionsLieHalfAStepEitherSideOfEachCode_data() {
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<int>("code");
    // Each row names the lower code of a transition tested at its upper edge. 2047/2048 is
    // mid-scale and 4094/4095 is the last transition below full scale.
    QTest::newRow("±5 V, 0/1") << irPlusMinus5V << 0;
    QTest::newRow("±5 V, 2047/2048") << irPlusMinus5V << 2047;
    QTest::newRow("±10 V, 4094/4095") << irPlusMinus10V << 4094;
    QTest::newRow("0-10 V, 0/1") << irZeroTo10V << 0;
  }
  void transitionsLieHalfAStepEitherSideOfEachCode() {
    QFETCH(TInputRange, range);
    QFETCH(int, code);
    TBench b;
    b.SetRange(range);
    b.Null(range);
    const double bottom = card::RangeBottomVolts(range);
    // At the transition the reading flickers between the two codes, about evenly.
    b.card.setCalibratorVolts(bottom + (code + 0.5) * StepVolts(range));
    const std::map<int, int> atTransition = b.Histogram(400);
    // Exactly two codes must appear, and each must be seen in more than 100 of the 400
    // conversions.
    QCOMPARE(atTransition.size(), std::size_t(2));
    QCOMPARE(atTransition.begin()->first, code);
    QCOMPARE(atTransition.rbegin()->first, code + 1);
    QVERIFY(atTransition.begin()->second > 100 && atTransition.rbegin()->second > 100);
    // In the middle of a step the same code nearly always.
    b.card.setCalibratorVolts(bottom + code * StepVolts(range));
    const std::map<int, int> midStep = b.Histogram(400);
    // At least 360 of 400 conversions, that is 90 %, must land on the code; at() throws if the
    // code never appears at all.
    QVERIFY(midStep.at(code) > 360);
  }

  void eachPotTrimsItsOwnRanges_data() {
    QTest::addColumn<int>("pot");
    QTest::addColumn<TInputRange>("range");
    QTest::addColumn<bool>("movesOffset");
    QTest::addColumn<bool>("movesGain");
    // Pot 1 moves only gain, pot 2 only the bipolar offset and pot 3 only the unipolar offset. A
    // pot acting on the other polarity leaves both errors where they were.
    QTest::newRow("RP1, ±5 V") << 1 << irPlusMinus5V << false << true;
    QTest::newRow("RP1, 0-10 V") << 1 << irZeroTo10V << false << true;
    QTest::newRow("RP2, ±5 V") << 2 << irPlusMinus5V << true << false;
    QTest::newRow("RP2, ±10 V") << 2 << irPlusMinus10V << true << false;
    QTest::newRow("RP2, 0-10 V") << 2 << irZeroTo10V << false << false;
    QTest::newRow("RP3, 0-10 V") << 3 << irZeroTo10V << true << false;
    QTest::newRow("RP3, ±10 V") << 3 << irPlusMinus10V << false << false;
  }
  void eachPotTrimsItsOwnRanges() {
    QFETCH(int, pot);
    QFETCH(TInputRange, range);
    QFETCH(bool, movesOffset);
    QFETCH(bool, movesGain);
    TBench b;
    b.SetRange(range);
    b.card.setPotTurns(pot, 0);
    // The overloads with no range argument follow the range set by the jumpers, so these readings
    // belong to the row's range.
    const double offsetAtStart = b.card.OffsetErrorCodes();
    const double gainAtStart = b.card.GainError();
    b.card.setPotTurns(pot, TPracticeCard::kPotTurns);
    // Over the whole travel: 30 steps of offset, or 2 % of gain.
    QCOMPARE(b.card.OffsetErrorCodes() - offsetAtStart,
             movesOffset ? 2 * TPracticeCard::kOffsetTrimCodes : 0.0);
    QCOMPARE(b.card.GainError() - gainAtStart, movesGain ? 2 * TPracticeCard::kGainTrim : 0.0);
  }

  void gainPivotsOnTheBottomOfTheRange() {
    TBench b;
    b.Null(irPlusMinus5V);
    // 1.2 mV above the bottom of ±5 V, half a step up, where a gain change barely moves the code.
    b.card.setCalibratorVolts(-4.9988);  // just above the bottom
    const std::map<int, int> before = b.Histogram(400);
    b.card.TurnPot(TPracticeCard::rpGain, 5 * TPracticeCard::kStepsPerTurn);  // +0.67 %
    QCOMPARE(b.Histogram(400).rbegin()->first, before.rbegin()->first);
    b.card.setCalibratorVolts(4.0);
    // 4 V lies 9 V above the bottom, about 3686 codes, so +0.67 % of gain adds about 24 codes,
    // which clears the bound of 20.
    QVERIFY(b.Histogram(50).begin()->first >= card::IdealCode(irPlusMinus5V, 4.0) + 20);
  }

  void potsStepAFiftiethOfATurnAndStopAtTheEnds() {
    TBench b;
    int changes = 0;
    b.card.OnChange = [&changes] { ++changes; };
    // Pots start at mid travel, and one step is 0.02 turn.
    QCOMPARE(b.card.PotTurns(2), 7.5);
    b.card.TurnPot(2, 1);
    QCOMPARE(b.card.PotTurns(2), 7.52);
    // From 7.52, 26 steps down at 0.02 turn each land on 7.0.
    b.card.TurnPot(2, -26);
    QCOMPARE(b.card.PotTurns(2), 7.0);
    b.card.TurnPot(2, 10000);
    QCOMPARE(b.card.PotTurns(2), 15.0);
    // OnChange fires once per call that moves the pot, not once per step: three moving calls give
    // three changes.
    QCOMPARE(changes, 3);
    b.card.TurnPot(2, 1);  // against the stop: nothing moves
    QCOMPARE(changes, 3);
    b.card.setPotTurns(3, -4);
    QCOMPARE(b.card.PotTurns(3), 0.0);
    // Pots are numbered 1 to 3, so 4 here and 0 below throw std::out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, b.card.TurnPot(4, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, b.card.PotTurns(0));
  }

  void aFreshCardIsOutOfCalibrationBySeed() {
    std::set<double> offsets;
    // For every seed, each range's errors must be large enough to need trimming yet small enough
    // for the pots to reach, and a twin built with the same seed must match.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      TPracticeCard card([] { return 0.0; }, seed);
      for (TInputRange range : {irPlusMinus5V, irPlusMinus10V, irZeroTo10V}) {
        QVERIFY(std::abs(card.OffsetErrorCodes(range)) >= TPracticeCard::kFreshOffsetMinCodes);
        QVERIFY(std::abs(card.OffsetErrorCodes(range)) <= TPracticeCard::kOffsetTrimCodes);
        // At the top of the range the gain error alone is ten steps or more.
        QVERIFY(std::abs(card.GainError(range)) * 4096 >= 10);
        QVERIFY(std::abs(card.GainError(range)) <= TPracticeCard::kGainTrim);
      }
      offsets.insert(card.OffsetErrorCodes(irPlusMinus5V));
      TPracticeCard twin([] { return 0.0; }, seed);
      QCOMPARE(twin.OffsetErrorCodes(irPlusMinus5V), card.OffsetErrorCodes(irPlusMinus5V));
      QCOMPARE(twin.GainError(irZeroTo10V), card.GainError(irZeroTo10V));
    }
    // The forty ±5 V offsets are all distinct, so no two of these seeds give the same card.
    QCOMPARE(offsets.size(), std::size_t(40));
  }

  void theCalibratorStepsATenthOfAMillivoltWithinItsRange_data() {
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("volts");
    // -4.99884 rounds to the nearest tenth of a millivolt, -4.9988. Settings beyond ±10.5 V are
    // clamped to that bound.
    QTest::newRow("tenth of a millivolt") << -4.99884 << -4.9988;
    QTest::newRow("above the top") << 11.0 << 10.5;
    QTest::newRow("below the bottom") << -12.0 << -10.5;
  }
  void theCalibratorStepsATenthOfAMillivoltWithinItsRange() {
    QFETCH(double, set);
    QFETCH(double, volts);
    TBench b;
    b.card.setCalibratorVolts(set);
    QCOMPARE(b.card.CalibratorVolts(), volts);
  }

  void disconnectedInputsWander() {
    TBench b;
    b.card.setCalibratorVolts(1.0);
    b.card.setCalibratorConnected(false);
    std::set<int> codes;
    // With the calibrator disconnected, 100 conversions of channel 3 must spread over more than 20
    // different codes.
    for (int i = 0; i < 100; ++i) codes.insert(b.Convert(3));
    QVERIFY(codes.size() > 20);
    b.card.setCalibratorConnected(true);
    b.Null(irPlusMinus5V);
    for (const auto& [code, count] : b.Histogram(50))
      QVERIFY(std::abs(code - card::IdealCode(irPlusMinus5V, 1.0)) <= 1);
  }

  void theCardAnswersOnlyAtItsSwitchAndInItsSlot() {
    TBench b;
    b.Null(irPlusMinus5V);
    b.card.setCalibratorVolts(0.0);
    // After the move, the card answers only around 0x300, so 0x202 reads like an empty bus. 0 V in
    // ±5 V is code 2048, within one step.
    b.card.setBaseAddress(0x300);
    QCOMPARE(b.card.In(0x202), kOpenBus);
    QVERIFY(std::abs(b.Convert() - 2048) <= 1);
    b.card.setInSlot(false);
    // Out of its slot every port reads like an empty bus, the status as busy.
    for (std::uint16_t port : {0x300, 0x301, 0x302, 0x61}) QCOMPARE(b.card.In(port), kOpenBus);
    // A write while the card is out of its slot throws nothing, and the conversion after
    // reinsertion still reads 2048 within one step.
    b.card.Out(0x301, 0);
    b.card.setInSlot(true);
    QVERIFY(std::abs(b.Convert() - 2048) <= 1);
  }
};

QTEST_GUILESS_MAIN(TestPracticeCard)
#include "tst_practicecard.moc"
