/*
 * Draws a popup, writes its labels once, then lays a form of two-digit fields over them. The form
 * is read back as month and day pairs by field index, and a fresh form is run until its dates are
 * accepted. The busy box asks nothing and hands back a callback for the work to report to.
 */
#include "shared/widgets/dialog_boxes.h"

#include <string>
#include <utility>

#include "shared/platform/today.h"
#include "shared/screen/boxes.h"
#include "shared/widgets/field_editor.h"

namespace tarnwick {
namespace {

// The date labels start at column 26 and have their slash at column 40, so the month fills 38 and
// 39 and the day 41 and 42.
constexpr int kMonthColumn = 38;
constexpr int kDayColumn = 41;

Field DateField(int row, int column, std::string text = {}) {
  return {{row, column}, 2, FieldKind::KindDigits, std::move(text)};
}

// The day must be the field right after its month: in a form of two dates, index 0 reads the start
// and index 2 the end.
MonthAndDay TypedDate(const EditedForm& form, std::size_t month_field) {
  return {IntegerValue(form.Fields[month_field].Text),
          IntegerValue(form.Fields[month_field + 1].Text)};
}

DateCode DateOr(MonthAndDay typed, DateCode if_empty) {
  return typed.Month == 0 && typed.Day == 0 ? if_empty : MakeDate(typed.Month, typed.Day);
}

}  // namespace

DateCode EnterDateBox(Console& console) {
  DrawPopup(console, kDialogBox);
  console.Write({8, 26}, kText, "Enter Date:   /");
  while (true) {
    // A rejected date is not kept; the next round starts from today again.
    const MonthAndDay today = Today();
    const EditedForm form =
        FieldEditor(console, {DateField(8, kMonthColumn, TwoDigits(today.Month)),
                              DateField(8, kDayColumn, TwoDigits(today.Day))});
    const auto [month, day] = TypedDate(form, 0);
    if (IsDate(month, day)) return MakeDate(month, day);
  }
}

DateRange DateRangeBox(Console& console) {
  DrawPopup(console, {7, 24, 10, 44});
  console.Write(kText, {{8, 26, "Start Date:   /"}, {9, 26, "End Date  :   /"}});
  console.Write({7, 25}, kNote, " (F10) All Games");
  while (true) {
    const EditedForm form =
        FieldEditor(console, {DateField(8, kMonthColumn), DateField(8, kDayColumn),
                              DateField(9, kMonthColumn), DateField(9, kDayColumn)});
    const MonthAndDay start = TypedDate(form, 0);
    const MonthAndDay end = TypedDate(form, 2);
    // F10 on an untouched form leaves month 0, which ends the loop and yields January 1 to
    // December 31. Once a start month is typed, both pairs must pass IsDate.
    if (start.Month == 0 || (IsDate(start.Month, start.Day) && IsDate(end.Month, end.Day))) {
      return {DateOr(start, MakeDate(1, 1)), DateOr(end, MakeDate(12, 31))};
    }
  }
}

Progress ProgressBox(Console& console) {
  DrawPopup(console, kDialogBox);
  console.Write({8, 25}, kBusy, "   Getting Games! ");
  // The result holds a reference to the console, so the console must outlive it.
  return [&console](std::int64_t /*current*/, std::int64_t /*total*/) { console.ShowIfSlow(); };
}

}  // namespace tarnwick
