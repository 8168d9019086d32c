// The proof that the program's calibration instructions work: on the
// practice card, a fresh card out of calibration is calibrated on each range
// by doing exactly what the offset and gain panels say, through the main
// window's menus and buttons and the practice card's own controls, and ends
// within one step of ideal across the range. A card whose jumpers disagree
// with the program reads plainly wrong.
#include <QLabel>
#include <QPlainTextEdit>
#include <cmath>
#include <map>

#include "benchfixture.h"
#include "supporter/testmain.h"

Q_DECLARE_METATYPE(card::TInputRange)

namespace {

// What a panel's instructions ask for.
struct TInstruction {
  QString calibrator;
  int pot = 0;
  QString lower;
  QString upper;
};

TInstruction ReadInstruction(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  TInstruction ins;
  const QRegularExpressionMatch set =
      QRegularExpression(QStringLiteral("Set the calibrator to (\\S+)V\\.")).match(text);
  const QRegularExpressionMatch adjust =
      QRegularExpression(QStringLiteral("Adjust the 15 turn pot marked \"RP(\\d)\" until the value displayed "
                                        "flickers between (\\S+)V and (\\S+)V\\."))
          .match(text);
  if (!set.hasMatch() || !adjust.hasMatch()) return ins;
  ins.calibrator = set.captured(1);
  ins.pot = adjust.captured(1).toInt();
  ins.lower = adjust.captured(2);
  ins.upper = adjust.captured(3);
  return ins;
}

// The converter step a reading on the program's range stands for: the
// nearest, as a technician reads "-4.997" off a list showing "-4.998".
int CodeOf(const QString& reading, int rangeItem) {
  const double volts = reading.toDouble();
  switch (rangeItem) {
    case 0:
      return int(std::lround((volts + 5) * 409.6));
    case 1:
      return int(std::lround((volts + 10) * 204.8));
    default:
      return int(std::lround(volts * 409.6));
  }
}

std::map<int, int> Codes(const QStringList& readings, int rangeItem) {
  std::map<int, int> codes;
  for (const QString& r : readings) ++codes[CodeOf(r, rangeItem)];
  return codes;
}

double Mean(const std::map<int, int>& codes) {
  double sum = 0;
  int n = 0;
  for (const auto& [code, count] : codes) sum += double(code) * count, n += count;
  return n ? sum / n : 0;
}

// The list flickers between the two codes: both show, about as often, and
// nothing else does.
bool Flickers(const std::map<int, int>& codes, int lower, int upper) {
  if (codes.size() != 2 || !codes.count(lower) || !codes.count(upper)) return false;
  const int n = codes.at(lower) + codes.at(upper);
  return codes.at(lower) * 4 >= n && codes.at(upper) * 4 >= n;
}

constexpr int kSweepsPerLook = 8;
constexpr int kMaxTurns = 4000;

}  // namespace

class TestPracticeCalibration : public QObject {
  Q_OBJECT

  // Opens a calibration panel from its menu entry, presses Start, follows
  // its instructions and presses Stop. Returns the number of steps turned.
  int FollowPanel(TBench& b, const QString& entry, const QPlainTextEdit* memo, TListBox* list,
                  TButton* button, int rangeItem) {
    TMenuItem* item = b.CalibrationEntry(entry);
    if (!item) return -1;
    item->Click();
    Settle();
    const TInstruction ins = ReadInstruction(memo);
    if (ins.pot == 0) return -1;
    QTest::mouseClick(button, Qt::LeftButton);
    if (!b.Form.SetSup->Running()) return -1;

    b.DialCalibrator(ins.calibrator);
    if (std::abs(b.Card->CalibratorVolts() - ins.calibrator.toDouble()) > 1e-9) return -1;
    TTrimPot* pot = b.Window->Pots[std::size_t(ins.pot - 1)];
    const int lower = CodeOf(ins.lower, rangeItem);
    const int upper = CodeOf(ins.upper, rangeItem);
    const double target = (lower + upper) / 2.0;

    int steps = 0;
    for (; steps < kMaxTurns; ++steps) {
      const std::map<int, int> codes = Codes(b.Sweep(list, kSweepsPerLook), rangeItem);
      if (Flickers(codes, lower, upper)) break;
      // Far off, the screw goes round quickly; near, a fiftieth at a time.
      const double off = Mean(codes) - target;
      const Qt::Key key = std::abs(off) > 3 ? (off < 0 ? Qt::Key_PageUp : Qt::Key_PageDown)
                                            : (off < 0 ? Qt::Key_Up : Qt::Key_Down);
      QTest::keyClick(pot, key);
    }
    QTest::mouseClick(button, Qt::LeftButton);  // Stop
    item->Click();                              // the checked entry closes the popup
    Settle();
    return steps < kMaxTurns ? steps : -1;
  }

