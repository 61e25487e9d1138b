#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tarnwick {

// A text field of a record: always `Width` bytes, padded with blanks, and compared whole.
template <std::size_t Width>
class FixedText {
 public:
  constexpr FixedText() { bytes_.fill(' '); }
  constexpr explicit FixedText(std::string_view text) : FixedText() {
    std::copy_n(text.begin(), std::min(text.size(), Width), bytes_.begin());
  }

  constexpr std::string_view View() const { return {bytes_.data(), Width}; }
  constexpr operator std::string_view() const { return View(); }

  bool IsBlank() const { return *this == FixedText(); }

  friend bool operator==(const FixedText& a, const FixedText& b) {
    return std::memcmp(a.bytes_.data(), b.bytes_.data(), Width) == 0;
  }

 private:
  std::array<char, Width> bytes_{};
};

}  // namespace tarnwick
