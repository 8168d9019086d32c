/*
 * TSessionWatch checks that the main form's choices and drawings agree, and lists each
 * disagreement as one line of text. The constructor wraps the OnEnter handler of each named radio
 * panel so that every entry is counted in entries_. It also connects to each editable combo box's
 * line edit so that user typing is recorded in typed_. Check reads the boxes, jumpers, buttons,
 * IRQ jumpers, base switch and edit without changing them, and CheckAfterSweep adds the
 * calibration panels' lists. Build the watch before the actions it should count, since entries and
 * typing from earlier are never seen.
 */
#include "sessionwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/setupsupporter.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "app/mainform.h"
#include "card/calibrationtable.h"
#include "card/inputrange.h"
#include "platform/listbox.h"
#include "platform/speedbutton.h"
#include "platform/tcolor.h"

namespace {

// Check rejects any address with a bit outside bits 3 to 9: 0x3A8 & ~0x3F8 is 0 and passes, while
// 0x204 leaves bit 2 and is reported.
constexpr std::int32_t kSwitchMask = 0x3F8;
// CheckAfterSweep requires each calibration list to hold exactly this many lines, one per channel.
constexpr int kChannels = 8;

// Any state other than jsOpen or jsLeft is named "right"; the result is used only in messages.
const char* Name(TJumperState s) {
  return s == jsOpen ? "open" : s == jsLeft ? "left" : "right";
}

// A three-pin jumper by item: 0 open, 1 right, 2 left (trigger and source).
bool ThreeByItem(int item, TJumperState s) {
  // Item -1, when nothing is selected, falls through to the final true, as does any item above 2.
  if (item == 0) return s == jsOpen;
  if (item == 1) return s == jsRight;
  if (item == 2) return s == jsLeft;
  return true;  // a text that selects no item leaves the jumper as it was
}

}  // namespace

// Watch skips any name with no matching TRadioPanel, so a missing panel simply never counts
// entries.
TSessionWatch::TSessionWatch(TMainForm* form) : form_(form) {
  for (const char* panel : {"ADPanel", "TriggerPanel", "AutoPanel", "ClockPanel", "DIOPanel", "IRQPanel",
                            "BasePanel", "OffsetPanel", "GainPanel", "CheckPanel"})
    Watch(QString::fromLatin1(panel));
  // Only combo boxes that exist now and have a line edit are tracked. textEdited fires for user
  // edits and not for setText, so handler-set texts never enter typed_. The lambda uses this, so
  // the watch must outlive these edits.
  for (QComboBox* box : form_->findChildren<QComboBox*>())
    if (QLineEdit* edit = box->lineEdit())
      QObject::connect(edit, &QLineEdit::textEdited, edit,
                       [this, box](const QString& text) { typed_[box] = text; });
}

void TSessionWatch::CheckBoxTexts(QStringList& wrong) const {
  for (const QComboBox* box : form_->findChildren<QComboBox*>()) {
    const QLineEdit* edit = box->lineEdit();
    if (!edit) continue;
    const int item = box->currentIndex();
    // With an item selected, the edit must show that item's text. With index -1 it must show the
    // last typed text, and a box never typed into has no entry, so the value is an empty QString
    // and the edit must then be empty.
    const QString expected = item >= 0 ? box->itemText(item) : typed_.value(box);
    if (edit->text() != expected)
      wrong << QStringLiteral("%1 shows \"%2\" with item %3 selected (expected \"%4\")")
                   .arg(box->objectName(), edit->text())
                   .arg(item)
                   .arg(expected);
  }
}

