/*
 * Converts numbers to text by way of decimal digits instead of binary arithmetic.
 * SignificantDigits splits a real into seven digits and a power of ten, and FixedPoint rounds
 * those to the wanted decimals. NumberText trims the result, while Picture::Fill fits it into a
 * template with sign, padding and overflow mark. NumericValue goes the other way, from text to a
 * real.
 */
#include "shared/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "shared/text/strings.h"

namespace tarnwick {
namespace {

constexpr int kSignificantDigits = 7;

// A magnitude of Mantissa × 10^Exponent.
struct Decimal {
  int Mantissa = 0;
  int Exponent = 0;
};

// 6.2 is written as "6.200000e+00" and becomes Mantissa 6200000, Exponent -6. The sign is dropped,
// and the value must be finite.
Decimal SignificantDigits(float value) {
  std::array<char, 16> text{};  // "d.dddddde+dd"
  std::to_chars(text.begin(), text.end(), std::fabs(value), std::chars_format::scientific,
                kSignificantDigits - 1);
  Decimal decimal;
  const char* at = text.data();
  for (; *at != 'e'; ++at) {
    if (*at != '.') decimal.Mantissa = decimal.Mantissa * 10 + (*at - '0');
  }
  // Two exponent digits are enough, since a float's decimal exponent stays between -45 and 38.
  const int exponent = (at[2] - '0') * 10 + (at[3] - '0');
  decimal.Exponent = (at[1] == '-' ? -exponent : exponent) - (kSignificantDigits - 1);
  return decimal;
}

// The magnitude with that many decimals, halves rounded up, and no zero before the point.
std::string FixedPoint(Decimal decimal, std::size_t decimals) {
  int shift = decimal.Exponent + static_cast<int>(decimals);
  // Only the last division rounds, so the first dropped digit decides. 6.25 with one decimal goes
  // from 6250000 down to 625, then (625 + 5) / 10 gives 63, hence "6.3".
  for (; shift < 0; ++shift) decimal.Mantissa = (decimal.Mantissa + (shift == -1 ? 5 : 0)) / 10;

  std::string digits;
  if (decimal.Mantissa != 0) {
    // A zero mantissa leaves the digits empty, so zero without decimals gives an empty text that
    // Fill completes.
    digits = std::to_string(decimal.Mantissa).append(static_cast<std::size_t>(shift), '0');
  }
  if (decimals == 0) return digits;
  if (digits.size() < decimals) digits.insert(0, decimals - digits.size(), '0');
  return digits.insert(digits.size() - decimals, 1, '.');
}

}  // namespace

std::string NumberText(float value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  const Decimal decimal = SignificantDigits(value);
  // At least one decimal guarantees a point, at which the trimming of zeros stops: 140 becomes
  // "140.0000", then "140." and "140". Without it, 10000000 would lose its own zeros.
  std::string text = FixedPoint(decimal, static_cast<std::size_t>(std::max(-decimal.Exponent, 1)));
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return value < 0 ? Join('-', text) : text;
}

std::string SignedNumber(std::int64_t value) {
  return Join(value < 0 ? "" : " ", NumberText(value));
}

std::string PlainNumber(std::int64_t value) {
  return SignedNumber(value) + ' ';
}

std::string Picture::Format(std::optional<float> value) const {
  if (!value || !std::isfinite(*value)) return {};
  std::string digits = FixedPoint(SignificantDigits(*value), decimals_);
  // Keeps a minus sign away from a value that rounds to nothing: -0.04 with one decimal shows as
  // zero.
  const bool rounds_to_zero = digits.find_first_not_of("0.") == std::string::npos;
  return Fill(*value < 0 && !rounds_to_zero, std::move(digits));
}

// The width stays while decimals go. In "##.#", 1234.5 first gives "%1234.5", which is longer than
// the four positions, and then "1235", which fits.
std::string Picture::FormatToFit(std::optional<float> value) const {
  const std::size_t length = prefix_.size() + width_ + suffix_.size();
  for (Picture picture = *this;; --picture.decimals_) {
    std::string text = picture.Format(value);
    if (text.size() <= length || picture.decimals_ == 0) return text;
  }
}

std::string Picture::FormatWhole(std::int64_t value) const {
  std::string digits = value == 0 ? "" : std::to_string(std::abs(value));
  if (decimals_ > 0) digits.append(".").append(decimals_, '0');
  return Fill(value < 0, std::move(digits));
}

std::string Picture::Fill(bool negative, std::string digits) const {
  const std::string_view sign = negative ? "-" : "";
  const bool below_one = digits.empty() || digits.front() == '.';
  // The zero before the point is written only if there is room: 0.25 gives " 0.25" in "##.##" but
  // ".250" in ".###".
  if (below_one && sign.size() + digits.size() < width_) digits.insert(0, 1, '0');

  const std::size_t length = sign.size() + digits.size();
  const std::string lead = length > width_ ? "%" : std::string(width_ - length, ' ');
  return Join(prefix_, lead, sign, digits, suffix_);
}

float NumericValue(std::string_view text) {
  text = TrimLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  // Digits are gathered as a whole number and divided once at the end: "6.2" is 62 / 10. A second
  // point ends the number.
  double digits = 0;
  double scale = 1;
  bool behind_point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      if (behind_point) scale *= 10;
    } else if (c == '.' && !behind_point) {
      behind_point = true;
    } else if (c != ' ') {
      break;
    }
  }
  const auto magnitude = static_cast<float>(digits / scale);
  // A text such as "-0" gives a plain 0, not a negative zero.
  return negative && magnitude != 0 ? -magnitude : magnitude;
}

int IntegerValue(std::string_view text) {
  return static_cast<int>(std::lrint(NumericValue(text)));
}

}  // namespace tarnwick
