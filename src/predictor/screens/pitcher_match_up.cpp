/*
 * Supplies the starting pitchers' version of the shared match-up table: its frame, heading, row
 * figures and log screen. MatchUpTable does the prompting, reading, paging and key handling, and
 * calls back into these functions for each redraw. The name and the price in the first two columns
 * are written by the shared code, so the figures here begin at the third.
 */
#include "predictor/screens/pitcher_match_up.h"

#include "predictor/screens/match_up_table.h"
#include "predictor/screens/starter_game_log.h"

namespace tarnwick {
namespace {

constexpr Frame kFrame = R"(
╔────────────────────────────────────────────┬─────────────────────────────────╗
│                                            │                                 │
├──────────────┬────┬──┬──┬──────┬─────┬─────┼───┬─────┬─────┬─────┬─────┬─────┤
│Pitcher       │Line│W │L │$Money│RF   │RA   │G's│IP   │Hits │ER   │BB   │SO   │
├──────────────┼────┼──┼──┼──────┼─────┼─────┼───┼─────┼─────┼─────┼─────┼─────┤
│              │    │  │  │      │     │     │   │     │     │     │     │     │
│              │    │  │  │      │     │     │   │     │     │     │     │     │
╠══════════════╬════╬══╬══╬══════╬═════╬═════╬═══╬═════╬═════╬═════╬═════╬═════╣
│              │    │  │  │      │     │     │   │     │     │     │     │     │
│              │    │  │  │      │     │     │   │     │     │     │     │     │
╠══════════════╬════╬══╬══╬══════╬═════╬═════╬═══╬═════╬═════╬═════╬═════╬═════╣
│              │    │  │  │      │     │     │   │     │     │     │     │     │
│              │    │  │  │      │     │     │   │     │     │     │     │     │
╠══════════════╬════╬══╬══╬══════╬═════╬═════╬═══╬═════╬═════╬═════╬═════╬═════╣
│              │    │  │  │      │     │     │   │     │     │     │     │     │
│              │    │  │  │      │     │     │   │     │     │     │     │     │
╠══════════════╬════╬══╬══╬══════╬═════╬═════╬═══╬═════╬═════╬═════╬═════╬═════╣
│              │    │  │  │      │     │     │   │     │     │     │     │     │
│              │    │  │  │      │     │     │   │     │     │     │     │     │
╠══════════════╬════╬══╬══╬══════╬═════╬═════╬═══╬═════╬═════╬═════╬═════╬═════╣
│              │    │  │  │      │     │     │   │     │     │     │     │     │
│              │    │  │  │      │     │     │   │     │     │     │     │     │
╚──────────────┴────┴──┴──┴──────┴─────┴─────┴───┴─────┴─────┴─────┴─────┴─────╝
)"_cp437;

// Separate from the number of games asked for, which the table caps at 20: a log may reach further
// back than the averages beside it.
constexpr int kMostStartsInLog = 50;

// The view is taken just to fit the signature that MatchUpStyle asks for. Neither this heading nor
// the figures use it, so F1 changes nothing visible in this table.
void DrawHeading(Screen& screen, DateCode date, MatchUpStatsView /*view*/) {
  screen.Row(2, kPrompt).Text(34, LongDateLabel(date)).Text(47, "Statistics");
}

void DrawFigures(const RowPen& row, const ClubGame& /*today*/, const LastGamesRecord& form,
                 MatchUpStatsView /*view*/) {
  const Record& record = form.Results;
  row.Figure(22, "##", record.Wins)
      .Figure(25, "##", record.Losses)
      .Figure(28, "$#####", record.Money)
      .Figure(35, "##.##", record.RunsForPerGame(), kNoAverage)
      .Figure(41, "##.##", record.RunsAgainstPerGame(), kNoAverage)
      .Figure(47, "##", record.Games)
      .Figure(51, "##.##", record.PerGame(form.Starters.IP), kNoAverage)
      .Figure(57, "##.##", record.PerGame(form.Starters.H), kNoAverage)
      .Figure(63, "##.##", record.PerGame(form.Starters.ER), kNoAverage)
      .Figure(69, "##.##", record.PerGame(form.Starters.BB), kNoAverage)
      .Figure(75, "##.##", record.PerGame(form.Starters.SO), kNoAverage);
}

}  // namespace

void PitcherMatchUp(Context& context, DateCode date) {
  // Designated initialisers must keep the order in which MatchUpStyle declares its members. The
  // lambda captures nothing, which is what lets it convert to the plain function pointer LogLimit;
  // it ignores the record and gives both sides the same limit.
  MatchUpTable(context, date,
               {.Subject = MatchUpOf::Starters,
                .PromptTitle = "",
                .Grid = kFrame,
                .DrawHeading = DrawHeading,
                .NameOf = StarterShown,
                .DrawFigures = DrawFigures,
                .LogLimit = [](const LastGamesRecord&) { return kMostStartsInLog; },
                .ShowLogs = StarterGameLog});
}

}  // namespace tarnwick
