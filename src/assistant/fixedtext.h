#pragma once
// A line of UTF-8 text of bounded length in a buffer of fixed size, written
// and compared without allocating: the assistant writes its sentences here
// on every sweep and makes strings of them only when they change.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace assistant {

class TFixedText {
 public:
  // Longer than any sentence of the assistant; what does not fit is cut off.
  static constexpr std::size_t kCapacity = 240;

  std::string_view view() const { return {data_.data(), size_}; }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }

  TFixedText& operator<<(std::string_view text) {
    const std::size_t n = std::min(text.size(), kCapacity - size_);
    text.copy(data_.data() + size_, n);
    size_ += n;
    return *this;
  }

  TFixedText& operator<<(int value) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return *this << std::string_view(digits, std::size_t(written.ptr - digits));
  }

  // `value` with `decimals` decimals and `separator` for the point; true
  // when every digit written is a zero.
  bool appendFixed(double value, int decimals, std::string_view separator) {
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return false;
    const std::string_view all(digits, std::size_t(written.ptr - digits));
    const std::size_t point = all.find('.');
    *this << all.substr(0, point);
    if (point != std::string_view::npos) *this << separator << all.substr(point + 1);
    return all.find_first_not_of("-0.") == std::string_view::npos;
  }

  bool operator==(const TFixedText& other) const { return view() == other.view(); }

 private:
  std::array<char, kCapacity> data_{};
  std::size_t size_ = 0;
};

}  // namespace assistant
