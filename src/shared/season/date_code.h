#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

// month * 100 + day, within the season of its file: 425 is April 25. Codes order as dates do.
enum class DateCode : std::int16_t {};

constexpr DateCode MakeDate(int month, int day) {
  return static_cast<DateCode>(month * 100 + day);
}

constexpr int CodeOf(DateCode date) {
  return static_cast<int>(date);
}

// Every month may have 31 days.
constexpr bool IsDate(int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Both ends are included. Either may be a code that is no date.
struct DateRange {
  bool Holds(DateCode date) const { return Start <= date && date <= End; }

  DateCode Start;
  DateCode End;
};

// Steps over the ends of March to November, the months of baseball. Past any other month's end it
// counts on into codes that are no dates.
DateCode NextDay(DateCode date);

// "Apr-05" and "April-05"; empty for a code that is no date.
std::string ShortDateLabel(DateCode date);
std::string LongDateLabel(DateCode date);

// "05" for 5. The value must be from 0 to 99.
std::string TwoDigits(int value);

}  // namespace tarnwick
