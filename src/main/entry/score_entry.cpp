/*
 * Steps through the games of a date on one box score screen. ScoreEntry reads the day and draws
 * the fixed boxes once, and keeps their cells as a clean background. Each pass of the loop
 * restores that background and draws the form titles and the current game over it. Two cursors
 * hold the state, one for the game and one for the form, and ENTER edits the game with the form
 * they point to.
 */
#include "main/entry/score_entry.h"

#include <span>
#include <vector>

#include "main/entry/score_forms.h"
#include "shared/screen/boxes.h"
#include "shared/season/file_names.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr Frame kTitleBox = R"(
╔────────────────────────────────────────────────────────────────────╗
│                                                                    │
├────────────────────────────────────────────────────────────────────┤
│                                                                    │
╚────────────────────────────────────────────────────────────────────╝
)"_cp437;

constexpr Frame kScoreBox = R"(
╔──────────────┬─────╗
│              │     │
├──────────────┼─────┤
│              │     │
├──────────────┼─────┤
│              │     │
╚──────────────┴─────╝
)"_cp437;

constexpr Frame kBattingBox = R"(
╔──────────────┬──┬──┬──┬───┬──┬──╗
│              │  │  │  │   │  │  │
├──────────────┼──┼──┼──┼───┼──┼──┤
│              │  │  │  │   │  │  │
├──────────────┼──┼──┼──┼───┼──┼──┤
│              │  │  │  │   │  │  │
╚──────────────┴──┴──┴──┴───┴──┴──╝
)"_cp437;

constexpr Frame kPitchingBox = R"(
╔──────────────┬────┬──┬──┬──┬──┬──┬──┬─┬───┬───┬──╗
│              │    │  │  │  │  │  │  │ │   │   │  │
├──────────────┼────┼──┼──┼──┼──┼──┼──┤ ├───┼───┼──┤
│              │    │  │  │  │  │  │  │ │   │   │  │
├──────────────┼────┼──┼──┼──┼──┼──┼──┤ ├───┼───┼──┤
│              │    │  │  │  │  │  │  │ │   │   │  │
╚──────────────┴────┴──┴──┴──┴──┴──┴──┴─┴───┴───┴──╝
)"_cp437;

// Draws only what is the same for all games. The headings of the number columns come from
// DrawBoxScore.
void DrawBoxes(Screen& screen) {
  DrawPopup(screen, kTitleBox, {1, 5});
  DrawPopup(screen, kScoreBox, {7, 2});
  DrawPopup(screen, kBattingBox, {7, 29});
  DrawPopup(screen, kPitchingBox, {16, 2});
  screen.Write(kPrompt, {{1, 7, "(ENTER) To Select Game "},
                         {1, 60, kScrollHint},
                         {3, 7, "(► OR ◄ Change ENTRY Type)"_cp437}});
  screen.Write(kNote, {{4, 6, "Date:"}, {4, 20, "Favorite:"}, {4, 51, "Underdog:"}});
  screen.Write(kNote, {{8, 3, "Team"}, {8, 30, "Team"}, {17, 3, "Pitcher"}});
}

// The names stand two and four rows below the heading rows 8 and 17, that is in 10 and 12 and in
// 19 and 21. PlaceOf in the score forms puts the numbers into the same rows, so a change must be
// made in both places.
void DrawGame(Screen& screen, const GameRecord& game) {
  screen.Row(4).Text(11, ShortDateLabel(game.Date)).Text(29, game.Fav.Team).Text(60, game.Dog.Team);
  screen.Row(10).Text(3, game.Fav.Team).Text(30, game.Fav.Team);
  screen.Row(12).Text(3, game.Dog.Team).Text(30, game.Dog.Team);
  screen.Row(19).Text(3, game.Fav.Pitcher);
  screen.Row(21).Text(3, game.Dog.Pitcher);
  DrawBoxScore(screen, game);
}

void DrawFormTitles(Screen& screen, std::span<const ScoreForm> forms, const ScoreForm& current) {
  for (const ScoreForm& form : forms) {
    // The current form is recognised by its address. `current` must be an element of `forms`, as a
    // copy would leave all titles without the highlight.
    screen.Write({2, form.TitleColumn}, &form == &current ? kHighlight : kText, form.Title);
  }
}

}  // namespace

void ScoreEntry(Context& context, DateCode date) {
  Console& console = context.Ui;
  std::vector<StoredGame> day = context.Season.ReadDay(date, ProgressBox(console));
  // Without games there is nothing for the cursor to point to, so the screen is left before
  // anything is drawn.
  if (day.empty()) return;

  LoadScreenImage(console, context.Folder, kEntryImage);
  DrawBoxes(console);
  // Taken before the first game is drawn, so it holds no names or numbers.
  const CellGrid empty_boxes = console.Cells();
  const auto forms = ScoreForms();
  Cursor game(day.size());
  Cursor form(forms.size());
  while (true) {
    // A reference into `day`, so edited scores are still there when the user comes back to the
    // game. It is bound before the cursor moves and stays on the game that was shown.
    StoredGame& stored = day[game.Index()];
    // Removes the previous game, including the end of a name longer than the one that follows.
    console.SetCells(empty_boxes);
    DrawFormTitles(console, forms, forms[form.Index()]);
    DrawGame(console, stored.Game);

    const Key key = console.PollKey();
    if (key == Key::Escape) return;
    game.Move(VerticalStep(key));
    form.Move(HorizontalStep(key));
    if (key == Key::Enter) {
      EditBoxScore(console, forms[form.Index()], stored.Game);
      context.Season.StoreGame(stored);
      // Brings up the next game with the same form, ready for another ENTER.
      game.Move(1);
    }
  }
}

}  // namespace tarnwick