 private slots:
  void followingTheInstructionsCalibratesTheCard_data() {
    QTest::addColumn<int>("rangeItem");
    QTest::addColumn<card::TInputRange>("cardRange");
    QTest::addColumn<QList<double>>("checkVolts");
    QTest::newRow("±5 V") << 0 << card::irPlusMinus5V << QList<double>{-4.9, -2.5, 0.0, 2.5, 4.9};
    QTest::newRow("±10 V") << 1 << card::irPlusMinus10V << QList<double>{-9.8, -5.0, 0.0, 5.0, 9.8};
    QTest::newRow("0 to 10 V") << 2 << card::irZeroTo10V << QList<double>{0.1, 2.5, 5.0, 7.5, 9.9};
  }
  void followingTheInstructionsCalibratesTheCard() {
    QFETCH(int, rangeItem);
    QFETCH(card::TInputRange, cardRange);
    QFETCH(QList<double>, checkVolts);
    TBench b;
    b.SetCardRange(cardRange);
    QCOMPARE(b.Card->Range(), cardRange);
    b.SetProgramRange(rangeItem);
    // A fresh card is off by several steps on this range.
    QVERIFY(std::abs(b.Card->OffsetErrorCodes()) > 3);

    QVERIFY(FollowPanel(b, QStringLiteral("Calibrate &Offset"), b.Form.CalibOffsetMemo,
                        b.Form.OffsetReadoutList, b.Form.OffsetADButton, rangeItem) >= 0);
    QVERIFY2(std::abs(b.Card->OffsetErrorCodes()) < 0.25,
             qPrintable(QString::number(b.Card->OffsetErrorCodes())));
    QVERIFY(FollowPanel(b, QStringLiteral("Calibrate &Gain"), b.Form.CalibGainMemo, b.Form.GainReadoutList,
                        b.Form.GainADButton, rangeItem) >= 0);
    // A tenth of a step at the top of the range, or less.
    QVERIFY2(std::abs(b.Card->GainError()) * 4096 < 0.5, qPrintable(QString::number(b.Card->GainError())));

    // The check panel: dial across the range and compare.
    b.CalibrationEntry(QStringLiteral("&Check Calibration"))->Click();
    Settle();
    QTest::mouseClick(b.Form.CheckADButton, Qt::LeftButton);
    for (double volts : checkVolts) {
      b.DialCalibrator(QString::number(volts, 'f', 4));
      const int ideal = card::IdealCode(cardRange, volts);
      for (const auto& [code, count] : Codes(b.Sweep(b.Form.CheckReadoutList, 4), rangeItem))
        QVERIFY2(std::abs(code - ideal) <= 1,
                 qPrintable(QStringLiteral("%1 V reads code %2, ideal %3").arg(volts).arg(code).arg(ideal)));
    }
  }

  void aCardOnZeroToTenVoltsReadWithTheProgramOnFiveVoltsIsPlainlyWrong_data() {
    QTest::addColumn<int>("programItem");
    QTest::addColumn<bool>("agrees");
    QTest::newRow("program on ±5 V") << 0 << false;
    QTest::newRow("program on 0 to 10 V") << 2 << true;
  }
  void aCardOnZeroToTenVoltsReadWithTheProgramOnFiveVoltsIsPlainlyWrong() {
    QFETCH(int, programItem);
    QFETCH(bool, agrees);
    TBench b;
    b.SetCardRange(card::irZeroTo10V);
    b.SetProgramRange(programItem);
    b.CalibrationEntry(QStringLiteral("&Check Calibration"))->Click();
    Settle();
    QTest::mouseClick(b.Form.CheckADButton, Qt::LeftButton);
    for (const char* volts : {"1.0000", "2.5000", "7.5000"}) {
      b.DialCalibrator(QString::fromLatin1(volts));
      for (const QString& reading : b.Sweep(b.Form.CheckReadoutList, 2)) {
        // Even uncalibrated the card is within a tenth of a volt; read on
        // the wrong range it is five volts off.
        const double error = std::abs(reading.toDouble() - QString::fromLatin1(volts).toDouble());
        if (agrees)
          QVERIFY2(error < 0.1, qPrintable(reading));
        else
          QVERIFY2(std::abs(error - 5) < 0.1, qPrintable(reading));
      }
    }
  }
};

PX_TEST_MAIN(TestPracticeCalibration)
#include "test_practice_calibration.moc"
