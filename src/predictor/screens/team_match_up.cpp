/*
 * Supplies the team version of the match-up table: its grid, heading, figures and log screen. The
 * shared MatchUpTable receives them as a set of callbacks, and the functions here keep no state
 * between calls. The chosen statistics view reaches both the heading and the figures as an
 * argument, so the label and the numbers agree as long as both get the same one.
 */
#include "predictor/screens/team_match_up.h"

#include "predictor/screens/match_up_table.h"
#include "predictor/screens/team_game_log.h"
#include "shared/season/labels.h"

namespace tarnwick {
namespace {

// Holds six pairs of rows, one row per club: 6 and 7, 9 and 10, and so on to 21 and 22. The column
// numbers in DrawFigures are those of this grid.
constexpr Frame kFrame = R"(
╔─────────────────────────────────────────────────────────────┬────────────────╗
│                                                             │                │
├──────────────┬────┬──────────────┬───┬───┬──────┬─────┬─────┼─────┬─────┬────┤
│Team          │Line│Pitcher       │W  │L  │$Money│RF   │RA   │AB   │Hits │AVG │
├──────────────┼────┼──────────────┼───┼───┼──────┼─────┼─────┼─────┼─────┼────┤
│              │    │              │   │   │      │     │     │     │     │    │
│              │    │              │   │   │      │     │     │     │     │    │
╠══════════════╬════╬══════════════╬═══╬═══╬══════╬═════╬═════╬═════╬═════╬════╣
│              │    │              │   │   │      │     │     │     │     │    │
│              │    │              │   │   │      │     │     │     │     │    │
╠══════════════╬════╬══════════════╬═══╬═══╬══════╬═════╬═════╬═════╬═════╬════╣
│              │    │              │   │   │      │     │     │     │     │    │
│              │    │              │   │   │      │     │     │     │     │    │
╠══════════════╬════╬══════════════╬═══╬═══╬══════╬═════╬═════╬═════╬═════╬════╣
│              │    │              │   │   │      │     │     │     │     │    │
│              │    │              │   │   │      │     │     │     │     │    │
╠══════════════╬════╬══════════════╬═══╬═══╬══════╬═════╬═════╬═════╬═════╬════╣
│              │    │              │   │   │      │     │     │     │     │    │
│              │    │              │   │   │      │     │     │     │     │    │
╠══════════════╬════╬══════════════╬═══╬═══╬══════╬═════╬═════╬═════╬═════╬════╣
│              │    │              │   │   │      │     │     │     │     │    │
│              │    │              │   │   │      │     │     │     │     │    │
╚──────────────┴────┴──────────────┴───┴───┴──────┴─────┴─────┴─────┴─────┴────╝
)"_cp437;

// The date has columns 51 to 62 before the divider in column 63. The view's name goes to the right
// of it, above the three columns that change with the view.
void DrawHeading(Screen& screen, DateCode date, MatchUpStatsView view) {
  const bool offensive = view == MatchUpStatsView::Offensive;
  screen.Write(kPrompt, {{1, 64, " (F1) Change "},
                         {2, 51, LongDateLabel(date)},
                         {2, 64, offensive ? "Offensive STATS" : "Defensive STATS"}});
}

// Writes nothing left of column 22, so team and line are not its concern. The starter is taken
// from today's game, everything after it from the recent games.
void DrawFigures(const RowPen& row, const ClubGame& today, const LastGamesRecord& form,
                 MatchUpStatsView view) {
  const Record& record = form.Results;
  // The view affects only at-bats, hits and average: the club's own batting, or what its opponents
  // batted against it. Wins, losses, money and runs stay the same in both views.
  const Batting& batting =
      view == MatchUpStatsView::Offensive ? form.Batters.Own : form.Batters.Opp;
  row.Text(22, TrimLeft(StarterShown(today)))
      .Figure(37, "###", record.Wins)
      .Figure(41, "###", record.Losses)
      .Figure(45, "$#####", record.Money)
      .Figure(52, "##.##", record.RunsForPerGame(), kNoAverage)
      .Figure(58, "##.##", record.RunsAgainstPerGame(), kNoAverage)
      .Figure(64, "##.##", record.PerGame(batting.AB), kNoAverage)
      .Figure(70, "##.##", record.PerGame(batting.H), kNoAverage)
      .Figure(76, ".###", batting.Average(), ".000");
}

// As many games as the table counted, though not always the same: a log needs no box score.
int LogLimit(const LastGamesRecord& form) {
  // A record of 7 games gives a limit of 7, even if the table allows more.
  return static_cast<int>(form.Results.Games);
}

}  // namespace

void TeamMatchUp(Context& context, DateCode date) {
  // Designated initializers have to stay in the order in which the members are declared.
  MatchUpTable(context, date,
               {.Subject = MatchUpOf::Teams,
                .PromptTitle = " (20) Games MAX!! ",
                .Grid = kFrame,
                .DrawHeading = DrawHeading,
                .NameOf = ClubLabel,
                .DrawFigures = DrawFigures,
                .LogLimit = LogLimit,
                .ShowLogs = TeamGameLog});
}

}  // namespace tarnwick
