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
#include "addressmodel.h"
#include "fuzzsupport.h"

namespace {

QString ModelText(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", unsigned(value));
  return QString::fromLatin1(text);
}

void CheckParser(const QString& text, const TAddressModel& m) {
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

void CheckSwitch(const QString& text, const TAddressModel& m, std::uint8_t switches) {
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
  const TAddressModel m = ReadAddressModel(text);
  CheckParser(text, m);
  for (std::uint8_t switches : {1, 7, 10}) CheckSwitch(text, m, switches);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApplication();
  FuzzTexts(data, size, Fuzz);
  return 0;
}
