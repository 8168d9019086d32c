// The proof that the assistant is enough to calibrate by: on the practice
// card, a fresh card is calibrated on each range by a follower that sees
// only what the assistant shows (the step in words, the named pot, each
// channel's distance from the flicker point with its direction and verdict)
// and remembers only its own moves and what they did, as a person at the
// bench would. The sweeps are the program's own: the main window's loop on
// the practice card, handed on as the assistant receives them. Each step
// prints how many moves of the pot it took; afterwards the card reads
// within half a step at five voltages across the range.
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "assistant/sweepmodel.h"
#include "practice/benchfixture.h"
#include "supporter/testmain.h"

Q_DECLARE_METATYPE(card::TInputRange)

namespace {

// The program's sweeps into the assistant's model, as the assistant window
// takes them: the step from the calibration panel entered last.
struct TAssistantFeed {
  assistant::TSweepModel model;
  TBench& bench;
  std::uint8_t panel = TMainForm::cpOffset;

  explicit TAssistantFeed(TBench& b) : bench(b) {
    b.Form.OnCalibPanelEnter = [this](QObject*, std::uint8_t id) { panel = id; };
    b.Form.OnCalibSweep = [this](QObject*, const TMainForm::TSweepCodes& codes, card::TInputRange range,
                                 std::uint8_t) {
      model.setStep(range, panel == TMainForm::cpGain ? card::csGain : card::csOffset);
      model.addSweep(codes, std::int64_t(bench.now));
    };
  }

  // The loop's ticks for a little over the model's window, on the bench's
  // clock: what the assistant shows then is about the pot as it is now.
  void Watch() {
    const int ticks = int(assistant::TSweepModel::kWindowMs / 100) + 1;
    for (int i = 0; i < ticks; ++i) {
      bench.now += 100;
      bench.Form.SetSup->CalibTick();
    }
  }
};

// What the follower takes in at one look: the bars all say the same, so
// it takes their middle.
struct TLook {
  bool done = false;    // every channel at the flicker point
  bool pinned = false;  // the channels at the end of the scale
  double distance = 0;  // LSB; at the end of the scale, at least this much
};

TLook LookAt(const assistant::TSweepModel& model) {
  TLook look;
  look.done = model.allAtFlicker();
  int pinned = 0;
  double sum = 0;
  for (int c = 0; c < assistant::TSweepModel::kChannels; ++c) {
    const assistant::TChannelState& s = model.channel(c);
    sum += s.distanceLsb;
    if (s.verdict == assistant::TVerdict::EndOfScale) ++pinned;
  }
  look.pinned = pinned * 2 > assistant::TSweepModel::kChannels;
  look.distance = sum / assistant::TSweepModel::kChannels;
  return look;
}

// A person at the bench with a screwdriver: turns the named pot, watches
// the assistant, and keeps what each pot's turns did (LSB per step of a
// fiftieth of a turn) from one step and range to the next.
class TFollower {
 public:
  static constexpr int kMaxMoves = 20;
  static constexpr int kMaxLooks = 40;
  static constexpr int kTurn = TPracticeCard::kStepsPerTurn;
  // The first turn of a pot never turned before: a full turn when the
  // reading is kProbeLsb or more away, less when closer, down to a fifth.
  static constexpr int kProbeSteps = kTurn;
  static constexpr double kProbeLsb = 5;
  static constexpr double kLeastProbe = 0.2;
  // At the end of the scale with nothing known of the pot: four turns one
  // way from where it began, four the other, then seven each way, about as
  // far as a 15-turn pot goes from the middle.
  static constexpr int kSearchTurns[] = {4, 4, 7, 7};
  // At the end of the scale with a known pot: this many LSB further than
  // the assistant's "at least", three times as far at each look that still
  // shows the end.
  static constexpr double kPinnedGuessLsb = 4;
  // A turn teaches the pot's rate when it moved the reading this much.
  static constexpr double kLearnFromLsb = 0.5;
  static constexpr double kFlickerZoneLsb = 0.75;

  // Follows the assistant until every channel is at the flicker point.
  // Returns the moves made, or -1.
  int Follow(TAssistantFeed& feed, TTrimPot* pot, int potNumber) {
    seen_.clear();
    int position = 0;  // steps turned in this step, from where it began
    int moves = 0;
    for (int looks = 0; looks < kMaxLooks && moves <= kMaxMoves; ++looks) {
      feed.Watch();
      const TLook look = LookAt(feed.model);
      if (look.done) return moves;
      seen_.push_back({position, look.distance, look.pinned});
      Learn(potNumber);
      const int move = NextMove(potNumber);
      if (move == 0) continue;
      pot->Turn(move);
      position += move;
      ++moves;
    }
    return -1;
  }

