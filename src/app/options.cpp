// The single-drawing options of the main window: A/D range, hardware
// trigger, automatic conversion start, timer clock and base address. Each
// choice shows as the jumper positions that realise it, and a click on a
// jumper shows as the choice it means.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "app/mainform.h"
#include "platform/tcolor.h"

namespace {

// Items of ADBox.
constexpr int kBipolar5 = 0;
constexpr int kBipolar10 = 1;
constexpr int kUnipolar10 = 2;
// Items of TriggerBox.
constexpr int kReadWriteOnly = 0;
constexpr int kTimer = 1;
constexpr int kExternal = 2;
// Items of AutoBox.
constexpr int kWriteInitiated = 0;
constexpr int kReadWriteInitiated = 1;

// Blanks and control characters off both ends, the letters a to z in upper
// case: the form in which a typed address is compared with the switch's.
QString TrimmedUpper(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= ' ') ++first;
  while (last > first && text[last - 1].unicode() <= ' ') --last;
  QString result = text.mid(first, last - first);
  for (QChar& c : result)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return result;
}

void setEditColor(QLineEdit* edit, TColor color) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ToQColor(color));
  edit->setPalette(palette);
}

}  // namespace

// A/D range: the polarity jumper (ADPJumper: UNIP on the left pair, BIP on
// the right) and the range jumper (ADMJumper: 5V left, 10V right). UNIP
// with 10V is no range of the card, so neither click leaves that pair.

void TMainForm::ADPanelEnter(QObject*) {
  ADBox->setCurrentIndex(kBipolar5);
}

void TMainForm::ADBoxChange(QObject*) {
  const int i = ADBox->currentIndex();
  ADPJumper->setJumperState(i == kUnipolar10 ? jsLeft : jsRight);
  ADMJumper->setJumperState(i == kBipolar10 ? jsRight : jsLeft);
  // The calibration texts follow the range; with no item selected this
  // selects the first, which the jumpers already show.
  BuildCalibInstructions();
}

void TMainForm::ADPJumperClick(QObject*) {
  if (ADPJumper->JumperState() == jsLeft) {
    ADBox->setCurrentIndex(kUnipolar10);
    ADMJumper->setJumperState(jsLeft);
  } else {
    ADBox->setCurrentIndex(ADMJumper->JumperState() == jsRight ? kBipolar10 : kBipolar5);
  }
}

void TMainForm::ADMJumperClick(QObject*) {
  if (ADMJumper->JumperState() == jsRight) {
    ADBox->setCurrentIndex(kBipolar10);
    ADPJumper->setJumperState(jsRight);
  } else {
    ADBox->setCurrentIndex(ADPJumper->JumperState() == jsLeft ? kUnipolar10 : kBipolar5);
  }
}

// Hardware trigger: open for read/write only, TMR on the right pair, EXT on
// the left.

void TMainForm::TriggerPanelEnter(QObject*) {
  TriggerBox->setCurrentIndex(kReadWriteOnly);
}

void TMainForm::TriggerBoxChange(QObject*) {
  switch (TriggerBox->currentIndex()) {
    case kReadWriteOnly:
      TriggerJumper->setJumperState(jsOpen);
      break;
    case kTimer:
      TriggerJumper->setJumperState(jsRight);
      break;
    case kExternal:
      TriggerJumper->setJumperState(jsLeft);
      break;
    default:  // typed text that names no trigger leaves the jumper
      break;
  }
}

void TMainForm::TriggerJumperClick(QObject*) {
  switch (TriggerJumper->JumperState()) {
    case jsOpen:
      TriggerBox->setCurrentIndex(kReadWriteOnly);
      break;
    case jsLeft:
      TriggerBox->setCurrentIndex(kExternal);
      break;
    case jsRight:
      TriggerBox->setCurrentIndex(kTimer);
      break;
  }
}

// Automatic conversion start: the AUTO jumper installed means a read starts
// a conversion too.

void TMainForm::AutoPanelEnter(QObject*) {
  AutoBox->setCurrentIndex(kWriteInitiated);
}

void TMainForm::AutoBoxChange(QObject*) {
  AutoJumper->setClosed(AutoBox->currentIndex() != kWriteInitiated);
}

void TMainForm::AutoJumperClick(QObject*) {
  AutoBox->setCurrentIndex(AutoJumper->Closed() ? kReadWriteInitiated : kWriteInitiated);
}

// Timer clock: the CLK0 jumper installed clocks counter 0 from counter 1.
// Ticking the box from here raises its click again, which finds the jumper
// as it is already.

void TMainForm::ClockCheckChange(QObject*) {
  ClockJumper->setClosed(ClockCheck->isChecked());
}

void TMainForm::ClockJumperClick(QObject*) {
  ClockCheck->setChecked(ClockJumper->Closed());
}

// Base address: the switch keeps what it can show of the typed text; the
// feedback label shows the switch's address whenever that is not what the
// user typed. A text too long for any address colours the edit like its
// panel and changes nothing else.
void TMainForm::BaseEditChange(QObject*) {
  try {
    BaseBA->setBaseAddressStr(BaseEdit->text());
  } catch (const EConvertError&) {
    setEditColor(BaseEdit, BasePanel->Color());
    return;
  }
  const QString shown = BaseBA->BaseAddressStr();
  BaseFeedbackLabel->setText(TrimmedUpper(BaseEdit->text()) == shown ? QString() : shown);
  setEditColor(BaseEdit, clWindow);
}
