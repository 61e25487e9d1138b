/*
 * Sums the season's games by posted total and shows the result on a single page. Eighteen buckets
 * are split into two halves of nine, drawn side by side by the same function with another left
 * offset and first bucket. There is nothing to scroll or switch, so the screen is drawn once and
 * left on a key.
 */
#include "main/reports/over_under_report.h"

#include <cstddef>

#include "main/figures/over_under.h"
#include "main/reports/report_kit.h"
#include "shared/screen/boxes.h"

namespace tarnwick {
namespace {

constexpr Frame kFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
├─────────┬─────┬─────┬─────┬────┬─────┬┬─────────┬─────┬─────┬─────┬────┬─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
├─────────┼─────┼─────┼─────┼────┼─────┤├─────────┼─────┼─────┼─────┼────┼─────┤
│         │     │     │     │    │     ││         │     │     │     │    │     │
╚─────────┴─────┴─────┴─────┴────┴─────┴┴─────────┴─────┴─────┴─────┴────┴─────╝
)"_cp437;

// The frame has nine rows per half. Two halves read buckets 0 to 17, so the tallies and kOUBuckets
// must both reach that far.
constexpr std::size_t kBucketsInHalf = 9;

// Columns count from the half's left offset: with 0 the games stand at column 12, with 40 at
// column 52.
void DrawHalf(Screen& screen, int left, const OUTallies& tallies, std::size_t first_bucket) {
  screen.Row(4, kNote)
      .Text(left + 2, "OU-Line")
      .Text(left + 12, "Games")
      .Text(left + 18, "Under")
      .Text(left + 24, "Pct")
      .Text(left + 30, "Over")
      .Text(left + 35, "Pct");
  // Figures take the even rows, between the frame's rules; the ninth bucket lands on 6 + 2 * 8 =
  // 22.
  int row = 6;
  for (std::size_t i = first_bucket; i < first_bucket + kBucketsInHalf; ++i, row += 2) {
    const OUBucketTally& tally = tallies[i];
    // Percentages leave out games that were neither under nor over. With 20 games, 9 under and 9
    // over, both shares are 9 / 18, not 9 / 20. If nothing was decided, both counts are 0 and
    // PercentCell returns blanks.
    const Count decided = tally.Unders + tally.Overs;
    screen.Row(row, kNote).Text(left + 2, kOUBuckets[i].Label);
    screen.Row(row)
        .Figure(left + 12, "####", tally.Games)
        .Figure(left + 18, "####", tally.Unders)
        .Text(left + 24, PercentCell(tally.Unders, decided))
        .Figure(left + 30, "####", tally.Overs)
        .Text(left + 35, PercentCell(tally.Overs, decided));
  }
}

}  // namespace

void OverUnderReport(Context& context) {
  // Reading comes before the frame, since it may put its progress box on the same screen.
  const OUTallies tallies = SumOverUnder(ReadGamesForReport(context));
  Console& console = context.Ui;
  kFrame.Draw(console);
  console.Write(kPrompt, {{2, 2, "OU Report"}, kReportExitHint});
  DrawHalf(console, 0, tallies, 0);
  DrawHalf(console, 40, tallies, kBucketsInHalf);
  // The key is not looked at: whichever it is, the report ends.
  console.PollKey();
}

}  // namespace tarnwick
