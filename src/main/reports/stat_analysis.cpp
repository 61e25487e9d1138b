/*
 * Draws one screen of figures summed over a class of games. StatAnalysis sums the class, puts up
 * the frame with its labels, fills in the figures and waits for a key. Three bands share the same
 * thirteen columns: totals, averages per game, and runs per unit of each total.
 */
#include "main/reports/stat_analysis.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "main/reports/report_kit.h"
#include "shared/screen/boxes.h"

namespace tarnwick {
namespace {

// Rows count from 1 at the top border, so the empty rows for figures are 10, 16 and 22. In these
// bands a column is five cells wide, but AB's has six and HR's four. A change here must be matched
// by the positions and pictures in DrawFigures.
constexpr Frame kFrame = R"(
╔──────┬─────┬─────────┬───────────────────────────────────────────────────────╗
│      │     │         │                                                       │
│      │     │         │                                                       │
│      │     │         │                                                       │
├──────┴─────┴─────────┴───────────────────────────────────────────────────────┤
│                                                                              │
├──────┬─────┬─────┬─────┬─────┬─────┬┬─────┬─────┬─────┬─────┬─────┬─────┬────┤
│AB's  │Hits │Runs │Rbi's│BB's │SO's ││IP's │Hits │Runs │ER's │BB's │SO's │HR's│
│────  │──── │──── │─────│──── │──── ││──── │──── │──── │──── │──── │──── │────│
│      │     │     │     │     │     ││     │     │     │     │     │     │    │
├──────┴─────┴─────┴─────┴─────┴─────┴┴─────┴─────┴─────┴─────┴─────┴─────┴────┤
│                                                                              │
├──────┬─────┬─────┬─────┬─────┬─────┬┬─────┬─────┬─────┬─────┬─────┬─────┬────┤
│AB's  │Hits │Runs │Rbi's│BB's │SO's ││IP's │Hits │Runs │ER's │BB's │SO's │HR's│
│────  │──── │──── │─────│──── │──── ││──── │──── │──── │──── │──── │──── │────│
│      │     │     │     │     │     ││     │     │     │     │     │     │    │
├──────┴─────┴─────┴─────┴─────┴─────┴┴─────┴─────┴─────┴─────┴─────┴─────┴────┤
│                                                                              │
├──────┬─────┬─────┬─────┬─────┬─────┬┬─────┬─────┬─────┬─────┬─────┬─────┬────┤
│AB's  │Hits │Runs │Rbi's│BB's │SO's ││IP's │Hits │Runs │ER's │BB's │SO's │HR's│
│────  │──── │──── │─────│──── │──── ││──── │──── │──── │──── │──── │──── │────│
│      │     │     │     │     │     ││     │     │     │     │     │     │    │
╚──────┴─────┴─────┴─────┴─────┴─────┴┴─────┴─────┴─────┴─────┴─────┴─────┴────╝
)"_cp437;

// In the order of StatClass.
constexpr auto kTitles = std::to_array<std::string_view>({
    "All Games",
    "Games played on NATURAL Surface",
    "Games played on ARTIFICIAL Surface",
    "Games played at OUTDOOR Stadiums",
    "Games played at DOME Stadiums",
    "American League Games",
    "National League Games",
});

void DrawFrame(Screen& screen, StatClass stat_class) {
  kFrame.Draw(screen);
  // The headings and their underlines are part of the frame text, so they get their colour by row,
  // after the frame is drawn.
  screen.RecolorRows(kPrompt, {8, 9, 14, 15, 20, 21});
  DrawHeadings(screen, 2, kPrompt, {{2, "Games"}});
  DrawHeadings(screen, 2, kPrompt, {{9, "Runs"}});
  DrawHeadings(screen, 2, kPrompt, {{15, "Avg.Score"}});
  // The class number is the index into kTitles, without a range check, so a new StatClass needs
  // its title at the same position.
  screen.Write(kNote, {{2, 25, "Statistic Analysis"},
                       {3, 25, kTitles[static_cast<std::size_t>(stat_class)]}});
  screen.Row(6, kPrompt).Text(2, "Batter Totals ↓"_cp437).Text(40, "Pitcher Totals ↓"_cp437);
  screen.Row(12, kPrompt).Text(2, "Batter Averages ↓"_cp437).Text(40, "Pitcher Averages ↓"_cp437);
  screen.Row(18, kPrompt).Text(2, "Batter Ratios ↓"_cp437).Text(40, "Pitcher Ratios ↓"_cp437);
}

struct ColumnPictures {
  Picture Total = "#####";
  Picture Average = "##.##";
  Picture Ratio = "#.###";
};

void DrawFigures(Screen& screen, const ClassTotals& totals) {
  screen.Row(4)
      .Figure(2, "####", totals.Games)
      .Figure(9, "#####", totals.Runs)
      .Figure(15, "##.##", Quotient(totals.Runs, totals.Games));

  // One call fills a column in all three bands. With 100 games, 1000 runs and an AB sum of 8000,
  // the first column gets 8000, 80.00 and 1000 / 8000 = 0.125.
  const auto draw = [&](int column, auto sum, ColumnPictures pictures = {}) {
    screen.Row(10).Figure(column, pictures.Total, sum);
    screen.Row(16).Figure(column, pictures.Average, Quotient(sum, totals.Games));
    // The sum is the divisor here, so a small sum gives a large ratio: 1000 runs on an HR sum of
    // 80 make 12.5, two whole digits where the picture has one.
    screen.Row(22).Text(column, pictures.Ratio.FormatToFit(Quotient(totals.Runs, sum)));
  };
  draw(2, totals.Batters.AB, {.Total = "######"});
  draw(9, totals.Batters.H);
  draw(15, totals.Batters.R);
  draw(21, totals.Batters.RBI);
  draw(27, totals.Batters.BB);
  draw(33, totals.Batters.SO);
  draw(40, totals.Starters.IP);
  draw(46, totals.Starters.H);
  draw(52, totals.Starters.R);
  draw(58, totals.Starters.ER);
  draw(64, totals.Starters.BB);
  draw(70, totals.Starters.SO);
  // This column has four cells, so all three default pictures are replaced by shorter ones.
  draw(76, totals.Starters.HR, {"####", "#.##", "#.##"});
}

}  // namespace

void StatAnalysis(Context& context, StatClass stat_class) {
  const ClassTotals totals = SumClass(ReadGamesForReport(context), stat_class);
  DrawFrame(context.Ui, stat_class);
  // A class without games keeps its empty frame and title, and still waits for the key below.
  if (totals.Games > 0) DrawFigures(context.Ui, totals);
  context.Ui.PollKey();
}

}  // namespace tarnwick
