// The calibration procedures of the main window: the offset and gain
// instructions for the selected A/D range, the entry of the three
// calibration panels, which registers them with the supporter's reading
// loop, and the loop's reading of one channel.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <iterator>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/setupsupporter.h"
#include "mainform.h"

namespace {

// What the calibrator is set to and what the list should flicker between,
// per A/D range, as the user is to read them.
struct TCalibTexts {
  const char* offsetCalibrator;
  const char* offsetPot;
  const char* offsetLower;
  const char* offsetUpper;
  const char* gainCalibrator;
  const char* gainLower;
  const char* gainUpper;
};

constexpr TCalibTexts kCalibTexts[] = {
    // arPlusMinus5V: offset on RP2
    {"-4.9988", "2", "-5.000", "-4.997", "+4.9963", "+4.995", "+4.997"},
    // arPlusMinus10V: offset on RP2
    {"-9.9976", "2", "-10.000", "-9.995", "+9.9927", "+9.990", "+9.995"},
    // arZeroTo10V: offset on RP3
    {"+0.0012", "3", "0.000", "+0.002", "+9.9963", "+9.995", "+9.997"},
};
constexpr int kRangeCount = int(std::size(kCalibTexts));

// The gain is always trimmed with RP1.
constexpr const char* kGainPot = "1";

const QString kCompleteSetup = QStringLiteral("COMPLETE SETUP BEFORE CALIBRATION.");
const QString kOffsetFirst = QStringLiteral(
    "Offset calibration must be completed before gain calibration in order for gain calibration to be "
    "accurate.");

enum TCalibPanelId : std::uint8_t { cpOffset = 0, cpGain = 1, cpCheck = 2 };

QString setCalibratorLine(const char* volts) {
  return QStringLiteral("Set the calibrator to %1V.").arg(QLatin1String(volts));
}

QString AdjustPotLine(const char* pot, const char* lower, const char* upper) {
  return QStringLiteral(
             "Adjust the 15 turn pot marked \"RP%1\" until the value displayed flickers between %2V and %3V.")
      .arg(QLatin1String(pot), QLatin1String(lower), QLatin1String(upper));
}

// The text is read from its first line: "COMPLETE SETUP BEFORE
// CALIBRATION." stays in view.
void setLines(QPlainTextEdit* memo, const QStringList& lines) {
  memo->clear();
  for (const QString& line : lines) memo->appendPlainText(line);
  memo->moveCursor(QTextCursor::Start);
  memo->ensureCursorVisible();
}

}  // namespace

const QString TMainForm::kADErrorText = QStringLiteral("Error");

void TMainForm::BuildCalibInstructions() {
  // The switch holds its address as canonical hexadecimal text; one that
  // holds nothing yet stands for 0.
  CurrentBaseAddress = ParseHexAddress(BaseBA->BaseAddressStr()).value_or(0);

  if (ADBox->currentIndex() < 0) ADBox->setCurrentIndex(arPlusMinus5V);
  const int range = ADBox->currentIndex();
  const TCalibTexts& texts = kCalibTexts[range < kRangeCount ? range : arPlusMinus5V];

  // RP3's picture lies beneath RP2's and shows when RP2's is hidden.
  Pot2Image->setVisible(range != arZeroTo10V);

  setLines(CalibOffsetMemo, {
                                kCompleteSetup,
                                QString(),
                                setCalibratorLine(texts.offsetCalibrator),
                                QString(),
                                AdjustPotLine(texts.offsetPot, texts.offsetLower, texts.offsetUpper),
                            });
  setLines(CalibGainMemo, {
                              kCompleteSetup,
                              QString(),
                              kOffsetFirst,
                              QString(),
                              setCalibratorLine(texts.gainCalibrator),
                              QString(),
                              AdjustPotLine(kGainPot, texts.gainLower, texts.gainUpper),
                          });
}

void TMainForm::OffsetPanelEnter(QObject*) {
  BuildCalibInstructions();
  SetSup->RegisterCalibPanel(cpOffset, OffsetReadoutList, OffsetADButton, OffsetErrorLabel);
}

void TMainForm::GainPanelEnter(QObject*) {
  BuildCalibInstructions();
  SetSup->RegisterCalibPanel(cpGain, GainReadoutList, GainADButton, GainErrorLabel);
}

void TMainForm::CheckPanelEnter(QObject*) {
  BuildCalibInstructions();
  SetSup->RegisterCalibPanel(cpCheck, CheckReadoutList, CheckADButton, CheckErrorLabel);
}

QString TMainForm::SetSupGetCalibString(QObject*, std::uint8_t Channel, bool& ItsAllBad) {
  const std::optional<int> code = ReadADCode(CurrentBaseAddress, Channel, TimeOfDay);
  if (!code) {
    SetSup->ShowErrorLabels();
    return kADErrorText;
  }
  // The range as it is now: a jumper click changes it before the texts.
  QString text = FormatVolts(ADVolts(*code, ADBox->currentIndex()), decimalSeparator_);
  ItsAllBad = false;
  return text;
}
