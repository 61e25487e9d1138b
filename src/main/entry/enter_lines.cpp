/*
 * Leads a selected game through three choices: favourite, money line and total. EnterLines works
 * on a copy of the stored game and shows the sides and the line in the day list as they are
 * settled, but StoreGame runs only once, after the total. The favourite must come first, because
 * that choice may exchange the sides. Both number grids are opened by OpenGrid, whose last cell
 * leads to typed input.
 */
#include "main/entry/enter_lines.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/screen/boxes.h"
#include "shared/season/money.h"
#include "shared/text/strings.h"
#include "shared/widgets/field_editor.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {
namespace {

constexpr std::string_view kManualEntry = "M.E ";
// The grid starts at this line, and a typed line closer to zero is replaced by it.
constexpr int kLowestLine = -110;

constexpr Frame kMoneyLineBox = R"(
╔────╦────╦────╦────╦────╗
│    │    │    │    │    │
│    │    │    │    │    │
│    │    │    │    │    │
│    │    │    │    │    │
│    │    │    │    │    │
│    │    │    │    │    │
│    │    │    │    │    │
╚────╩────╩────╩────╩────╝
)"_cp437;

constexpr Frame kTotalBox = R"(
╔────╦────╦────╗
│    │    │    │
│    │    │    │
│    │    │    │
│    │    │    │
│    │    │    │
│    │    │    │
│    │    │    │
╚────╩────╩────╝
)"_cp437;

// Draws a grid of seven rows that holds the choices and, last, the manual entry.
PickList OpenGrid(Console& console, const Frame& box, int left, std::vector<std::string> choices) {
  // The column count is a whole division, so the choices and the manual entry together must fill
  // complete columns. The money lines give 2 + 32 + 1 = 35 cells in 5 columns, the totals 1 + 19 +
  // 1 = 21 cells in 3.
  constexpr int kRows = 7;
  choices.emplace_back(kManualEntry);
  const ListLayout layout{.First = {15, left + 1},
                          .Rows = kRows,
                          .Columns = static_cast<int>(choices.size()) / kRows,
                          .ColumnStep = 5,
                          .Across = kRows};
  DrawPopup(console, box, {14, left});
  console.DropWaitingKey();
  return {std::move(choices), layout};
}

// Makes the chosen club the game's first side.
void FavouriteChoice(Console& console, GameRecord& game) {
  DrawPopup(console, {14, 2, 19, 19});
  DrawHeadings(console, 15, kPrompt, {{3, "Select Favorite"}});
  console.DropWaitingKey();
  PickList clubs({std::string(TrimRight(game.Fav.Team)), std::string(TrimRight(game.Dog.Team))},
                 {.First = {17, 3}, .Rows = 2, .Width = 14, .Across = 1});
  // The sides of a game whose site is damaged cannot be exchanged.
  do {
    clubs.Serve(console);
    // The first item is the present favourite, so nothing has to change.
    if (clubs.Current() == 0) return;
  } while (Opposite(game.FavSite) == SiteCode::Unknown);
  game.ExchangeSides();
}

LineText MoneyLineGrid(Console& console) {
  std::vector<std::string> lines{std::string(kNoLine), std::string(kPickEm)};
  for (int line = kLowestLine; line >= -265; line -= 5) lines.push_back(NumberText(line));
  PickList grid = OpenGrid(console, kMoneyLineBox, 25, std::move(lines));
  // The minus key opens the manual entry from any cell, just as ENTER does on the last one.
  const Key key = grid.Serve(console, {Key::Enter, Key::Minus});
  if (key == Key::Enter && grid.CurrentItem() != kManualEntry) return LineText(grid.CurrentItem());

  // Row 21, column 46 is the cell of the manual entry: 15 + 6 down and 26 + 4 * 5 across. The sign
  // and three typed characters cover its four.
  console.Write({21, 46}, kHighlight, "-");
  const std::string typed = Join('-', EditField(console, {{21, 47}, 3}, kHighlight));
  // Typing 105 makes "-105", which is greater than -110, so "-110" is returned. Typing 150 makes
  // "-150", which is kept.
  return LineText(NumericValue(typed) > kLowestLine ? NumberText(kLowestLine) : typed);
}

LineText TotalGrid(Console& console) {
  std::vector<std::string> totals{std::string(kNoLine)};
  // Counts in half runs, so 10 to 28 offers the totals from 5 to 14.
  for (int halves = 10; halves <= 28; ++halves) totals.emplace_back(TotalText(halves).View());
  PickList grid = OpenGrid(console, kTotalBox, 55, std::move(totals));
  grid.Serve(console);
  if (grid.CurrentItem() != kManualEntry) return LineText(grid.CurrentItem());
  // Typed over the manual entry's cell, in the third column at 56 + 2 * 5 = 66. The text is taken
  // without a limit.
  return LineText(EditField(console, {{21, 66}, 4}, kHighlight));
}

}  // namespace

void EnterLines(Context& context, const SelectedGame& selected) {
  StoredGame stored = selected.Stored;
  GameRecord& game = stored.Game;
  const RowPen list_row = context.Ui.Row(selected.Row, kHighlight);

  FavouriteChoice(context.Ui, game);
  // Written after the choice, since an exchange moves the pitchers along with their clubs.
  list_row.Text(DayListColumn::kFavorite, game.Fav.Team)
      .Text(DayListColumn::kFavoritePitcher, game.Fav.Pitcher)
      .Text(DayListColumn::kUnderdog, game.Dog.Team)
      .Text(DayListColumn::kUnderdogPitcher, game.Dog.Pitcher);

  game.Line = MoneyLineGrid(context.Ui);
  list_row.Text(DayListColumn::kLine, game.Line);

  game.OU = TotalGrid(context.Ui);
  context.Season.StoreGame(stored);
}

}  // namespace tarnwick
