/*
 * Drives the field editor and the date boxes with scripted keys, then compares screen, caret,
 * beeps and returned values. Play runs a lambda against a Console that reads the script and hands
 * back a Shot of the outcome. What a widget returns leaves through a variable the lambda captures,
 * which keeps its initial value as long as the widget has not returned. In a script "=" types the
 * characters behind it, and "_" types a blank.
 */
#include "shared/widgets/field_editor.h"

#include <array>
#include <ctime>

#include "shared/widgets/dialog_boxes.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

// Three fields side by side in columns 1 to 5, 7 to 8 and 10 to 12.
std::vector<Field> Form() {
  return {{{1, 1}, 5, FieldKind::KindAny, " ab"},
          {{1, 7}, 2, FieldKind::KindDigits, "067", /*EscLock=*/true},
          {{1, 10}, 3, FieldKind::KindNumber}};
}

TEST(FieldEditor, ObeysItsKeys) {
  struct Case {
    const char* Keys;
    const char* Shown;
    int CaretColumn;
    int Beeps = 0;
  };
  // Ins toggles: "Ins =123" turns " ab" into "123 a", the b falling off the fifth column, and
  // after the second Ins the x overtypes the blank. A sixth character typed into the full field
  // replaces the fifth. In the digits field x, "-" and "." beep, and so does Escape under EscLock,
  // which makes four.
  for (const Case& c : std::initializer_list<Case>{
           {"=HP", "HPb   06    ", 3},
           {"=123456", "12346 06    ", 5},
           {"Ins =123 Ins =x", "123xa 06    ", 5},
           {"Backspace Right Right Backspace", " b    06    ", 2},
           {"Del", "ab    06    ", 1},
           {"Home", " ab   06    ", 2},
           {"End", " ab   06    ", 4},
           {"Enter End", " ab   06    ", 8},
           {"PgDn End", " ab   06    ", 12},
           {"CtrlEnd CtrlD CtrlS Left", " ab   06    ", 3},
           {"End CtrlHome Left", " ab   06    ", 1},
           {"Down CtrlX Down", " ab   06    ", 10},
           {"PgDn CtrlE", " ab   06    ", 7},
           {"PgDn PgUp Up Tab", " ab   06    ", 1},
           {"End CtrlF3", "      06    ", 1},
           {"Del CtrlF4 Down CtrlF5", "ab    ab    ", 7},
           {"Down CtrlF5", " ab         ", 7},
           {"Del =a Del CtrlF6", "  a   06    ", 7},
           {"Down =x-.1 Escape", " ab   16    ", 8, 4},
           {"PgDn =x-._", " ab   06 -. ", 12, 1},
       }) {
    SCOPED_TRACE(c.Keys);
    const Shot shot = Play(c.Keys, [](Console& console) { FieldEditor(console, Form()); });
    EXPECT_EQ(shot.Text(1, 1, 12), c.Shown);
    EXPECT_EQ(shot.Cursor.value().Column, c.CaretColumn);
    EXPECT_EQ(shot.Beeps, c.Beeps);
  }
}

TEST(FieldEditor, TellsHowItEndedAndWhatChanged) {
  for (const std::string ending : {"F10", "Enter*3", "Escape"}) {
    EditedForm form{};
    Play("Right =x " + ending, [&](Console& console) { form = FieldEditor(console, Form()); });
    // Cutting "067" to its two columns does not count as a change.
    EXPECT_THAT(form.Fields,
                ElementsAre(testing::FieldsAre(" xb", true), testing::FieldsAre("06", false),
                            testing::FieldsAre("", false)));
    EXPECT_EQ(form.LeftWithEscape, ending == "Escape");
  }
}

int TodaysCode() {
  const std::time_t now = std::time(nullptr);
  // Room for four digits and the terminator; std::stoi reads base ten, so "0405" gives 405.
  std::array<char, 5> digits{};
  std::strftime(digits.data(), digits.size(), "%m%d", std::localtime(&now));
  return std::stoi(digits.data());
}

TEST(EnterDateBox, AsksUntilItHasADate) {
  const auto date_of = [](const std::string& keys) {
    int code = 0;
    Play(keys, [&](Console& console) { code = CodeOf(EnterDateBox(console)); });
    return code;
  };
  EXPECT_EQ(date_of("=6_ Enter =_5 Enter"), 605);
  EXPECT_EQ(date_of("=02 Enter =31 Escape"), 231);
  // Month 13, month 0, day 0 and day 32.
  for (const int refused : {1301, 1, 400, 432}) EXPECT_EQ(date_of(Date(refused)), 0) << refused;
  const int before = TodaysCode();  // midnight may pass meanwhile
  // After 1301 is refused, F10 accepts the date the box then offers, which is today's.
  const int offered = date_of(Date(1301) + "F10");
  EXPECT_THAT(offered, testing::AnyOf(before, TodaysCode()));
}

TEST(DateRangeBox, ChecksOnlyARangeWithAStartMonth) {
  const auto range_of = [](const std::string& keys) {
    DateRange range{};
    Play(keys, [&](Console& console) { range = DateRangeBox(console); });
    return std::pair(CodeOf(range.Start), CodeOf(range.End));
  };
  EXPECT_EQ(range_of("F10"), std::pair(101, 1231));
  // An end before its start passes as entered. In the next case the start has month 0, so even an
  // end in month 13 goes through.
  EXPECT_EQ(range_of(Date(501) + Date(401)), std::pair(501, 401));
  EXPECT_EQ(range_of(Date(5) + Date(1301)), std::pair(5, 1301));
  EXPECT_EQ(range_of(Date(501) + "F10 F10"), std::pair(101, 1231));  // refused, and emptied
}

}  // namespace
}  // namespace tarnwick
