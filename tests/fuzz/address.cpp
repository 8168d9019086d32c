// The base-address text: whatever is typed reaches
// TBaseAddress::setBaseAddressStr and the parser beneath it. Both are
// checked against a plain model of the rule: the hexadecimal digits 0-9,
// A-F and a-f count, every other character is dropped; no digit changes
// nothing; more than eight significant digits raise EConvertError and
// change nothing; otherwise the switches show the value's bits they select
// and the text reads back as that value in upper-case hexadecimal.
#include <QString>
#include <cstring>
#include <string>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/baseaddress.h"
#include "fuzzsupport.h"

namespace {

struct TModel {
  bool hasDigit = false;
  bool tooWide = false;
  std::uint32_t value = 0;
};

int ModelDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

TModel Model(const QString& text) {
  TModel m;
  int significant = 0;
  for (QChar c : text) {
    const int digit = ModelDigit(c.unicode());
    if (digit < 0) continue;
    m.hasDigit = true;
    if (significant == 0 && digit == 0) continue;
    if (++significant > 8) m.tooWide = true;
    m.value = m.value << 4 | std::uint32_t(digit);
  }
  return m;
}

QString ModelText(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", unsigned(value));
  return QString::fromLatin1(text);
}

void CheckParser(const QString& text, const TModel& m) {
  try {
    const std::optional<std::int32_t> parsed = ParseHexAddress(text);
    FuzzCheck(!m.tooWide, "more than eight significant digits raise EConvertError");
    FuzzCheck(parsed.has_value() == m.hasDigit, "a number exactly when the text holds a digit");
    if (parsed) FuzzCheck(std::uint32_t(*parsed) == m.value, "the digits read as one hexadecimal number");
  } catch (const EConvertError& error) {
    FuzzCheck(m.tooWide, "EConvertError only for more than eight significant digits");
    FuzzCheck(std::strlen(error.what()) < 80, "the error message stays short whatever the text");
  }
}

void CheckSwitch(const QString& text, const TModel& m, std::uint8_t switches) {
  TBaseAddress control;
  control.setNumSwitches(switches);
  control.setBaseAddressStr(QStringLiteral("200"));
  const std::int32_t before = control.AddressValue();
  bool raised = false;
  try {
    control.setBaseAddressStr(text);
  } catch (const EConvertError&) {
    raised = true;
  }
  FuzzCheck(raised == m.tooWide, "the switch passes the conversion error on, and only that");
  const std::int32_t mask = SwitchMask(switches);
  const std::int32_t expected = (m.hasDigit && !m.tooWide) ? std::int32_t(m.value) & mask : before;
  FuzzCheck(control.AddressValue() == expected, "the switch keeps the bits its switches select");
  FuzzCheck((control.AddressValue() & ~mask) == 0, "no bit outside the switch mask");
  FuzzCheck(control.BaseAddressStr() == ModelText(expected),
            "the text reads back as the value in hexadecimal");
}

void Fuzz(const QString& text) {
  const TModel m = Model(text);
  CheckParser(text, m);
  for (std::uint8_t switches : {1, 7, 10}) CheckSwitch(text, m, switches);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApplication();
  Fuzz(QString::fromUtf8(FuzzBytes(data, size)));
  // The same bytes as UTF-16 code units reach every character an edit can
  // hold, unpaired surrogates included.
  if (size >= 2) {
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    Fuzz(QString::fromStdU16String(units));
  }
  return 0;
}
