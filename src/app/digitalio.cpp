// The digital lines D0 to D7: each line has a jumper, installed for an
// input, and a pair of buttons "Input" and "Output" that stay down in turn.
// The panel's description holds only the line labels; the jumpers and
// buttons are built when the panel is first entered.
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/twojumper.h"
#include "app/mainform.h"
#include "platform/speedbutton.h"
#include "platform/tag.h"

namespace {

constexpr int kJumperLeft = 136;
constexpr int kInputLeft = 16;
constexpr int kOutputLeft = 64;
constexpr int kButtonWidth = 49;
constexpr int kButtonHeight = 17;
constexpr int kRowPitch = 18;
const QString kInputCaption = QStringLiteral("Input");
const QString kOutputCaption = QStringLiteral("Output");

// D4 to D7 run down the upper half of the panel, D3 to D0 down the lower
// half; the buttons stand one pixel below their line's jumper.
int DIOJumperTop(int line) {
  return line < 4 ? 157 - kRowPitch * line : kRowPitch * line - 49;
}

TSpeedButton* MakeDirectionButton(QWidget* panel, const QString& caption, int line, int left) {
  auto* button = new TSpeedButton(panel);
  button->setCaption(caption);
  button->setTag(line);
  button->setGeometry(left, DIOJumperTop(line) + 1, kButtonWidth, kButtonHeight);
  button->setGroupIndex(line + 1);
  button->setAccessibleName(QStringLiteral("D%1 %2").arg(line).arg(caption));
  return button;
}

}  // namespace

void TMainForm::DIOPanelEnter(QObject*) {
  // The panel holds no control that takes the focus, so it is entered once;
  // should the focus come back, the lines keep the elements they have.
  if (!FirstEntry(DIOPanel)) return;
  for (int k = 0; k < kDigitalLines; ++k) {
    auto* jumper = new TTwoJumper(DIOPanel);
    jumper->setOrientation(otUp);
    setTag(jumper, k);
    jumper->move(kJumperLeft, DIOJumperTop(k));
    jumper->OnClick = TNotifyEvent::Bind(this, &TMainForm::DIOJumperClick);
    jumper->show();
    DIOJumpers[k] = jumper;

    TSpeedButton* input = MakeDirectionButton(DIOPanel, kInputCaption, k, kInputLeft);
    input->OnClick = TNotifyEvent::Bind(this, &TMainForm::DIOInRadioClick);
    input->show();
    DIOInputButtons[k] = input;

    TSpeedButton* output = MakeDirectionButton(DIOPanel, kOutputCaption, k, kOutputLeft);
    output->setDown(true);
    output->OnClick = TNotifyEvent::Bind(this, &TMainForm::DIOOutRadioClick);
    output->show();
    DIOOutputButtons[k] = output;
  }
}

void TMainForm::DIOJumperClick(QObject* Sender) {
  const int k = Tag(Sender);
  if (DIOJumpers[k]->Closed())
    DIOInputButtons[k]->setDown(true);
  else
    DIOOutputButtons[k]->setDown(true);
}

void TMainForm::DIOInRadioClick(QObject* Sender) {
  DIOJumpers[Tag(Sender)]->setClosed(true);
}

void TMainForm::DIOOutRadioClick(QObject* Sender) {
  DIOJumpers[Tag(Sender)]->setClosed(false);
}
