/*
 * Draws the two screens of totals for a club's game log, and the heading line they share. One
 * screen shows the record with batting and pitching averages per game for the club and its
 * opponents; the other splits the record by situation, one row each. Each screen draws its frame
 * first, because the frame covers the whole area and the headings and figures are written into its
 * gaps. The functions that draw rows take a pen already set to its row and use fixed columns.
 */
#include "main/reports/team_totals.h"

#include <algorithm>
#include <string>

#include "main/reports/report_kit.h"
#include "main/reports/situation_texts.h"
#include "shared/screen/boxes.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// Counting the top border as row 1, the record goes to row 6, the batters to rows 12 and 14, and
// the pitchers to rows 20 and 22. The first text column of each cell is repeated as a number in
// the drawing functions, so frame and functions must change together.
constexpr Frame kStatTotalsFrame = R"(
╔──────────────┬────────────────┬───────────┬──────────────────────┬───────────╗
│              │                │           │                      │           │
├───────┬────┬─┴────┬──────┬────┴──┬──────┬─┴────┬─────────────────┴───────────┤
│# Games│Wins│Losses│PCT   │$Money │Avg RF│Avg RA│                             │
│───────│────│──────│───   │────── │──────│──────│                             │
│       │    │      │      │       │      │      │                             │
├───────┴────┴──────┴──────┴───────┴──────┴──────┴─────────────────────────────┤
│                                                                              │
├──────────────┬─────┬─────┬─────┬─────┬─────┬───────────┐                     │
│Team          │AB's │Hits │Avg  │Runs │Rbi's│BB's │SO's │                     │
│────          │──── │──── │───  │──── │──── │──── │──── │                     │
│              │     │     │     │     │     │     │     │                     │
├──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┤                     │
│              │     │     │     │     │     │     │     │                     │
├──────────────┴─────┴─────┴─────┴─────┴─────┴─────┴─────┘                     │
│                                                                              │
├──────────────┬─────┬─────┬─────┬─────┬─────┬─────┬──────┬──────┬─────┬─────┐ │
│Team          │IP's │Hits │Runs │ER   │BB's │SO's │#PIT  │#ST   │BF   │AVG  │ │
│────          │──── │──── │───  │──   │──── │──── │────  │───   │──   │───  │ │
│              │     │     │     │     │     │     │      │      │     │     │ │
├──────────────┼─────┼─────┼─────┼─────┼─────┼─────┼──────┼──────┼─────┼─────┤ │
│              │     │     │     │     │     │     │      │      │     │     │ │
╚──────────────┴─────┴─────┴─────┴─────┴─────┴─────┴──────┴──────┴─────┴─────┴─╝
)"_cp437;

// Rows 6 to 22 are free for situations, 17 in all. An eighteenth entry in kSituationTexts would be
// written over the bottom border in row 23.
constexpr Frame kSituationTableFrame = R"(
╔──────────────┬────────────────┬───────────┬──────────────────────┬───────────╗
│              │                │           │                      │           │
├──────────────┴──────────┬─────┴─┬────┬────┴─┬──────┬───────┬─────┴┬──────┬───┤
│Situation                │# Games│Wins│Losses│PCT   │$Money │Avg RF│Avg RA│   │
│─────────                │───────│────│──────│───   │────── │──────│──────│   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
│                         │       │    │      │      │       │      │      │   │
╚─────────────────────────┴───────┴────┴──────┴──────┴───────┴──────┴──────┴───╝
)"_cp437;

// Two situations take their title from the name chosen in the search. Any other must have an entry
// in kSituationTexts, because the result of the search through it is used without a check for "not
// found".
std::string SituationTitle(const LogFilter& filter) {
  if (filter.Situation == TeamViewSituation::VsOpponent) return Join("VS ", filter.Chosen);
  if (filter.Situation == TeamViewSituation::WithPitcher) return std::string(filter.Chosen);
  return std::string(
      std::ranges::find(kSituationTexts, filter.Situation, &SituationText::Situation)->Title);
}

// Every figure but the batting average is a sum divided by games: an AB sum of 340 over 10 games
// shows 34.00. The caller passes the game count that belongs to these sums.
void DrawBatters(const RowPen& row, const Batting& sums, Count games) {
  row.Figure(17, "##.##", Quotient(sums.AB, games))
      .Figure(23, "##.##", Quotient(sums.H, games))
      .Figure(29, ".###", sums.Average())
      .Figure(35, "##.##", Quotient(sums.R, games))
      .Figure(41, "##.##", Quotient(sums.RBI, games))
      .Figure(47, "##.##", Quotient(sums.BB, games))
      .Figure(53, "##.##", Quotient(sums.SO, games));
}

// Fills the first six figures of a pitching row. The other four come from DrawPitchCounts, since
// they have sums and a game count of their own.
void DrawStarters(const RowPen& row, const Pitching& sums, Count games) {
  row.Figure(17, "##.##", Quotient(sums.IP, games))
      .Figure(23, "##.##", Quotient(sums.H, games))
      .Figure(29, "##.##", Quotient(sums.R, games))
      .Figure(35, "##.##", Quotient(sums.ER, games))
      .Figure(41, "##.##", Quotient(sums.BB, games))
      .Figure(47, "##.##", Quotient(sums.SO, games));
}

