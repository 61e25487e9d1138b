// Numbers as text and text as numbers, alike for the screen, the printer and text files.
//
// A real is first rounded to its seven significant decimal digits. A real that is not finite,
// which only a damaged file can cause, has no digits and shows as nothing.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The number alone, as a form shows it: "5", "-110", "6.2", ".95".
std::string NumberText(float value);
std::string NumberText(std::integral auto value) {
  return std::to_string(value);
}

// Behind a blank or its minus sign: " 140", "-150".
std::string SignedNumber(std::int64_t value);

// The same, followed by a blank.
std::string PlainNumber(std::int64_t value);

// A template such as "##.##", "$#####" or ".###%". Each "#" is a digit position and whatever
// stands before or behind them is written unchanged. Halves round away from zero, and a number
// too wide is written in full behind the overflow mark "%".
class Picture {
 public:
  constexpr Picture(const char* pattern) {
    const std::string_view text = pattern;
    const std::size_t first = text.find_first_of("#.");
    const std::size_t end = text.find_last_of('#') + 1;
    const std::size_t point = text.find('.');
    prefix_ = text.substr(0, first);
    suffix_ = text.substr(end);
    width_ = end - first;
    decimals_ = point < end ? end - point - 1 : 0;
  }

  // An absent value gives an empty text, which leaves its cell blank.
  std::string Format(std::optional<float> value) const;
  std::string Format(std::integral auto value) const {
    return FormatWhole(static_cast<std::int64_t>(value));
  }

  // A value too wide gives up decimals until it fits; only if none are left does it overflow.
  std::string FormatToFit(std::optional<float> value) const;

 private:
  std::string FormatWhole(std::int64_t value) const;
  std::string Fill(bool negative, std::string digits) const;

  std::string_view prefix_;
  std::string_view suffix_;
  std::size_t width_ = 0;
  std::size_t decimals_ = 0;
};

// The decimal number that a text begins with, blanks anywhere in it skipped; 0 if there is none.
float NumericValue(std::string_view text);

// The same as the nearest integer, halves to the even neighbour. The text must be a short field.
int IntegerValue(std::string_view text);

}  // namespace tarnwick
