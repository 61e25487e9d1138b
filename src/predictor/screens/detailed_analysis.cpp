/*
 * Draws one table row of betting results for each category of picks, on a fixed frame. The caller
 * supplies finished tallies; the only figures worked out here are those the tally derives from its
 * own counts. Labels, tallies and rows are matched purely by index, so their order must stay that
 * of PickCategory.
 */
#include "predictor/screens/detailed_analysis.h"

#include <array>
#include <cstddef>

#include "shared/screen/boxes.h"

namespace tarnwick {
namespace {

// The text below is tied to this layout by row and column. Headings go in row 4, and the six
// categories in the even rows 6 to 16, between the rules. The first cell spans columns 2 to 13,
// which "Top-10 Picks" fills exactly, so a longer label would run into the rule at column 14.
constexpr Frame kFrame = R"(
╓──────────────────────────────────────────────────────────────────────────────╖
│                                                                              │
├────────────┬────┬──────┬───────┬──────────┬────────────────┬─────────┬───────┤
│            │    │      │       │          │                │         │       │
├────────────┼────┼──────┼───────┼──────────┼────────────────┼─────────┼───────┤
│            │    │      │       │          │                │         │       │
├────────────┼────┼──────┼───────┼──────────┼────────────────┼─────────┼───────┤
│            │    │      │       │          │                │         │       │
├────────────┼────┼──────┼───────┼──────────┼────────────────┼─────────┼───────┤
│            │    │      │       │          │                │         │       │
├────────────┼────┼──────┼───────┼──────────┼────────────────┼─────────┼───────┤
│            │    │      │       │          │                │         │       │
├────────────┼────┼──────┼───────┼──────────┼────────────────┼─────────┼───────┤
│            │    │      │       │          │                │         │       │
├────────────┼────┼──────┼───────┼──────────┼────────────────┼─────────┼───────┤
│            │    │      │       │          │                │         │       │
├────────────┴────┴──────┴───────┴──────────┴────────────────┴─────────┴───────┤
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
╚──────────────────────────────────────────────────────────────────────────────╝
)"_cp437;

// In the order of PickCategory.
constexpr std::array<std::string_view, kPickCategories> kCategoryLabels{
    "All Games", "Favorite's", "Underdog's", "Top-3 Picks", "Top-5 Picks", "Top-10 Picks"};

}  // namespace

void DetailedAnalysis(Screen& screen, std::string_view title, const BetTallies& tallies) {
  // The frame goes first, since it covers the whole area that the text is then written into.
  kFrame.Draw(screen);
  screen.Write({2, 2}, kNote, title);
  screen.Row(4, kNote)
      .Text(2, "Situation")
      .Text(15, "Wins")
      .Text(20, "Losses")
      .Text(28, "Pct.")
      .Text(35, "Amount Bet")
      .Text(46, "Amount Returned")
      .Text(63, "P/L")
      .Text(73, "R.O.I");
  // Steps of two skip the rules between the rows: index 0 lands in row 6 and index 5 in row 16.
  for (std::size_t k = 0; k < kPickCategories; ++k) {
    const BetTally& tally = tallies[k];
    const RowPen row = screen.Row(6 + 2 * static_cast<int>(k));
    row.In(kNote).Text(2, kCategoryLabels[k]);
    // Two wins, one loss and a tie give a win share of 2 / 3, as the tie is left out. A stake of
    // 300 with a profit of 45 shows 345 returned and a return on investment of 0.15. Both ratios
    // are optional, as a category may have no bets to divide by.
    row.Figure(15, "###", tally.Wins)
        .Figure(21, "###", tally.Losses)
        .Figure(27, ".###%", tally.WinShare())
        .Figure(35, "$#####", tally.AmountBet)
        .Figure(46, "$#####", tally.AmountReturned())
        .Figure(63, "$#####", tally.ProfitLoss)
        .Figure(73, "#.###%", tally.ReturnOnInvestment());
  }
}

}  // namespace tarnwick
