/*
 * Builds a table of all clubs with one row of season results each. TeamReport reads the clubs,
 * sums the games into one tally per club, and lets each entry of kColumns turn the tallies into
 * cells. A cell holds the text to show and, where the column ranks, the number to rank by, so
 * rounding in the text does not affect the ranking.
 */
#include "main/reports/team_report.h"

#include <array>
#include <vector>

#include "main/figures/club_totals.h"
#include "main/reports/ranked_table.h"
#include "main/reports/report_kit.h"
#include "shared/season/labels.h"

namespace tarnwick {
namespace {

// The first cells inside the vertical rules are 20, 28, 33, 40, 47, 55, 62 and 69, the positions
// used in kColumns; move them together.
constexpr Frame kFrame = R"(
╓──┬──────────────┬───────┬────┬──────┬──────┬───────┬──────┬──────┬───────────╖
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
├──┼──────────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┼───────────┤
│  │              │       │    │      │      │       │      │      │           │
╚──┴──────────────┴───────┴────┴──────┴──────┴───────┴──────┴──────┴───────────╝
)"_cp437;

// Ties are left out of the share that is shown, but not out of the one that ranks.
RankedCell ShareCell(const TeamReportTally& tally) {
  const Record& record = tally.Results;
  // The picture ".###" has no place for a whole digit, so a club with wins and no losses gets a
  // fixed text. It still ranks by WinShare, so 5 wins with ties and 5 wins without may rank apart.
  if (record.Wins > 0 && record.Losses == 0) return {"*100%", record.WinShare()};
  // 6 wins, 4 losses and 2 ties show 6 / 10 = .600. The fallback to 0 gives Format a number even
  // when the quotient has no value.
  const float shown = Quotient(record.Wins, record.Wins + record.Losses).value_or(0);
  return {Picture(".###").Format(shown), record.WinShare()};
}

// The rank value is the amount itself. A float holds every whole number up to 16,777,216 exactly,
// more than the six digits of the picture.
RankedCell MoneyCell(const TeamReportTally& tally) {
  const Count money = tally.Results.Money;
  return {Picture("$######").Format(money), static_cast<float>(money)};
}

// There is no number to rank by, so the column that uses this must have Ranks set to false.
RankedCell DivisionCell(const TeamReportTally& tally) {
  return {Join(' ', DivisionName(tally.GameDivision))};
}

// Each entry pairs a heading with the function that makes a cell from a tally. Trailing blanks pad
// "PCT   " and "$Money " to the full width of their columns.
constexpr auto kColumns = std::to_array<RankedColumn<TeamReportTally>>({
    {{20, "Games", /*Ranks=*/false}, [](auto& t) { return CountCell(t.Results.Games); }},
    {{28, "Wins"}, [](auto& t) { return CountCell(t.Results.Wins); }},
    {{33, "Losses"}, [](auto& t) { return CountCell(t.Results.Losses); }},
    {{40, "PCT   "}, ShareCell},
    {{47, "$Money "}, MoneyCell},
    {{55, "Avg RF"}, [](auto& t) { return PerGameCell(t.Results.RunsForPerGame()); }},
    {{62, "Avg RA"}, [](auto& t) { return PerGameCell(t.Results.RunsAgainstPerGame()); }},
    {{69, "Division", /*Ranks=*/false}, DivisionCell},
});

}  // namespace

void TeamReport(Context& context) {
  const std::vector<TeamRecord> teams = context.Folder.ReadTeams();
  // The same vector of clubs goes to the tallies and to the table. No column reads a club name
  // from its tally, so do not reorder the clubs between the two steps.
  const std::vector<TeamReportTally> tallies = SumTeamReport(ReadGamesForReport(context), teams);
  // The order is given once for the whole table, so Losses and Avg RA get the same one as Wins.
  RankedTable table{kFrame, teams, SortOrder::LargestFirst};
  for (const auto& column : kColumns) table.AddColumn(column, tallies);
  ShowRankedTable(context.Ui, table);
}

}  // namespace tarnwick
