// The base-address edit of the main window: whatever is typed reaches
// TMainForm::BaseEditChange, which gives it to the switch and tells the
// user, in the feedback label and the edit's colour, what became of it.
// Checked against a plain model: the hexadecimal digits count, everything
// else is dropped; more than eight significant digits colour the edit like
// its panel and change nothing else; no digit keeps the switch's address;
// otherwise the switch holds the bits its seven switches select, the edit
// has the window colour and the label is empty exactly when the typed text
// (blanks and control characters trimmed, a to z upper-cased) reads as the
// switch does, else it shows the switch's address. The address of the A/D readings never changes here.
#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <memory>
#include <string>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "SetupCtrls/radiopanel.h"
#include "app/mainform.h"
#include "addressmodel.h"
#include "fuzzsupport.h"
#include "platform/messagebox.h"
#include "platform/tcolor.h"
#include "portio/portio.h"

namespace {

// The typed text as it is compared with the switch: blanks and control
// characters (up to U+0020) off both ends, a to z in upper case.
QString ModelCompared(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= 0x20) ++first;
  while (last > first && text[last - 1].unicode() <= 0x20) --last;
  QString compared;
  for (QChar c : text.mid(first, last - first))
    compared += (c.unicode() >= 'a' && c.unicode() <= 'z') ? QChar(c.unicode() - 'a' + 'A') : c;
  return compared;
}

// A card that answers every read with a byte: no driver warning.
class TQuietPorts : public TPortBackend {
 public:
  std::uint32_t In(std::uint16_t) override { return kOpenBus; }
  void Out(std::uint16_t, std::uint8_t) override {}
};

TMainForm& Form() {
  static TMainForm* form = [] {
    FuzzApplication();
    setPortBackend(std::make_unique<TQuietPorts>());
    static TMessageBoxResponderScope boxes([](const TMessageBoxRequest&) { return mb::IDOK; });
    return new TMainForm;
  }();
  return *form;
}

QColor EditColor(const TMainForm& f) {
  return f.BaseEdit->palette().color(QPalette::Base);
}

void Fuzz(const QString& text) {
  TMainForm& f = Form();
  // Each input starts from the switch's factory address.
  f.BaseEdit->setText(QStringLiteral("200"));
  f.BaseEditChange(f.BaseEdit);
  const std::int32_t readingAddress = f.CurrentBaseAddress;
  const QString before = f.BaseBA->BaseAddressStr();
  const QString labelBefore = f.BaseFeedbackLabel->text();

  f.BaseEdit->setText(text);
  f.BaseEditChange(f.BaseEdit);

  const TAddressModel m = ReadAddressModel(f.BaseEdit->text());
  const QString shown = f.BaseBA->BaseAddressStr();
  FuzzCheck(f.CurrentBaseAddress == readingAddress, "the edit leaves the readings' address alone");
  if (m.tooWide) {
    FuzzCheck(EditColor(f) == ToQColor(f.BasePanel->Color()), "an unusable text takes the panel's colour");
    FuzzCheck(shown == before && f.BaseFeedbackLabel->text() == labelBefore,
              "an unusable text changes neither switch nor label");
    return;
  }
  FuzzCheck(EditColor(f) == ToQColor(clWindow), "a usable text has the window colour");
  const std::int32_t mask = SwitchMask(f.BaseBA->NumSwitches());
  const std::int32_t expected =
      m.hasDigit ? std::int32_t(m.value) & mask : ParseHexAddress(before).value_or(0);
  FuzzCheck(ParseHexAddress(shown).value_or(-1) == expected, "the switch holds the bits it can show");
  const bool same = ModelCompared(f.BaseEdit->text()) == shown;
  FuzzCheck(f.BaseFeedbackLabel->text() == (same ? QString() : shown),
            "the label shows the switch's address exactly when it is not what was typed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzTexts(data, size, Fuzz);
  return 0;
}