// The readings are converted for the range of the box's item at each
// reading; the texts, once written, must be those of that range.
void TSessionWatch::CheckCalibrationTexts(QStringList& wrong) const {
  const TMainForm& f = *form_;
  const QString offsetText = f.CalibOffsetMemo->toPlainText();
  const QString gainText = f.CalibGainMemo->toPlainText();
  // Both memos empty means no calibration text has been written yet, so nothing is compared.
  if (offsetText.isEmpty() && gainText.isEmpty()) return;
  const card::TInputRange range = card::OfferedRange(f.ADBox->currentIndex());
  const card::TCalibPoint& offset = card::CalibPoint(range, card::csOffset);
  const card::TCalibPoint& gain = card::CalibPoint(range, card::csGain);
  const auto dial = [](const card::TCalibPoint& point) {
    return QStringLiteral("Set the calibrator to %1V.").arg(QLatin1String(point.calibratorText));
  };
  // For an offset point whose pot value is 2, this gives the quoted text "RP2". Only the offset
  // pot's name is required; the gain text is checked for its calibrator line alone.
  const QString pot = QStringLiteral("\"RP%1\"").arg(int(offset.pot));
  if (!offsetText.contains(dial(offset)) || !offsetText.contains(pot) || !gainText.contains(dial(gain)))
    wrong << QStringLiteral("the readings are for %1 (A/D range item %2), the calibration texts say:\n%3\n%4")
                 .arg(QString::fromUtf8(card::RangeName(range)))
                 .arg(f.ADBox->currentIndex())
                 .arg(offsetText, gainText);
  // The RP2 picture must be hidden exactly when the offset point uses a pot other than
  // cpBipolarOffsetPot.
  if (f.Pot2Image->isHidden() != (offset.pot != card::cpBipolarOffsetPot))
    wrong << QStringLiteral("the offset pot is RP%1, the picture of RP2 hidden %2")
                 .arg(int(offset.pot))
                 .arg(f.Pot2Image->isHidden());
}

void TSessionWatch::Watch(const QString& name) {
  auto* panel = form_->findChild<TRadioPanel*>(name);
  if (!panel) return;
  // The previous handler is copied into the lambda, so it still runs after the count. Because the
  // count comes first, that handler already sees this entry in Entries. Watching one panel twice
  // would count each entry twice.
  panel->OnEnter = [this, name, handler = panel->OnEnter](QObject* sender) {
    ++entries_[name];
    if (handler) handler(sender);
  };
}