 private:
  struct TObservation {
    int position;
    double distance;  // at the end of the scale: at least this far
    bool pinned;
  };

  // What the last two looks off the end of the scale say the pot does.
  void Learn(int pot) {
    const TObservation* last = nullptr;
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) {
      if (it->pinned) continue;
      if (!last) {
        last = &*it;
        continue;
      }
      if (it->position == last->position) continue;
      const double change = last->distance - it->distance;
      // A change lost in the readings' noise teaches nothing; nor does one
      // close to the point, where the mean moves faster as the flicker sets
      // in than the pot's rate far off.
      if (std::abs(change) > kLearnFromLsb && std::abs(last->distance) >= kFlickerZoneLsb &&
          std::abs(it->distance) >= kFlickerZoneLsb)
        slope_[pot] = change / (last->position - it->position);
      return;
    }
  }

  // The last look off the end of the scale, if any.
  const TObservation* LastFree() const {
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
      if (!it->pinned) return &*it;
    return nullptr;
  }
  // The last look at the end of the scale, if any.
  const TObservation* LastPinned() const {
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
      if (it->pinned) return &*it;
    return nullptr;
  }

  static int Steps(double steps) {
    const int rounded = int(std::lround(steps));
    return rounded != 0 ? rounded : (steps < 0 ? -1 : 1);
  }

  int NextMove(int pot) {
    const TObservation& now = seen_.back();
    const auto known = slope_.find(pot);
    const TObservation* free = LastFree();
    const TObservation* pinned = LastPinned();
    // A look at the end and one off it tell which way the pot moves the
    // reading, and at least how much.
    double leastSlope = 0;
    if (free && pinned)
      leastSlope = (free->distance - pinned->distance) / (free->position - pinned->position);

    if (!now.pinned) {
      // Passed the point with the last turn: it lies between the last two
      // looks, about where the distances say. Close to the point the mean
      // moves faster than far off, as the flicker sets in.
      const TObservation* before = seen_.size() > 1 ? &seen_[seen_.size() - 2] : nullptr;
      if (before && !before->pinned && (before->distance < 0) != (now.distance < 0)) {
        const double between = before->position + (now.position - before->position) * before->distance /
                                                      (before->distance - now.distance);
        return Steps(between - now.position);
      }
      // Straight for the point: the turn shrinks with the distance; less
      // than half a step of the screw and the follower only looks again.
      if (known != slope_.end()) return int(std::lround(-now.distance / known->second));
      // How much is not known: a turn as large as the distance is; toward
      // the point when the way is known.
      const double probe = kProbeSteps * std::clamp(std::abs(now.distance) / kProbeLsb, kLeastProbe, 1.0);
      if (leastSlope != 0)
        return Steps(std::min(probe, std::abs(now.distance / leastSlope) / 2) *
                     (now.distance / leastSlope > 0 ? -1 : 1));
      return Steps(probe);
    }
    // At the end of the scale the assistant says which way, not how far.
    const int pinnedLooks =
        int(std::distance(seen_.rbegin(), std::find_if(seen_.rbegin(), seen_.rend(),
                                                       [](const TObservation& o) { return !o.pinned; })));
    if (known != slope_.end()) {
      double distance =
          now.distance + (now.distance < 0 ? -1 : 1) * kPinnedGuessLsb * std::pow(3, pinnedLooks - 1);
      // Where the last look off the end and the pot's known turn put the
      // reading now, when that is further.
      if (free && pinnedLooks == 1) {
        const double predicted = free->distance + known->second * (now.position - free->position);
        if (std::abs(predicted) > std::abs(now.distance) && (predicted < 0) == (now.distance < 0))
          distance = predicted;
      }
      return Steps(-distance / known->second);
    }
    if (free) {
      // The point lies between the last look off the end and this one when
      // that look was on its other side: halfway back; else back to that
      // look and a probe beyond it.
      const bool between = (free->distance < 0) != (now.distance < 0);
      const int way = free->position > now.position ? 1 : -1;
      const int target = between ? (free->position + now.position) / 2 : free->position + way * kProbeSteps;
      return Steps(target - now.position);
    }
    // Neither which way nor how far: search both ways from the start.
    const int k = std::min(pinnedLooks, int(std::size(kSearchTurns))) - 1;
    const int target = (k % 2 == 0 ? 1 : -1) * kSearchTurns[k] * kTurn;
    return Steps(target - now.position);
  }

  std::vector<TObservation> seen_;
  std::map<int, double> slope_;
};

}  // namespace

class TestAssistantFollower : public QObject {
  Q_OBJECT

