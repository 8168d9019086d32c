// The calibration procedures of the main window: the offset and gain
// instructions for the selected A/D range, the entry of the three
// calibration panels, which registers them with the supporter's reading
// loop, and the loop's reading of one channel.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/setupsupporter.h"
#include "card/calibrationtable.h"
#include "mainform.h"

namespace {

const QString kCompleteSetup = QStringLiteral("COMPLETE SETUP BEFORE CALIBRATION.");
const QString kOffsetFirst = QStringLiteral(
    "Offset calibration must be completed before gain calibration in order for gain calibration to be "
    "accurate.");

QString setCalibratorLine(const char* volts) {
  return QStringLiteral("Set the calibrator to %1V.").arg(QLatin1String(volts));
}

QString AdjustPotLine(const card::TCalibPoint& point) {
  return QStringLiteral(
             "Adjust the 15 turn pot marked \"RP%1\" until the value displayed flickers between %2V and %3V.")
      .arg(QString::number(point.pot), QLatin1String(point.lowerText), QLatin1String(point.upperText));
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

  if (ADBox->currentIndex() < 0) ADBox->setCurrentIndex(card::irPlusMinus5V);
  const card::TInputRange range = card::OfferedRange(ADBox->currentIndex());
  const card::TCalibPoint& offset = card::CalibPoint(range, card::csOffset);
  const card::TCalibPoint& gain = card::CalibPoint(range, card::csGain);

  // RP3's picture lies beneath RP2's and shows when RP2's is hidden.
  Pot2Image->setVisible(offset.pot == card::cpBipolarOffsetPot);

  setLines(CalibOffsetMemo, {
                                kCompleteSetup,
                                QString(),
                                setCalibratorLine(offset.calibratorText),
                                QString(),
                                AdjustPotLine(offset),
                            });
  setLines(CalibGainMemo, {
                              kCompleteSetup,
                              QString(),
                              kOffsetFirst,
                              QString(),
                              setCalibratorLine(gain.calibratorText),
                              QString(),
                              AdjustPotLine(gain),
                          });
}

void TMainForm::OffsetPanelEnter(QObject*) {
  BuildCalibInstructions();
  SetSup->RegisterCalibPanel(cpOffset, OffsetReadoutList, OffsetADButton, OffsetErrorLabel);
  CalibPanelEntered(cpOffset);
}

void TMainForm::GainPanelEnter(QObject*) {
  BuildCalibInstructions();
  SetSup->RegisterCalibPanel(cpGain, GainReadoutList, GainADButton, GainErrorLabel);
  CalibPanelEntered(cpGain);
}

void TMainForm::CheckPanelEnter(QObject*) {
  BuildCalibInstructions();
  SetSup->RegisterCalibPanel(cpCheck, CheckReadoutList, CheckADButton, CheckErrorLabel);
  CalibPanelEntered(cpCheck);
}

void TMainForm::CalibPanelEntered(TCalibPanelId panel) {
  calibPanel_ = panel;
  if (OnCalibPanelEnter) OnCalibPanelEnter(this, panel);
}

void TMainForm::WatchCalibPanelFocus() {
  calibFocusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    const std::pair<QWidget*, TCalibPanelId> panels[] = {
        {OffsetPanel, cpOffset}, {GainPanel, cpGain}, {CheckPanel, cpCheck}};
    for (const auto& [panel, id] : panels)
      if (now && id != calibPanel_ && (now == panel || panel->isAncestorOf(now))) CalibPanelEntered(id);
  });
}

QString TMainForm::SetSupGetCalibString(QObject*, std::uint8_t Channel, bool& ItsAllBad) {
  const std::optional<int> code = ReadADCode(CurrentBaseAddress, Channel, TimeOfDay);
  // The range as it is now: a jumper click changes it before the texts.
  const card::TInputRange range = card::OfferedRange(ADBox->currentIndex());
  if (Channel < card::kChannelCount) {
    if (Channel == 0) sweepCodes_.fill(std::nullopt);
    sweepCodes_[Channel] = code;
  }
  QString text;
  if (code) {
    text = FormatVolts(card::CodeToVolts(*code, range), decimalSeparator_);
    ItsAllBad = false;
  } else {
    SetSup->ShowErrorLabels();
    text = kADErrorText;
  }
  // The sweep is complete once its last channel is read.
  if (Channel == card::kLastChannel && OnCalibSweep) OnCalibSweep(this, sweepCodes_, range, calibPanel_);
  return text;
}
