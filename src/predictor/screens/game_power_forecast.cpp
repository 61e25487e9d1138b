/*
 * Asks for a number of games, works out one game's forecast by the POWER model and lays its
 * working out on a single screen. The season is read once and feeds both the league totals and the
 * forecast, so the two rest on the same records. The frame is drawn first and the figures are then
 * written into its cells, so the row and column numbers in the helpers must change together with
 * the frame. Both sides are forecast before either is drawn, because a club's terms are coloured
 * by comparison with its rival's.
 */
#include "predictor/screens/game_power_forecast.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "predictor/figures/power_model.h"
#include "predictor/screens/prompts.h"
#include "shared/screen/boxes.h"

namespace tarnwick {
namespace {

constexpr Frame kFrame = R"(
╔──────────────┬─────┬──────┬──────┬──────┬──────┬──────┬──────┬───────────────╗
│              │     │      │      │      │      │      │      │ ╔═════╦═════╗ │
├──────────────┼─────┼──────┼──────┼──────┼──────┼──────┼──────┤ ║     ║     ║ │
│              │     │      │      │      │      │      │      │ ╠═════╬═════╣ │
│              │     │      │      │      │      │      │      │ ║     ║     ║ │
╠══════════════╬═════╬══════╬══════╬══════╬══════╬══════╬══════╣ ║     ║     ║ │
│              │     │      │      │      │      │      │      │ ║     ║     ║ │
│              │     │      │      │      │      │      │      │ ║     ║     ║ │
├──────────────┴─────┴──────┴──────┴──────┴──────┴──────┴──────┘ ║     ║     ║ │
│                                                                ║     ║     ║ │
├──────────────┬─────┬──────┬──────┬──────┬──────┬──────┬──────┐ ╚═════╩═════╝ │
│              │     │      │      │      │      │      │      │               │
├──────────────┼─────┼──────┼──────┼──────┼──────┼──────┼──────┤               │
│              │     │      │      │      │      │      │      │               │
│              │     │      │      │      │      │      │      │               │
├──────────────┴─────┴──────┴──────┴──────┴──────┴──────┴──────┘               │
│                                                                              │
├──────────────┬─────┬──────┬──────┬──────┬──────┬──────┬──────┬────────────┐  │
│              │     │      │      │      │      │      │      │            │  │
├──────────────┼─────┼──────┼──────┼──────┼──────┼──────┼──────┼────────────┤  │
│              │     │      │      │      │      │      │      │            │  │
│              │     │      │      │      │      │      │      │            │  │
╚──────────────┴─────┴──────┴──────┴──────┴──────┴──────┴──────┴────────────┴──┘
)"_cp437;

// In the order of kBattingStats.
constexpr auto kStatHeadings =
    std::to_array<std::string_view>({"AB's", "Runs", "Hits", "RBI's", "BB's", "SO's"});

// The three tables share this column rule: a cell is six characters wide with a border after it,
// so statistic 0 starts at column 23, statistic 1 at 30 and statistic 5 at 58.
constexpr int ColumnOf(std::size_t stat) {
  return 23 + 7 * static_cast<int>(stat);
}

void DrawFrame(Screen& screen) {
  kFrame.Draw(screen);
  screen.Write(
      kPrompt,
      {{10, 2, "Predicted Game STATS"}, {17, 2, "Predicted FINAL SCORE"}, {23, 70, "(ESC) Exit"}});
  screen.Write(kNote, {{3, 67, "STAT"}, {3, 73, "Value"}, {19, 65, "Final Score"}});
  // The heading rows of the three tables: past averages, predicted statistics, and the terms
  // behind the final score.
  for (const int row : {2, 12, 19}) {
    const RowPen heads = screen.Row(row, kNote).Text(2, "Team").Text(17, "Games");
    for (std::size_t k = 0; k < kStatHeadings.size(); ++k) {
      heads.Text(ColumnOf(k), kStatHeadings[k]);
    }
  }
}

// The six statistics fill rows 5 to 10 of the side box. A seventh would be written over its lower
// border.
void DrawRunValues(Screen& screen, const LeagueTotals& league) {
  for (std::size_t k = 0; k < kBattingStats.size(); ++k) {
    const RowPen row = screen.Row(5 + static_cast<int>(k));
    row.In(kNote).Text(67, kStatHeadings[k]);
    row.Figure(73, "#.###", league.LeagueRunValue(kBattingStats[k]));
  }
}

void DrawAverages(const RowPen& row, const Batting& sums, Count games) {
  for (std::size_t k = 0; k < kBattingStats.size(); ++k) {
    const Count sum = sums.*kBattingStats[k];
    // A sum of zero leaves the cell blank rather than printing 0.00. Otherwise 45 runs over 10
    // games print as 4.50.
    if (sum > 0) row.Figure(ColumnOf(k), "##.##", Quotient(sum, games));
  }
}

void DrawClub(Screen& screen, const ClubGame& today, const BySide<PowerForecast>& forecast) {
  const PowerForecast& own = forecast[today.OwnSide()];
  const PowerForecast& opponent = forecast[Other(today.OwnSide())];
  const Name& name = today.Own().Team;
  // The favourite takes the upper line of each pair and the other side the lower: rows 4-5 against
  // 7-8 for the averages, then 14 against 15 and 21 against 22.
  const int below = today.OwnSide() == Side::Fav ? 0 : 1;

  // Bound by position, so reordering the members of TeamTotals would silently swap the two lines
  // of averages.
  const auto& [games, offence, defence] = own.TeamTotals;
  DrawAverages(screen.Row(4 + 3 * below).Text(2, name).Text(17, PlainNumber(games)), offence,
               games);
  DrawAverages(screen.Row(5 + 3 * below).Text(2, "Opponents"), defence, games);

  const RowPen stats = screen.Row(14 + below).Text(2, name);
  const RowPen terms = screen.Row(21 + below).Text(2, name);
  // The larger of the two sides' terms is highlighted. The comparison is strict, so equal terms
  // leave both clubs in the plain colour.
  const auto draw_term = [&](int column, float value, float rival) {
    terms.In(value > rival ? kHighlight : kText).Figure(column, "##.##", value);
  };
  for (std::size_t k = 0; k < kBattingStats.size(); ++k) {
    stats.Figure(ColumnOf(k), "##.##", own.PredictedStat[k]);
    draw_term(ColumnOf(k), own.PowerTerm[k], opponent.PowerTerm[k]);
  }
  draw_term(65, own.PowerRating, opponent.PowerRating);
}

}  // namespace

void GamePowerForecast(Context& context, const SelectedGame& selected) {
  Console& console = context.Ui;
  const GameRecord& game = selected.Stored.Game;
  const int games_to_use = SmallGamesPrompt(console);
  const std::vector<GameRecord> season = context.Season.ReadGames();
  const LeagueTotals league = LeagueGroups(season, game.Date).Of(game);
  // The same date goes to the league totals and to the past games. With different dates the two
  // would be drawn from different stretches of the season.
  const BySide<PowerForecast> forecast =
      PowerModel(game, PastGames(season, game.Date), league, games_to_use);

  DrawFrame(console);
  DrawRunValues(console, league);
  for (const ClubGame& today : BothSides(game)) DrawClub(console, today, forecast);
  // The key is not looked at: whichever one is pressed closes the screen.
  console.PollKey();
}

}  // namespace tarnwick