QString TSessionWatch::Check() {
  QStringList wrong;
  const TMainForm& f = *form_;

  const int ad = f.ADBox->currentIndex();
  const TJumperState p = f.ADPJumper->JumperState();
  const TJumperState m = f.ADMJumper->JumperState();
  // Item 1 needs both jumpers right and item 2 both left. Any other item, including -1, needs
  // polarity right with range left, the state the card starts in.
  const bool adAgrees = ad == 1   ? (p == jsRight && m == jsRight)
                        : ad == 2 ? (p == jsLeft && m == jsLeft)
                                  : (p == jsRight && m == jsLeft);
  if (!adAgrees)
    wrong << QStringLiteral("A/D range item %1 with polarity %2, range %3").arg(ad).arg(Name(p), Name(m));
  // Polarity left with range right matches no item, so this state always yields two lines: this
  // one and the agreement line above.
  if (p == jsLeft && m == jsRight) wrong << QStringLiteral("UNIP with 10V on screen");

  const int trigger = f.TriggerBox->currentIndex();
  // With no trigger item (-1), ThreeByItem accepts any jumper state.
  if (!ThreeByItem(trigger, f.TriggerJumper->JumperState()))
    wrong << QStringLiteral("trigger item %1 with the jumper %2")
                 .arg(trigger)
                 .arg(Name(f.TriggerJumper->JumperState()));

  const int autoItem = f.AutoBox->currentIndex();
  const bool autoClosed = f.AutoJumper->Closed();
  // No item: before the panel's first entry the jumper is as the card
  // leaves the factory (open); after it, a typed text closes it.
  const bool autoAgrees = autoItem == 0   ? !autoClosed
                          : autoItem == 1 ? autoClosed
                                          : autoClosed == (Entries(QStringLiteral("AutoPanel")) > 0);
  if (!autoAgrees)
    wrong << QStringLiteral("auto start item %1 with the jumper %2")
                 .arg(autoItem)
                 .arg(autoClosed ? "closed" : "open");

  if (f.ClockCheck->isChecked() != f.ClockJumper->Closed())
    wrong << QStringLiteral("timer clock ticked %1 with the jumper closed %2")
                 .arg(f.ClockCheck->isChecked())
                 .arg(f.ClockJumper->Closed());

  // The loop stops at the first null jumper. Exactly one of Input and Output must be down, and the
  // jumper must be closed exactly when Input is.
  for (int k = 0; k < TMainForm::kDigitalLines && f.DIOJumpers[k]; ++k) {
    const bool in = f.DIOInputButtons[k]->Down();
    const bool out = f.DIOOutputButtons[k]->Down();
    if (in == out || in != f.DIOJumpers[k]->Closed())
      wrong << QStringLiteral("D%1: Input %2, Output %3, jumper closed %4")
                   .arg(k)
                   .arg(in)
                   .arg(out)
                   .arg(f.DIOJumpers[k]->Closed());
  }

  const int channel = f.IRQBox->currentIndex();
  const int source = f.IRQSBox->currentIndex();
  // Item 0 of each box pairs with item 0 of the other, so a "None" on only one side is reported.
  if ((channel == 0) != (source == 0))
    wrong << QStringLiteral("IRQ channel item %1 with source item %2").arg(channel).arg(source);
  int installed = 0;
  // Jumpers are indexed from 1 and are compared with the channel item, while the message names IRQ
  // k+1. Picking item 2, for example, requires IRQJumpers[2] closed, which is reported as IRQ3.
  for (int k = 1; k <= TMainForm::kIRQChannels && f.IRQJumpers[k]; ++k) {
    installed += f.IRQJumpers[k]->Closed();
    if (f.IRQJumpers[k]->Closed() != (k == channel))
      wrong << QStringLiteral("IRQ channel item %1 with the IRQ%2 jumper closed %3")
                   .arg(channel)
                   .arg(k + 1)
                   .arg(f.IRQJumpers[k]->Closed());
  }
  // Several closed jumpers each fail the check above as well; this adds one summary line with
  // their count.
  if (installed > 1) wrong << QStringLiteral("%1 IRQ channel jumpers installed").arg(installed);
  if (!ThreeByItem(source, f.IRQSJumper->JumperState()))
    wrong << QStringLiteral("IRQ source item %1 with the jumper %2")
                 .arg(source)
                 .arg(Name(f.IRQSJumper->JumperState()));

  CheckBoxTexts(wrong);
  CheckCalibrationTexts(wrong);

  const QString shown = f.BaseBA->BaseAddressStr();
  // Text that does not parse becomes -1, so it is reported rather than masked.
  const std::int32_t address = ParseHexAddress(shown).value_or(-1);
  if (address < 0 || (address & ~kSwitchMask) != 0)
    wrong << QStringLiteral("the switch holds %1, no address it can show").arg(shown);
  // The label is checked only while the edit's background is clWindow; with any other background
  // it is not compared.
  if (f.BaseEdit->palette().color(QPalette::Base) == ToQColor(clWindow)) {
    const QString typed = f.BaseEdit->text().trimmed().toUpper();
    // If the trimmed, uppercased edit equals the switch, the label must be empty. For example, "
    // 3a8" against 3A8 needs "", while "3a9" against 3A8 needs the label "3A8".
    const QString expected = typed == shown ? QString() : shown;
    if (f.BaseFeedbackLabel->text() != expected)
      wrong << QStringLiteral("the edit holds \"%1\", the switch %2, the label \"%3\"")
                   .arg(f.BaseEdit->text(), shown, f.BaseFeedbackLabel->text());
  }
  return wrong.join(QLatin1Char('\n'));
}

// The option check comes first and, if anything failed, joins the result as one multi-line entry.
QString TSessionWatch::CheckAfterSweep() {
  QStringList wrong;
  const QString options = Check();
  if (!options.isEmpty()) wrong << options;
  for (const TCalibPanel& panel : form_->SetSup->Panels()) {
    if (!panel.ListBox) continue;
    // On a wrong count the per-line check is skipped, so lines the list lacks are never read.
    if (panel.ListBox->Count() != kChannels) {
      wrong << QStringLiteral("panel %1 lists %2 lines").arg(panel.PanelId).arg(panel.ListBox->Count());
      continue;
    }
    for (int ch = 0; ch < kChannels; ++ch)
      if (!panel.ListBox->Line(ch).startsWith(QStringLiteral("Channel %1\t").arg(ch)))
        wrong
            << QStringLiteral("panel %1 line %2: %3").arg(panel.PanelId).arg(ch).arg(panel.ListBox->Line(ch));
  }
  return wrong.join(QLatin1Char('\n'));
}
