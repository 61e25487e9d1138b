/*
 * Shows one band of games as a screen with three blocks: results, batting and starting pitching, a
 * row each for favorite and underdog. A key loop holds the chosen view and redraws the screen from
 * the finished tally after a key, so TAB needs no new summing. The view reaches the cells through
 * StatRow, which decides for a sum whether to print it per game or as runs per unit. The results
 * block is the same in both views.
 */
#include "main/reports/line_band_detail.h"

#include <optional>
#include <string_view>

#include "main/reports/report_kit.h"
#include "shared/screen/boxes.h"

namespace tarnwick {
namespace {

// The favorite's rows are 4, 12 and 20, and the underdog's lie two below, at 6, 14 and 22.
// DrawSide counts on that distance.
constexpr Frame kFrame = R"(
╔────────┬───────┬────┬──────┬──────┬───────┬──────┬──────┬────────────────────╗
│Team    │# Games│Wins│Losses│PCT   │$Money │Avg RF│Avg RA│                    │
│────    │───────│────│──────│───   │────── │──────│──────│                    │
│        │       │    │      │      │       │      │      │                    │
├────────┼───────┼────┼──────┼──────┼───────┼──────┼──────┤                    │
│        │       │    │      │      │       │      │      │                    │
├────────┴───────┴────┴──────┴──────┴───────┴──────┴──────┴────────────────────┤
│                                                                              │
├──────────────┬──────┬─────┬─────┬─────┬─────┬─────┬─────┐                    │
│Team          │AB's  │Hits │Avg  │Runs │Rbi's│BB's │SO's │                    │
│────          │────  │──── │───  │──── │─────│──── │──── │                    │
│              │      │     │     │     │     │     │     │                    │
├──────────────┼──────┼─────┼─────┼─────┼─────┼─────┼─────┤                    │
│              │      │     │     │     │     │     │     │                    │
├──────────────┴──────┴─────┴─────┴─────┴─────┴─────┴─────┘                    │
│                                                                              │
├──────────────┬──────┬─────┬─────┬─────┬─────┬─────┬───────┐                  │
│Team          │IP    │Hits │Runs │ER's │BB's │SO's │HR's   │                  │
│────          │──    │──── │──── │──── │──── │──── │────   │                  │
│              │      │     │     │     │     │     │       │                  │
├──────────────┼──────┼─────┼─────┼─────┼─────┼─────┼───────┤                  │
│              │      │     │     │     │     │     │       │                  │
╚──────────────┴──────┴─────┴─────┴─────┴─────┴─────┴───────┴──────────────────╝
)"_cp437;

enum class BandStatsView { Averages, Ratios };

// The cells of one side's batting or pitching.
struct StatRow {
  // The Ratios view divides the side's runs by the sum; where it cannot, the average stays.
  void Draw(int column, auto sum, Picture average = "##.##", Picture ratio = "#.###") const {
    // With 45 runs, 90 hits and 10 games, Ratios gives 45 / 90 = 0.5 and Averages 90 / 10 = 9.
    const std::optional<float> runs_per_unit = Quotient(Runs, sum);
    if (View == BandStatsView::Ratios && runs_per_unit) {
      Pen.Text(column, ratio.FormatToFit(runs_per_unit));
    } else {
      Pen.Figure(column, average, Quotient(sum, Games));
    }
  }

  // Already placed on the side's row, with the name written.
  RowPen Pen;
  BandStatsView View;
  // Divisor of the averages. The callers draw no figures if it is 0.
  Count Games;
  // Dividend of the ratios, whatever the sum.
  Count Runs;
};

// Without games the row keeps its name and blank cells. The batting average goes straight to the
// pen, past the choice of view, and so reads the same in both.
void DrawBatting(const StatRow& row, const Batting& sums) {
  if (row.Games == 0) return;
  row.Draw(17, sums.AB);
  row.Draw(24, sums.H);
  row.Pen.Figure(30, ".###", sums.Average());
  row.Draw(36, sums.R);
  row.Draw(42, sums.RBI);
  row.Draw(48, sums.BB);
  row.Draw(54, sums.SO);
}

// Home runs are few, so runs per home run can pass 9: 30 runs on 2 homers give 15, which needs the
// second digit of "##.###". The frame's last cell is two wider than its neighbours for this.
void DrawPitching(const StatRow& row, const Pitching& sums) {
  if (row.Games == 0) return;
  row.Draw(17, sums.IP);
  row.Draw(24, sums.H);
  row.Draw(30, sums.R);
  row.Draw(36, sums.ER);
  row.Draw(42, sums.BB);
  row.Draw(48, sums.SO);
  row.Draw(54, sums.HR, "##.###", "##.###");
}

// The results come from the side's Record, while batting and pitching divide by the game counts of
// their own tallies, not by the record's.
void DrawSide(Screen& screen, const BandDetailTally& tally, Side side, BandStatsView view) {
  const bool is_fav = side == Side::Fav;
  const std::string_view name = is_fav ? "Favorite" : "Underdog";
  const auto row = [&](int favorite_row) { return screen.Row(favorite_row + (is_fav ? 0 : 2)); };
  const Record& record = tally.Results[side];
  row(4)
      .Text(2, name)
      .Figure(19, "####", record.Wins)
      .Figure(25, "####", record.Losses)
      .Figure(31, ".###", record.WinShare(), ".000")
      .Figure(38, "$######", record.Money)
      .Figure(46, "##.##", record.RunsForPerGame(), "00.00")
      .Figure(53, "##.##", record.RunsAgainstPerGame(), "00.00");
  // The name is written while the argument is built, hence before DrawBatting can return early.
  DrawBatting({row(12).Text(2, name), view, tally.Batters.Games, tally.Batters.Runs[side]},
              tally.Batters.Sums[side]);
  DrawPitching({row(20).Text(2, name), view, tally.Starters.Games, tally.Starters.Runs[side]},
               tally.Starters.Sums[side]);
}

// The frame goes first because the rest is written over it. The column heads are part of the frame
// and just get a new colour here.
void Draw(Screen& screen, const LineBand& band, const BandDetailTally& tally, BandStatsView view) {
  const bool averages = view == BandStatsView::Averages;
  const std::string_view view_label = averages ? "** Averages **" : "** Ratios **  ";
  kFrame.Draw(screen);
  screen.RecolorRows(kPrompt, {2, 3, 10, 11, 18, 19});
  // The TAB prompt names the view the key would lead to, not the one on screen.
  screen.Write(kPrompt, {{8, 2, "Batter Statistics ↓"_cp437},
                         {16, 2, "Starting Pitcher Statistics ↓"_cp437},
                         {23, 2, averages ? "(TAB) Ratios  " : "(TAB) Averages"},
                         kReportExitHint});
  screen.Write(kNote, {{2, 60, "Favorite VS Underdog"},
                       {4, 65, band.Title},
                       {8, 24, view_label},
                       {16, 34, view_label}});
  // The number of games stands once, on the favorite's row, and is left blank on the underdog's.
  screen.Row(4).Figure(13, "####", tally.Results.Fav.Games);
  for (const Side side : kSides) DrawSide(screen, tally, side, view);
}

}  // namespace

void LineBandDetail(Console& console, const LineBand& band, const BandDetailTally& tally) {
  using enum BandStatsView;
  // Local to the call, so a band opens with averages each time.
  BandStatsView view = Averages;
  while (true) {
    Draw(console, band, tally, view);
    const Key key = console.PollKey();
    if (key == Key::Escape) return;
    if (key == Key::Tab) view = view == Averages ? Ratios : Averages;
  }
}

}  // namespace tarnwick
