#pragma once
// A plain model of how a hexadecimal address text reads, for the targets
// that hold the program's reading of it against an independent one: every
// character other than 0-9, a-f and A-F is dropped, leading zeros do not
// count, and more than eight significant digits do not fit.
#include <QString>
#include <cstdint>

struct TAddressModel {
  bool hasDigit = false;
  bool tooWide = false;
  std::uint32_t value = 0;
};

inline int AddressModelDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

inline TAddressModel ReadAddressModel(const QString& text) {
  TAddressModel m;
  int significant = 0;
  for (QChar c : text) {
    const int digit = AddressModelDigit(c.unicode());
    if (digit < 0) continue;
    m.hasDigit = true;
    if (significant == 0 && digit == 0) continue;
    if (++significant > 8) m.tooWide = true;
    m.value = m.value << 4 | std::uint32_t(digit);
  }
  return m;
}
