/*
 * Lets the user pick one of a day's games and opens the chosen task on it, over and over, until
 * ESC is pressed or the day has no games left. DayGameList owns the list and both cursors;
 * ChooseGame moves the cursors and redraws after each poll for a key. The list is read again after
 * each task, because a task may change the file.
 */
#include "shared/widgets/day_game_list.h"

#include <cstddef>
#include <vector>

#include "shared/screen/boxes.h"
#include "shared/season/file_names.h"
#include "shared/season/labels.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

using Column = DayListColumn;

// The seven games take rows 5 to 11, just above the lower border in row 12. A change to either
// constant must keep to that.
constexpr int kFirstRow = 5;
constexpr std::size_t kGamesOnPage = 7;

// The name is a view into the side, so it must not outlive that side.
std::string_view StarterOrStars(const TeamSide& side) {
  return side.Pitcher.IsBlank() ? "*******" : side.Pitcher.View();
}

void DrawFrame(Screen& screen, DateCode date, ColumnText caption) {
  DrawBox(screen, {1, 1, 12, kScreenColumns});
  screen.Write(kNote, {{2, 2, LongDateLabel(date)}, {2, caption.Column, caption.Text}});
  DrawHeadings(screen, 3, kPrompt,
               {{2, "#"},
                {5, "Site"},
                {Column::kFavorite, "Favorite"},
                {Column::kFavoritePitcher, "Pitcher"},
                {Column::kLine, "Line"},
                {Column::kTotal, "OU"},
                {Column::kUnderdog, "Underdog"},
                {Column::kUnderdogPitcher, "Pitcher"}});
  screen.Write(
      kPrompt,
      {{1, 66, kScrollHint}, {12, 2, " (ENTER) to Select Game "}, {12, 66, "(ESC) To Exit"}});
}

void DrawPage(Screen& screen, const std::vector<StoredGame>& day, std::size_t current) {
  // The list turns by whole pages: with index 9 current, the page starts at 9 - 2 = 7 and shows
  // the games numbered 8 to 14.
  const Window page(kGamesOnPage, current - current % kGamesOnPage);
  page.ForEachVisible(day, [&](int slot, std::size_t index, const StoredGame& stored) {
    const GameRecord& game = stored.Game;
    const int row = kFirstRow + slot;
    const Colors colors = index == current ? kHighlight : kText;
    // Clears the full row between the borders, so the highlight also covers the gaps between the
    // columns.
    screen.Fill({row, 2, row, 79}, colors, ' ');
    screen.Row(row, colors)
        .Text(2, NumberText(index + 1))
        .Text(5, SiteLabel(game.FavSite))
        .Text(Column::kFavorite, game.Fav.Team)
        .Text(Column::kFavoritePitcher, TrimLeft(StarterOrStars(game.Fav)))
        .Text(Column::kLine, game.Line)
        .Text(Column::kTotal, game.OU)
        .Text(Column::kUnderdog, game.Dog.Team)
        .Text(Column::kUnderdogPitcher, StarterOrStars(game.Dog));
  });
}

// Returns true on ENTER and false on ESC.
bool ChooseGame(Console& console, DateCode date, const std::vector<StoredGame>& day,
                std::initializer_list<GameTask> tasks, Cursor& game, Cursor& task) {
  console.DropWaitingKey();
  while (true) {
    // Reads the caption of the current task, so there must be at least one task.
    DrawFrame(console, date, std::data(tasks)[task.Index()].Caption);
    DrawPage(console, day, game.Index());
    const Key key = console.PollKey();
    if (key == Key::Enter || key == Key::Escape) return key == Key::Enter;
    game.Move(VerticalStep(key));
    if (key == Key::Tab && tasks.size() > 1) {
      task.Move(1);
      console.DropWaitingKey();
    }
  }
}

}  // namespace

void DayGameList(Context& context, DateCode date, std::initializer_list<GameTask> tasks) {
  std::vector<StoredGame> day = context.Season.ReadDay(date, ProgressBox(context.Ui));
  // Kept outside the loop, so the task picked with TAB stays picked for the next game.
  Cursor task(tasks.size());
  for (std::size_t next = 0; !day.empty();) {
    LoadScreenImage(context.Ui, context.Folder, kEntryImage);
    // After the last game of the day the cursor returns to the first.
    Cursor game(day.size(), next < day.size() ? next : 0);
    if (!ChooseGame(context.Ui, date, day, tasks, game, task)) return;

    // The screen row on which DrawPage put the game: index 9 is in row 5 + 2 = 7.
    const int row = kFirstRow + static_cast<int>(game.Index() % kGamesOnPage);
    std::data(tasks)[task.Index()].Open(context, {day[game.Index()], row});

    // If the task deleted the game, the next one has taken its place.
    const std::size_t games_before = day.size();
    // The places in the file held by the old list may no longer be right once a game was added or
    // deleted.
    day = context.Season.ReadDay(date);
    // After a task on index 2 the cursor goes to 3, or stays at 2 if the day became shorter.
    next = game.Index() + (day.size() < games_before ? 0 : 1);
  }
}

}  // namespace tarnwick