// Completes a row begun by DrawStarters, from column 53 on. The last figure is not per game but
// hits over BF: 30 hits on a BF of 120 show .250.
void DrawPitchCounts(const RowPen& row, const Pitching& sums, Count games) {
  row.Figure(53, "###.##", Quotient(sums.PT, games))
      .Figure(60, "###.##", Quotient(sums.ST, games))
      .Figure(67, "##.##", Quotient(sums.BF, games))
      .Figure(73, ".###", Quotient(sums.H, sums.BF));
}

void DrawSituationRow(const RowPen& row, const Record& record) {
  // The money cell has colours that depend on the amount, so it needs a second pen for the same
  // row.
  const RowPen money = row.In(MoneyColors(record.Money));
  // A situation without games gets dashes over the full width of its cells, so it can be told from
  // one whose figures are 0.
  if (record.Games == 0) {
    row.Text(28, "-------").Text(36, "----").Text(41, "------").Text(48, "------");
    money.Text(55, "-------");
    row.Text(63, "------").Text(70, "------");
    return;
  }
  row.Figure(28, "###", record.Games)
      .Figure(36, "###", record.Wins)
      .Figure(41, "###", record.Losses)
      .Figure(48, ".###", record.WinShare());
  money.Figure(55, "$#####", record.Money);
  row.Figure(63, "##.##", record.RunsForPerGame()).Figure(70, "##.##", record.RunsAgainstPerGame());
}

}  // namespace

// Both frames have dividers at columns 16, 33, 45 and 68 of row 2, and each label starts one cell
// after a divider. The colours are a parameter because the keys are live in the game log, while on
// the totals screens any key just leads back to it.
void DrawTeamViewHeading(Screen& screen, const Name& team, Colors key_colors) {
  screen.Write({2, 2}, kNote, team);
  screen.Row(2, key_colors)
      .Text(17, "(F1) Stat Totals")
      .Text(34, "(F2) Totals")
      .Text(46, "(F3) Pitcher")
      .Text(69, "(F4) Search");
}

void DrawStatTotals(Screen& screen, const LogFilter& filter, const GameLog& log) {
  kStatTotalsFrame.Draw(screen);
  screen.RecolorRows(kPrompt, {4, 5, 10, 11, 18, 19});
  DrawTeamViewHeading(screen, filter.Team, kMuted);
  // When the log is narrowed to one pitcher, his name replaces the club's beside the pitching
  // figures; the batting row keeps the club.
  const bool one_pitcher = filter.Situation == TeamViewSituation::WithPitcher;
  screen.Write(kNote, {{4, 51, SituationTitle(filter)},
                       {12, 2, filter.Team},
                       {14, 2, "Opponents"},
                       {20, 2, one_pitcher ? filter.Chosen : filter.Team},
                       {22, 2, "Opponents"}});
  // The ESC text lies on the bottom border, so it has to come after the frame.
  screen.Write(kPrompt, {{8, 2, "Batter Statistics ↓"_cp437},
                         {16, 2, "Starting Pitcher Statistics ↓"_cp437},
                         {23, 70, "(ESC) Exit"}});

  // The three sets of averages each bring their own game count, which may differ from the
  // record's. If the record has 20 games and the pitch counts 18, then 1800 pitches show as 100.00
  // and not 90.00.
  const auto [record, batters, starters, pitch_counts] = SumStatTotals(log);
  screen.Row(6)
      .Figure(2, "###", record.Games)
      .Figure(10, "###", record.Wins)
      .Figure(15, "###", record.Losses)
      .Figure(22, ".###", record.WinShare())
      .Figure(30, "$#####", record.Money)
      .Figure(37, "##.##", record.RunsForPerGame())
      .Figure(44, "##.##", record.RunsAgainstPerGame());
  DrawBatters(screen.Row(12), batters.Own, batters.Games);
  DrawBatters(screen.Row(14), batters.Opp, batters.Games);
  DrawStarters(screen.Row(20), starters.Own, starters.Games);
  DrawStarters(screen.Row(22), starters.Opp, starters.Games);
  // These calls add to rows 20 and 22, to the right of the starters' figures.
  DrawPitchCounts(screen.Row(20), pitch_counts.Own, pitch_counts.Games);
  DrawPitchCounts(screen.Row(22), pitch_counts.Opp, pitch_counts.Games);
}

// The log passed in is already narrowed by the filter, so the rows split up those games and not
// the whole season. After a search for one pitcher, for example, each row counts games from his
// log.
void DrawSituationTable(Screen& screen, const LogFilter& filter, const GameLog& log) {
  kSituationTableFrame.Draw(screen);
  screen.RecolorRows(kPrompt, {4, 5});
  DrawTeamViewHeading(screen, filter.Team, kMuted);
  int row = 6;
  for (const SituationText& text : kSituationTexts) {
    screen.Write({row, 2}, kPrompt, text.Title);
    // The row number goes up here, after the title has used it, so title and figures stay on one
    // line.
    DrawSituationRow(screen.Row(row++), SituationRecord(log, filter.League, text.Situation));
  }
}

}  // namespace tarnwick
