/*
 * Draws the small boxes that ask for a number of games, and makes the progress counter shown
 * afterwards. Both prompts end in the same three-digit field and differ in place and preset.
 */
#include "predictor/screens/prompts.h"

#include <cstdint>

#include "shared/screen/boxes.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/field_editor.h"

namespace tarnwick {
namespace {

int EditGamesToUse(Console& console, Position at, const char* preset) {
  return IntegerValue(EditField(console, {at, 3, FieldKind::KindDigits, preset}));
}

}  // namespace

int GamesPrompt(Console& console, std::string_view title) {
  DrawPopup(console, kDialogBox);
  console.Write({7, 26}, kNote, title);
  console.Write({8, 26}, kText, "# Games   :");
  return EditGamesToUse(console, {8, 38}, "");
}

int SmallGamesPrompt(Console& console) {
  DrawPopup(console, {14, 1, 16, 14});
  console.Write({15, 3}, kText, "# Games:");
  return EditGamesToUse(console, {15, 11}, "5");
}

Progress GameCounter(Console& console) {
  // Holds the console by reference, so it must not outlive it. Row 8 is blanked first, which also
  // removes the question GamesPrompt wrote there.
  return [&console](std::int64_t current, std::int64_t total) {
    console.Fill({8, 25, 8, 45}, kText, ' ');
    console.Row(8).Text(25, PlainNumber(current)).Text(29, "Of").Text(32, PlainNumber(total));
    console.ShowIfSlow();
  };
}

}  // namespace tarnwick
