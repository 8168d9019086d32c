// The rich-text reader as the instructions window uses it: any text given
// to TRichEdit::LoadFromString is read and laid out in a box of the help
// window's size. The reader promises never to fail; every source character
// makes at most one character of the document.
#include <QTextDocument>

#include "fuzzsupport.h"
#include "platform/richedit.h"

namespace {

constexpr int kHelpBoxWidth = 305;
constexpr int kHelpBoxHeight = 73;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApplication();
  // A box of its own for every input: what one input leaves in a box is
  // freed only by the next load, which the fuzzer's leak check would take
  // for a leak of every input.
  TRichEdit box;
  box.resize(kHelpBoxWidth, kHelpBoxHeight);
  // Rich text is 8-bit; Latin-1 gives every byte its own character.
  const QString text = QString::fromLatin1(FuzzBytes(data, size));
  box.LoadFromString(text);
  QTextDocument* document = box.document();
  FuzzCheck(document->characterCount() <= text.size() + 1, "no source character makes more than one");
  document->setTextWidth(kHelpBoxWidth);
  FuzzCheck(document->size().width() >= 0, "the document lays itself out");
  return 0;
}
