// The interrupt: a row of six channel jumpers IRQ2 to IRQ7, of which at most
// one is installed, and the three-pin source jumper (EOC on the left pair,
// EXT on the right). The channel is "None" exactly when the source is
// "None": choosing one side while the other is "None" chooses for it too.
#include <QComboBox>

#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/threejumper.h"
#include "SetupCtrls/twojumper.h"
#include "app/mainform.h"
#include "app/optionjumpers.h"
#include "platform/tag.h"

namespace {

using namespace options;

// Items of IRQBox: "None", then "IRQ2" to "IRQ7".
constexpr int kNoChannel = 0;
constexpr int kFirstChannel = 1;
constexpr int kFirstIRQ = 2;
// Items of IRQSBox.
constexpr int kNoSource = 0;
constexpr int kConversionSource = 2;

// The channel jumpers stand upright under the labels "2" to "7".
constexpr int kChannelPitch = 17;
constexpr int kChannelOffset = -6;
constexpr int kChannelTop = 68;
constexpr int kChannelWidth = 18;
constexpr int kChannelHeight = 34;

// Exactly one of the boxes says "None"; a box with no item says something
// else.
bool OneSideIsNone(const QComboBox* channel, const QComboBox* source) {
  return (channel->currentIndex() == kNoChannel) != (source->currentIndex() == kNoSource);
}

}  // namespace

void TMainForm::IRQPanelEnter(QObject*) {
  // The first entry builds the channel jumpers and shows "None" on both
  // sides; a later one finds boxes and jumpers as the user left them.
  if (!FirstEntry(IRQPanel)) return;
  for (int k = kFirstChannel; k <= kIRQChannels; ++k) {
    auto* jumper = new TTwoJumper(IRQPanel);
    setTag(jumper, k);
    jumper->setOrientation(otRight);
    jumper->setGeometry(kChannelPitch * k + kChannelOffset, kChannelTop, kChannelWidth, kChannelHeight);
    jumper->setAccessibleName(QStringLiteral("IRQ %1").arg(k - kFirstChannel + kFirstIRQ));
    jumper->OnClick = TNotifyEvent::Bind(this, &TMainForm::IRQJumperClick);
    jumper->show();
    IRQJumpers[k] = jumper;
  }
  IRQBox->setCurrentIndex(kNoChannel);
  IRQSBox->setCurrentIndex(kNoSource);
}

void TMainForm::IRQBoxChange(QObject*) {
  // "None", or text that names no channel, opens every channel jumper.
  const TOptionRow* row = RowOfItem(kIRQChannel, IRQBox->currentIndex());
  TTwoJumper* closed = nullptr;
  for (int k = kFirstChannel; k <= kIRQChannels; ++k)
    if (row->positions[k - kFirstChannel] == kPinsClosed) closed = IRQJumpers[k];
  IRQPanel->SelectJumper(closed);
  if (OneSideIsNone(IRQBox, IRQSBox)) {
    IRQSBox->setCurrentIndex(IRQBox->currentIndex() != kNoChannel ? kConversionSource : kNoSource);
    IRQSBoxChange(IRQSBox);
  }
}

void TMainForm::IRQJumperClick(QObject* Sender) {
  std::array<TPosition, kIRQChannels> drawing{};
  for (int k = kFirstChannel; k <= kIRQChannels; ++k) drawing[k - kFirstChannel] = PositionOf(IRQJumpers[k]);
  IRQBox->setCurrentIndex(RowOfDrawing(kIRQChannel, drawing, Tag(Sender) - kFirstChannel).item);
  IRQBoxChange(IRQBox);
}

void TMainForm::IRQSBoxChange(QObject*) {
  // Text that names no source leaves the jumper.
  ShowItem(kIRQSource, IRQSBox->currentIndex(), IRQSJumper);
  if (OneSideIsNone(IRQBox, IRQSBox)) {
    IRQBox->setCurrentIndex(IRQSBox->currentIndex() != kNoSource ? kFirstChannel : kNoChannel);
    IRQBoxChange(IRQBox);
  }
}

void TMainForm::IRQSJumperClick(QObject*) {
  IRQSBox->setCurrentIndex(ItemShown(kIRQSource, 0, IRQSJumper));
  IRQSBoxChange(IRQSBox);
}
