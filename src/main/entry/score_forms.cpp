/*
 * Describes the box score as tables of columns and uses them both to draw and to edit a game. A
 * ScoreColumn ties a place on the screen to a member of TeamSide, and FieldsOf spreads groups of
 * columns over the two sides to give a form its order of fields. DrawBoxScore shows all columns
 * whatever form is chosen, while EditBoxScore passes the fields of one form to the editor and
 * writes the changed ones back. Both reach the numbers through WithValue.
 */
#include "main/entry/score_forms.h"

#include <cstddef>
#include <initializer_list>
#include <span>

#include "shared/widgets/field_editor.h"

namespace tarnwick {
namespace {

constexpr int kBattingRow = 8;
constexpr int kPitchingRow = 17;

// The forms keep pointers to the elements of these tables, so the tables must exist as long as any
// form does.
constexpr auto kRuns = std::to_array<ScoreColumn>({
    {"Score", kBattingRow, 18, "##", &TeamSide::Runs},
});
constexpr auto kBatting = std::to_array<ScoreColumn>({
    {"AB", kBattingRow, 45, "##", &TeamSide::BatAB},
    {"R", kBattingRow, 48, "##", &TeamSide::BatR},
    {"H", kBattingRow, 51, "##", &TeamSide::BatH},
    {"RBI", kBattingRow, 54, "##", &TeamSide::BatRBI},
    {"BB", kBattingRow, 58, "##", &TeamSide::BatBB},
    {"SO", kBattingRow, 61, "##", &TeamSide::BatSO},
});
constexpr auto kStarter = std::to_array<ScoreColumn>({
    {"IP", kPitchingRow, 18, "##.#", &TeamSide::PitIP},
    {"H", kPitchingRow, 23, "##", &TeamSide::PitH, /*EscLock=*/true},
    {"R", kPitchingRow, 26, "##", &TeamSide::PitR},
    {"ER", kPitchingRow, 29, "##", &TeamSide::PitER},
    {"BB", kPitchingRow, 32, "##", &TeamSide::PitBB},
    {"SO", kPitchingRow, 35, "##", &TeamSide::PitSO},
});
// Separate from the starter's columns because the basic form leaves it out and the pitcher form
// has it without them.
constexpr auto kHomeRuns = std::to_array<ScoreColumn>({
    {"HR", kPitchingRow, 38, "##", &TeamSide::PitHR},
});
constexpr auto kPitchCounts = std::to_array<ScoreColumn>({
    {"#PT", kPitchingRow, 43, "###", &TeamSide::PitPT},
    {"#ST", kPitchingRow, 47, "###", &TeamSide::PitST},
    {"BF", kPitchingRow, 51, "##", &TeamSide::PitBF},
});

using Columns = std::span<const ScoreColumn>;
using Group = std::initializer_list<Columns>;

enum class GroupJump { Off, On };

// Within a group all of the favourite's fields come before the underdog's.
std::vector<ScoreField> FieldsOf(std::initializer_list<Group> groups, GroupJump jump) {
  // The group of kStarter and kHomeRuns, for example, gives seven fields of the favourite and then
  // seven of the underdog.
  std::vector<ScoreField> fields;
  for (const Group& group : groups) {
    const std::size_t first = fields.size();
    for (const Side side : kSides) {
      for (const Columns& columns : group) {
        for (const ScoreColumn& column : columns) fields.push_back({&column, side, false});
      }
    }
    // Only the favourite's first field carries the mark. A group needs at least one column, or
    // this index would lie past the end.
    fields[first].StartsGroup = jump == GroupJump::On;
  }
  return fields;
}

// Heading row 8 leads to rows 10 and 12, heading row 17 to 19 and 21.
Position PlaceOf(const ScoreColumn& column, Side side) {
  return {column.HeadingRow + (side == Side::Fav ? 2 : 4), column.Column};
}

// Calls `use` with the number that the column holds for that side.
auto WithValue(auto& game, const ScoreColumn& column, Side side, auto use) {
  // The reference takes over the constness of `game`: a const game can only be read, while
  // EditBoxScore gets a number it can assign to.
  auto& team = side == Side::Fav ? game.Fav : game.Dog;
  return std::visit([&](auto member) { return use(team.*member); }, column.Value);
}

Field EditorField(const ScoreField& field, const GameRecord& game) {
  const ScoreColumn& column = *field.Column;
  // The type of the member decides which kind of field is used, not the pattern.
  const bool is_real = std::holds_alternative<float TeamSide::*>(column.Value);
  // The width is the length of the pattern, so "##.#" gives four characters. The text is the plain
  // number and not the pattern's format, so it can be longer than the field.
  return {.At = PlaceOf(column, field.Of),
          .Width = std::string_view(column.Pattern).size(),
          .Kind = is_real ? FieldKind::KindNumber : FieldKind::KindDigits,
          .Text = WithValue(game, column, field.Of, [](auto value) { return NumberText(value); }),
          .EscLock = column.EscLock,
          .StartsGroup = field.StartsGroup};
}

}  // namespace

std::array<ScoreForm, 3> ScoreForms() {
  // The complete form has 2 * (1 + 6 + 7 + 3) = 34 fields, the basic one 26 and the pitcher form
  // 8. Only the complete form marks where its groups start.
  return {{
      {"Complete ENTRY", 7,
       FieldsOf({{kRuns}, {kBatting}, {kStarter, kHomeRuns}, {kPitchCounts}}, GroupJump::On)},
      {"Basic ENTRY   ", 34, FieldsOf({{kRuns}, {kBatting}, {kStarter}}, GroupJump::Off)},
      {"Pitcher ENTRY ", 60, FieldsOf({{kHomeRuns, kPitchCounts}}, GroupJump::Off)},
  }};
}

void DrawBoxScore(Screen& screen, const GameRecord& game) {
  for (const Columns& columns : Group{kRuns, kBatting, kStarter, kHomeRuns, kPitchCounts}) {
    for (const ScoreColumn& column : columns) {
      screen.Write({column.HeadingRow, column.Column}, kNote, column.Heading);
      const auto format = [&](auto value) { return Picture(column.Pattern).Format(value); };
      for (const Side side : kSides) {
        screen.Write(PlaceOf(column, side), kText, WithValue(game, column, side, format));
      }
    }
  }
}

void EditBoxScore(Console& console, const ScoreForm& form, GameRecord& game) {
  std::vector<Field> fields;
  fields.reserve(form.Fields.size());
  // The editor fields are in the order of form.Fields, and the loop below relies on it to match
  // each edited text to its column and side by index.
  for (const ScoreField& field : form.Fields) fields.push_back(EditorField(field, game));

  const EditedForm edited = FieldEditor(console, fields);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!edited.Fields[i].Changed) continue;
    // The lambda is called with the member's own type, so the number read from the text is
    // converted to an integer or a float to suit the column.
    WithValue(game, *form.Fields[i].Column, form.Fields[i].Of, [&]<class Number>(Number& value) {
      value = static_cast<Number>(NumericValue(edited.Fields[i].Text));
    });
  }
}

}  // namespace tarnwick
