/*
 * Ranks the clubs by per-game figures, batting or pitching, and leaves the display to the shared
 * ranked table. The season's games are summed once into a tally per club; column arrays, pairing a
 * head with a cell function, turn those tallies into cells. Three general columns come first, then
 * seven for the chosen subject. The tallies must stand in the order of the clubs, because the
 * table finds a club's cells by its index.
 */
#include "main/reports/league_leaders.h"

#include <array>
#include <vector>

#include "main/reports/ranked_table.h"
#include "main/reports/report_kit.h"

namespace tarnwick {
namespace {

// Heads go on row 2 and clubs on rows 4, 6, up to 22, so the ten rows must agree with the page
// size in ranked_table.cpp.
constexpr Frame kFrame = R"(
╓──┬──────────────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬─────┬──────╖
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
├──┼──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┤
│  │              │     │     │     │     │     │     │     │     │     │      │
╚──┴──────────────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┴──────╝
)"_cp437;

using Column = RankedColumn<LeadersTally>;

// The member pointer is a template argument, not a captured value, so that an instance is a plain
// function and fits the function pointer in RankedColumn.
template <auto Sum>
RankedCell BattingPerGame(const LeadersTally& tally) {
  return PerGameCell(tally.Results.PerGame(tally.Batters.*Sum));
}

template <auto Sum>
RankedCell PitchingPerGame(const LeadersTally& tally) {
  return PerGameCell(tally.Results.PerGame(tally.Starters.*Sum));
}

// A club without an average is printed as zero but keeps an empty key. Were the key 0 as well,
// such a club would lead the AGAINST table, which puts the smallest first.
RankedCell BattingAverage(const LeadersTally& tally) {
  const std::optional<float> average = tally.Batters.Average();
  return {Picture(".###").Format(average.value_or(0)), average};
}

constexpr auto kGameColumns = std::to_array<Column>({
    {{20, "Games"}, [](auto& t) { return CountCell(t.Results.Games); }},
    {{26, "RF   "}, [](auto& t) { return PerGameCell(t.Results.RunsForPerGame()); }},
    {{32, "RA   "}, [](auto& t) { return PerGameCell(t.Results.RunsAgainstPerGame()); }},
});

// Must have as many entries as kPitchingColumns: LeagueLeaders picks one of the two in a
// conditional expression, which needs both arrays to be of one type.
constexpr auto kBattingColumns = std::to_array<Column>({
    {{38, "AB's "}, BattingPerGame<&Batting::AB>},
    {{44, "Hits "}, BattingPerGame<&Batting::H>},
    {{50, "Avg  "}, BattingAverage},
    {{56, "Runs "}, BattingPerGame<&Batting::R>},
    {{62, "RBI's"}, BattingPerGame<&Batting::RBI>},
    {{68, "BB's "}, BattingPerGame<&Batting::BB>},
    {{74, "SO's "}, BattingPerGame<&Batting::SO>},
});

constexpr auto kPitchingColumns = std::to_array<Column>({
    {{38, "IP's "}, PitchingPerGame<&Pitching::IP>},
    {{44, "Hits "}, PitchingPerGame<&Pitching::H>},
    {{50, "Runs "}, PitchingPerGame<&Pitching::R>},
    {{56, "ER's "}, PitchingPerGame<&Pitching::ER>},
    {{.Column = 62, .Text = "BB'S ", .HighlightedText = "BB's "}, PitchingPerGame<&Pitching::BB>},
    {{68, "SO's "}, PitchingPerGame<&Pitching::SO>},
    {{74, "HR's "}, PitchingPerGame<&Pitching::HR>},
});

}  // namespace

void LeagueLeaders(Context& context, LeadersOf subject, Viewpoint viewpoint) {
  // Must outlive the table, which holds just a span over it.
  const std::vector<TeamRecord> teams = context.Folder.ReadTeams();
  const std::vector<LeadersTally> tallies =
      SumLeaders(ReadGamesForReport(context), teams, viewpoint);
  // The order holds for the whole table, so AGAINST also lists the fewest games first under
  // "Games".
  RankedTable table = viewpoint == Viewpoint::For
                          ? RankedTable{kFrame, teams, SortOrder::LargestFirst, " (FOR)"}
                          : RankedTable{kFrame, teams, SortOrder::SmallestFirst, " (AGAINST)"};
  // The order of adding is the order in which Left and Right step through the columns.
  for (const Column& column : kGameColumns) table.AddColumn(column, tallies);
  for (const Column& column : subject == LeadersOf::Batting ? kBattingColumns : kPitchingColumns) {
    table.AddColumn(column, tallies);
  }
  ShowRankedTable(context.Ui, table);
}

}  // namespace tarnwick
