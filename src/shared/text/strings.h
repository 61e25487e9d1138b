// Small operations on texts. None of them depends on the locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

constexpr std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

constexpr std::string_view TrimRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

constexpr std::string_view Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

// Cut, or padded with blanks on the right.
inline std::string FitToWidth(std::string_view text, std::size_t width) {
  std::string fitted(text);
  fitted.resize(width, ' ');
  return fitted;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Takes characters and anything that converts to a string_view.
template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string joined;
  ((joined += pieces), ...);
  return joined;
}

}  // namespace tarnwick
