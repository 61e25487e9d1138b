/*
 * Runs the table screen shared by the match-ups, with a MatchUpStyle supplying the frame,
 * headings, names, figures and log screen. The day's games and their records are worked out once,
 * after the prompt, and the loop then redraws from them and changes just the Page. ENTER builds
 * the logs of the highlighted game from the same past games and hands them to the style.
 */
#include "predictor/screens/match_up_table.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "predictor/screens/prompts.h"
#include "shared/text/strings.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr int kMostGames = 20;
constexpr std::size_t kGamesOnPage = 6;

// The highlight stays in its slot while the games scroll under it.
struct Page {
  // A page may hold fewer games than slots. With four games, moving the highlight to slot 4 or 5
  // would point past the list, so the cursor is replaced by a new one.
  void Obey(Key key, std::size_t games) {
    using enum MatchUpStatsView;
    if (key == Key::F1) View = View == Offensive ? Defensive : Offensive;
    Games.Scroll(key, games);
    HighlightSlot.Move(HorizontalStep(key));
    if (HighlightSlot.Index() >= games) HighlightSlot = Cursor(kGamesOnPage);
  }

  std::size_t HighlightedGame() const { return Games.Top() + HighlightSlot.Index(); }

  Window Games{kGamesOnPage};
  Cursor HighlightSlot{kGamesOnPage};
  MatchUpStatsView View = MatchUpStatsView::Offensive;
};

void Draw(Screen& screen, const MatchUpStyle& style, DateCode date,
          const std::vector<MatchUpGame>& games, const Page& page) {
  style.Grid.Draw(screen);
  screen.RecolorRows(kNote, {4});
  screen.Write(kPrompt, {{1, 2, kScrollHint},
                         {3, 2, "(Enter) To Select Game"},
                         {23, 2, "(► OR ◄ Change Highlighted Game)"_cp437},
                         {23, 69, "(ESC) Exit"}});
  style.DrawHeading(screen, date, page.View);
  page.Games.ForEachVisible(games, [&](int slot, std::size_t index, const MatchUpGame& game) {
    for (const ClubGame& today : BothSides(game.Game)) {
      const bool is_fav = today.OwnSide() == Side::Fav;
      // Three screen rows go to a game, two for its sides and one for the border: slot 2 puts the
      // favourite on row 12 and the other side on row 13.
      const RowPen row = screen.Row(6 + 3 * slot + (is_fav ? 0 : 1));
      row.In(index == page.HighlightedGame() ? kHighlight : kText)
          .Text(2, TrimLeft(style.NameOf(today)));
      // The two rows share one column for two different prices: the line beside the favourite, the
      // OU beside the other side.
      row.Text(17, TrimLeft(is_fav ? game.Game.Line : game.Game.OU));
      style.DrawFigures(row, today, game.Records[today.OwnSide()], page.View);
    }
  });
}

BySide<MatchUpLog> LogsOf(const MatchUpGame& game, const PastGames& past,
                          const MatchUpStyle& style) {
  BySide<MatchUpLog> logs;
  for (const ClubGame& today : BothSides(game.Game)) {
    const Side side = today.OwnSide();
    logs[side] = RecentLog(today, past, style.Subject, style.LogLimit(game.Records[side]));
  }
  return logs;
}

}  // namespace

void MatchUpTable(Context& context, DateCode date, const MatchUpStyle& style) {
  Console& console = context.Ui;
  const int games_to_use = std::min(GamesPrompt(console, style.PromptTitle), kMostGames);
  const std::vector<GameRecord> season = context.Season.ReadGames();
  const PastGames past(season, date);
  // GameCounter writes inside the box that GamesPrompt left on the screen, so the prompt has to
  // come first.
  const std::vector<MatchUpGame> games = MatchUpGames(
      DayGameRecords(season, date), past, style.Subject, games_to_use, GameCounter(console));

  Page page;
  console.DropWaitingKey();
  while (true) {
    Draw(console, style, date, games, page);
    const Key key = console.PollKey();
    if (key == Key::Escape) return;
    page.Obey(key, games.size());
    if (key == Key::Enter) {
      // A date without games has nothing to index, so the log screen opens on two empty logs.
      style.ShowLogs(console, games.empty() ? BySide<MatchUpLog>()
                                            : LogsOf(games[page.HighlightedGame()], past, style));
      console.DropWaitingKey();
    }
  }
}

std::string StarterShown(const ClubGame& game) {
  const Name& starter = game.Own().Pitcher;
  return starter.IsBlank() ? "**************" : std::string(starter);
}

}  // namespace tarnwick
