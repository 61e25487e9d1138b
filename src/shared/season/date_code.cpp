/*
 * Splits a code into month and day, to step it to the next day or to put it into words. Both label
 * functions share DateLabel and differ only in how many letters of the month they keep.
 */
#include "shared/season/date_code.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// "Febuary" is the spelling that the screens show.
constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "Febuary", "March",     "April",   "May",      "June",
    "July",    "August",  "September", "October", "November", "December"};

std::string DateLabel(DateCode date, std::size_t letters) {
  const int month = CodeOf(date) / 100;
  const int day = CodeOf(date) % 100;
  // Checked before the lookup, because a code such as 0 or 1332 would index outside the names.
  if (!IsDate(month, day)) return {};
  const std::string_view name = kMonthNames[static_cast<std::size_t>(month - 1)];
  return Join(name.substr(0, letters), '-', TwoDigits(day));
}

}  // namespace

DateCode NextDay(DateCode date) {
  constexpr std::array kMonthEnds{331, 430, 531, 630, 731, 831, 930, 1031, 1130};
  const int code = CodeOf(date);
  const bool ends_month = std::ranges::find(kMonthEnds, code) != kMonthEnds.end();
  // 430 is a listed end and becomes 501, while 425 becomes 426. The unlisted 1231 goes on to 1232,
  // which has an empty label.
  return ends_month ? MakeDate(code / 100 + 1, 1) : static_cast<DateCode>(code + 1);
}

std::string ShortDateLabel(DateCode date) {
  return DateLabel(date, 3);
}

std::string LongDateLabel(DateCode date) {
  return DateLabel(date, std::string_view::npos);
}

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace tarnwick