  // Opens the panel from its menu entry, starts the readings, dials what
  // the assistant says and follows it. Returns the moves, or -1.
  int Step(TBench& b, TAssistantFeed& feed, TFollower& follower, const QString& entry, TButton* button,
           card::TCalibStep step) {
    TMenuItem* item = b.CalibrationEntry(entry);
    if (!item) return -1;
    item->Click();
    Settle();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!b.Form.SetSup->Running()) {
      qWarning("the readings did not start");
      return -1;
    }
    feed.bench.now += 100;
    b.Form.SetSup->CalibTick();
    if (feed.model.step() != step) {
      qWarning("the assistant shows another step");
      return -1;
    }
    const card::TCalibPoint& point = feed.model.point();
    b.DialCalibrator(QString::fromLatin1(point.calibratorText));
    const int moves = follower.Follow(feed, b.Window->Pots[std::size_t(point.pot - 1)], point.pot);
    QTest::mouseClick(button, Qt::LeftButton);  // Stop
    item->Click();
    Settle();
    std::printf("%s %s: %d pot moves\n", card::RangeName(feed.model.range()),
                step == card::csOffset ? "offset" : "gain", moves);
    std::fflush(stdout);
    return moves;
  }

 private slots:
  // One bench, one card and one follower for the three ranges in turn, as
  // a technician calibrates a card: what a pot's turns did on one range is
  // remembered on the next.
  void followingTheAssistantCalibratesEachRange_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("the bench's card") << kBenchSeed;
    // Other fresh cards: other errors, either way, on each range.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) QTest::addRow("card %u", seed) << seed;
  }
  void followingTheAssistantCalibratesEachRange() {
    QFETCH(std::uint32_t, seed);
    TBench b(seed);
    TAssistantFeed feed(b);
    TFollower follower;
    struct TRangeCase {
      int item;
      card::TInputRange range;
      std::array<double, 5> checkVolts;
    };
    const TRangeCase cases[] = {
        {0, card::irPlusMinus5V, {-4.9, -2.5, 0.0, 2.5, 4.9}},
        {1, card::irPlusMinus10V, {-9.8, -5.0, 0.0, 5.0, 9.8}},
        {2, card::irZeroTo10V, {0.1, 2.5, 5.0, 7.5, 9.9}},
    };
    std::vector<int> allMoves;
    for (const TRangeCase& c : cases) {
      b.SetCardRange(c.range);
      QCOMPARE(b.Card->Range(), c.range);
      b.SetProgramRange(c.item);
      const int offsetMoves =
          Step(b, feed, follower, QStringLiteral("Calibrate &Offset"), b.Form.OffsetADButton, card::csOffset);
      QVERIFY(offsetMoves >= 0);
      const int gainMoves =
          Step(b, feed, follower, QStringLiteral("Calibrate &Gain"), b.Form.GainADButton, card::csGain);
      QVERIFY(gainMoves >= 0);
      allMoves.push_back(offsetMoves);
      allMoves.push_back(gainMoves);

      // The check panel: each voltage dialled and told to the assistant.
      b.CalibrationEntry(QStringLiteral("&Check Calibration"))->Click();
      Settle();
      QTest::mouseClick(b.Form.CheckADButton, Qt::LeftButton);
      feed.Watch();
      for (double volts : c.checkVolts) {
        b.DialCalibrator(QString::number(volts, 'f', 4));
        feed.model.setCalibratorVolts(volts);
        feed.Watch();
        for (int ch = 0; ch < assistant::TSweepModel::kChannels; ++ch)
          QVERIFY2(std::abs(feed.model.channel(ch).distanceLsb) <= 0.5,
                   qPrintable(QStringLiteral("%1 V on channel %2: %3 LSB")
                                  .arg(volts)
                                  .arg(ch)
                                  .arg(feed.model.channel(ch).distanceLsb)));
        // And the card itself, noise aside: its error at that voltage.
        const double position = card::CodePosition(c.range, volts);
        const double error = position * b.Card->GainError() + b.Card->OffsetErrorCodes();
        QVERIFY2(std::abs(error) <= 0.5, qPrintable(QStringLiteral("%1 V: %2 LSB").arg(volts).arg(error)));
      }
      QTest::mouseClick(b.Form.CheckADButton, Qt::LeftButton);
      b.CalibrationEntry(QStringLiteral("&Check Calibration"))->Click();
      Settle();
    }
    // Far fewer moves than the dozen or more of calibrating blind.
    for (int moves : allMoves) QVERIFY2(moves <= 8, qPrintable(QString::number(moves)));
  }
};

PX_TEST_MAIN(TestAssistantFollower)
#include "test_assistant_follower.moc"
