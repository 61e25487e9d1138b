/*
 * Edits part of the stored configuration in a form of two columns: the number of past games for
 * each situation, and the advantages. DrawForm turns the record into a flat list of text fields,
 * FieldEditor returns their edited texts, and TakeChanges puts them back into a record. The
 * position in that list is the sole link between a field and its setting, so drawing and storing
 * must agree on the order.
 */
#include "predictor/screens/setup_predictor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "predictor/figures/situation_handicapper.h"
#include "shared/screen/boxes.h"
#include "shared/widgets/field_editor.h"

namespace tarnwick {
namespace {

constexpr Frame kFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
╠───────────────────────────┬────┬───────────────────────┬─────────────────────╣
│                           │    │                       │                     │
╠───────────────────────────┼────┼───────────────────────┼─────────────────────╣
│                           │    │                       │                     │
│                           │    │                       │                     │
│                           │    │                       │                     │
│                           │    │                       │                     │
│                           │    │                       │                     │
│                           │    │                       │                     │
│                           │    │                       │                     │
│                           │    │                       │                     │
╠───────────────────────────┴────┴───────────────────────┴─────────────────────╣
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
╚──────────────────────────────────────────────────────────────────────────────╝
)"_cp437;

// In the order of Situation.
constexpr std::array<std::string_view, kSituations> kWindowLabels{
    "# All Games...............", "# Site Games..............", "# Surface Games...........",
    "# Stadium Games...........", "# Opp.Division Games......", "# Opp.Pitcher Arm Games...",
    "# Head-Head Games.........", "# Starting Pitcher Games.."};

using AdvantageField = float ConfigRecord::*;

// The member pointer serves both ways: DrawForm reads the setting through it and TakeChanges
// writes it.
struct Advantage {
  std::string_view Label;
  AdvantageField Value;
};

// The order here decides both the row on the form and the field number that TakeChanges maps back,
// so a new entry goes in this one place.
constexpr auto kAdvantages = std::to_array<Advantage>({
    {"Favorite Advantage.....", &ConfigRecord::FavAdvantage},
    {"Underdog Advantage.....", &ConfigRecord::DogAdvantage},
    {"HOME Team Advantage....", &ConfigRecord::HomeAdvantage},
});

// Draws the labels and returns the fields behind them: the windows, then the advantages.
std::vector<Field> DrawForm(Screen& screen, const ConfigRecord& config) {
  kFrame.Draw(screen);
  screen.Write({2, 2}, kNote, "Setup Predictor");
  screen.Row(4, kNote)
      .Text(3, "Past Games to Use")
      .Text(30, "#G's")
      .Text(35, "Predictor Weight System")
      .Text(59, "Advantage");

  std::vector<Field> fields;
  const auto add = [&](std::size_t index, int column, std::string_view label, std::string value) {
    const int row = 6 + static_cast<int>(index);
    screen.Write({row, column}, kText, label);
    // The field starts one space after its label. The dots pad the labels of a column to one
    // length, so its fields line up: 26 characters from column 3 give column 30, and 23 from
    // column 35 give column 59, right under the headings.
    const Position at{row, column + static_cast<int>(label.size()) + 1};
    fields.push_back({at, 4, FieldKind::KindNumber, std::move(value)});
  };
  // Windows before advantages: TakeChanges tells them apart by whether the index is below
  // kSituations. Both columns start at row 6.
  for (std::size_t k = 0; k < kSituations; ++k) {
    add(k, 3, kWindowLabels[k], NumberText(config.GameCounts[k]));
  }
  for (std::size_t k = 0; k < kAdvantages.size(); ++k) {
    add(k, 35, kAdvantages[k].Label, NumberText(config.*kAdvantages[k].Value));
  }
  return fields;
}

void TakeChanges(const EditedForm& form, ConfigRecord& config) {
  for (std::size_t k = 0; k < form.Fields.size(); ++k) {
    const auto& [text, changed] = form.Fields[k];
    // An untouched field is not read back from its text, so its setting keeps the exact stored
    // value even if the text shows it rounded.
    if (!changed) continue;
    if (k < kSituations) {
      // The counts are stored in 16 bits, so the number is narrowed here.
      config.GameCounts[k] = static_cast<std::int16_t>(IntegerValue(text));
    } else {
      // The advantages follow the windows in the list: with eight windows, field 8 is the
      // favourite's advantage and field 10 the home team's.
      config.*kAdvantages[k - kSituations].Value = NumericValue(text);
    }
  }
}

}  // namespace

void SetupPredictor(Context& context) {
  const std::vector<Field> fields = DrawForm(context.Ui, context.Folder.ReadConfig());
  const EditedForm form = FieldEditor(context.Ui, fields);
  // The changes go into the record that UpdateConfig hands over, not into the copy the form was
  // drawn from, so settings that have no field here are left as they are in that record.
  context.Folder.UpdateConfig([&](ConfigRecord& config) { TakeChanges(form, config); });
}

}  // namespace tarnwick
