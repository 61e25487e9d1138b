/*
 * Shows how favourites and underdogs did in each band of kLineBands and opens the detail of the
 * highlighted one. FavDogReport reads the games and sums the bands once, then loops: draw the
 * summary, take a key, move the highlight or open a band. The detail is summed only on demand,
 * from the same games and date range. The drawing functions keep no state, as the highlight lives
 * in the loop's Cursor.
 */
#include "main/reports/fav_dog_report.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "main/figures/line_bands.h"
#include "main/reports/line_band_detail.h"
#include "main/reports/report_kit.h"
#include "shared/screen/boxes.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

// Rows and columns count from 1 at the top left corner, so the first band stands at row 6 and its
// line label at column 2. The offsets in DrawBand follow this drawing and must change with it.
constexpr Frame kFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
├────┬────┬──────┬────┬──────┬─────────╦╦────┬────┬──────┬────┬──────┬─────────┤
│Line│Team│Games │Wins│Pct   │Money    ║║Line│Team│Games │Wins│Pct   │Money    │
│────│────│───── │────│───   │─────    ║║────│────│───── │────│───   │─────    │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
├────┼────┼──────┼────┼──────┼─────────╣╠────┼────┼──────┼────┼──────┼─────────┤
│    │    │      │    │      │         ║║    │    │      │    │      │         │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
├────┼────┼──────┼────┼──────┼─────────╣╠────┼────┼──────┼────┼──────┼─────────┤
│    │    │      │    │      │         ║║    │    │      │    │      │         │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
├────┼────┼──────┼────┼──────┼─────────╣╠────┼────┼──────┼────┼──────┼─────────┤
│    │    │      │    │      │         ║║    │    │      │    │      │         │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
├────┼────┼──────┼────┼──────┼─────────╣╠────┼────┼──────┼────┼──────┼─────────┤
│    │    │      │    │      │         ║║    │    │      │    │      │         │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
├────┼────┼──────┼────┼──────┼─────────╣╠────┼────┼──────┼────┼──────┼─────────┤
│    │    │      │    │      │         ║║    │    │      │    │      │         │
│    │    │      │    │      │         ║║    │    │      │    │      │         │
╚────┴────┴──────┴────┴──────┴─────────╩╩────┴────┴──────┴────┴──────┴─────────╝
)"_cp437;

void DrawBand(Screen& screen, std::size_t band, const FavDogRecord& results, bool highlighted) {
  constexpr std::size_t kBandsInHalf = 6;
  // Bands run down the left half, then down the right. Band 7 gives 7 % 6 = 1, so row 9, with left
  // at 40. The step of 3 is a band's two text rows and the rule below them.
  const int row = 6 + 3 * static_cast<int>(band % kBandsInHalf);
  const int left = band < kBandsInHalf ? 0 : 40;
  const auto draw_side = [&](const RowPen& pen, std::string_view line, std::string_view side,
                             const Record& record) {
    pen.In(kNote).Text(left + 2, line);
    // The highlight recolours only the Fav and Dog words; the line label stays in kNote.
    pen.In(highlighted ? kHighlight : kText).Text(left + 7, side);
    pen.Figure(left + 19, "####", record.Wins)
        .Figure(left + 24, ".###", record.WinShare(), ".000")
        .Figure(left + 31, "$######", record.Money);
  };
  // Both sides have the same games, so the count is written once, on the upper row.
  screen.Row(row).Figure(left + 12, "####", results.Fav.Games);
  draw_side(screen.Row(row), kLineBands[band].Labels[0], "Fav ", results.Fav);
  draw_side(screen.Row(row + 1), kLineBands[band].Labels[1], "Dog ", results.Dog);
}

void LineBandSummary(Screen& screen, DateRange range, const BandRecords& records,
                     std::size_t highlighted_band) {
  // The frame goes first, because the recolouring and the texts that follow are laid over it.
  kFrame.Draw(screen);
  screen.RecolorRows(kPrompt, {4, 5});
  screen.Write(
      kPrompt,
      {{2, 30, "Start Date:"}, {2, 55, "End Date:"}, {3, 66, kScrollHint}, kReportExitHint});
  screen.Row(2, kNote)
      .Text(2, "Favorite VS Underdog")
      .Text(41, ShortDateLabel(range.Start))
      .Text(64, ShortDateLabel(range.End));
  for (std::size_t band = 0; band < records.size(); ++band) {
    DrawBand(screen, band, records[band], band == highlighted_band);
  }
}

}  // namespace

void FavDogReport(Context& context, DateRange range) {
  // Kept for the whole visit, since each ENTER sums a band from it anew.
  const std::vector<GameRecord> season = ReadGamesForReport(context);
  const BandRecords records = SumLineBands(season, range);
  // One index serves both records and kLineBands, which have the same length.
  Cursor highlighted_band(kLineBands.size());
  while (true) {
    LineBandSummary(context.Ui, range, records, highlighted_band.Index());
    const Key key = context.Ui.PollKey();
    if (key == Key::Escape) return;
    highlighted_band.Move(VerticalStep(key));
    if (key == Key::Enter) {
      const LineBand& band = kLineBands[highlighted_band.Index()];
      // When the detail returns, the loop draws the summary again with the same band highlighted.
      LineBandDetail(context.Ui, band, SumBandDetail(season, range, band));
    }
  }
}

}  // namespace tarnwick
