// The single-drawing options of the main window: A/D range, hardware
// trigger, automatic conversion start, timer clock and base address. Each
// choice shows as the jumper positions that realise it, and a click on a
// jumper shows as the choice it means, as the option tables say.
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
#include "app/optionjumpers.h"
#include "platform/tcolor.h"

namespace {

using namespace options;

// What an entry selects the first time.
constexpr int kFirstItem = 0;
// The A/D range's jumpers in its table: ADPJumper, then ADMJumper.
constexpr int kPolarityJumper = 0;
constexpr int kSpanJumper = 1;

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

// Each option's box shows its first item from the panel's first entry on;
// a later entry finds the panel as the user left it.

// A/D range: the polarity jumper (ADPJumper: UNIP on the left pair, BIP on
// the right) and the range jumper (ADMJumper: 5V left, 10V right). UNIP
// with 10V is no range of the card: a click that would leave that pair
// moves the other jumper too.

void TMainForm::ADPanelEnter(QObject*) {
  if (FirstEntry(ADPanel)) ADBox->setCurrentIndex(kFirstItem);
}

void TMainForm::ADBoxChange(QObject*) {
  ShowItem(kADRange, ADBox->currentIndex(), ADPJumper, ADMJumper);
  // The calibration texts follow the range; with no item selected this
  // selects the first, which the jumpers already show.
  BuildCalibInstructions();
}

// The readings are converted for the range the box shows at each reading,
// so the calibration texts follow every change of it, a jumper's too.
void TMainForm::ADPJumperClick(QObject*) {
  const int item = ItemShown(kADRange, kPolarityJumper, ADPJumper, ADMJumper);
  ADBox->setCurrentIndex(item);
  ShowItem(kADRange, item, ADPJumper, ADMJumper);
  BuildCalibInstructions();
}

void TMainForm::ADMJumperClick(QObject*) {
  const int item = ItemShown(kADRange, kSpanJumper, ADPJumper, ADMJumper);
  ADBox->setCurrentIndex(item);
  ShowItem(kADRange, item, ADPJumper, ADMJumper);
  BuildCalibInstructions();
}

// Hardware trigger: open for read/write only, TMR on the right pair, EXT on
// the left.

void TMainForm::TriggerPanelEnter(QObject*) {
  if (FirstEntry(TriggerPanel)) TriggerBox->setCurrentIndex(kFirstItem);
}

void TMainForm::TriggerBoxChange(QObject*) {
  ShowItem(kTrigger, TriggerBox->currentIndex(), TriggerJumper);
}

void TMainForm::TriggerJumperClick(QObject*) {
  TriggerBox->setCurrentIndex(ItemShown(kTrigger, 0, TriggerJumper));
}

// Automatic conversion start: the AUTO jumper installed means a read starts
// a conversion too.

void TMainForm::AutoPanelEnter(QObject*) {
  if (FirstEntry(AutoPanel)) AutoBox->setCurrentIndex(kFirstItem);
}

void TMainForm::AutoBoxChange(QObject*) {
  ShowItem(kAutoStart, AutoBox->currentIndex(), AutoJumper);
}

void TMainForm::AutoJumperClick(QObject*) {
  AutoBox->setCurrentIndex(ItemShown(kAutoStart, 0, AutoJumper));
}

// Timer clock: the CLK0 jumper installed clocks counter 0 from counter 1.
// Ticking the box from here raises its click again, which finds the jumper
// as it is already.

void TMainForm::ClockCheckChange(QObject*) {
  ShowItem(kTimerClock, ClockCheck->isChecked() ? kClockTicked : kClockClear, ClockJumper);
}

void TMainForm::ClockJumperClick(QObject*) {
  ClockCheck->setChecked(ItemShown(kTimerClock, 0, ClockJumper) == kClockTicked);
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
