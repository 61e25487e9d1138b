/*
 * Reads the season's games with a progress count, and formats shares for percentage cells.
 */
#include "main/reports/report_kit.h"

#include "shared/screen/boxes.h"

namespace tarnwick {

std::vector<GameRecord> ReadGamesForReport(Context& context) {
  Console& console = context.Ui;
  Wipe(console, {7, 24, 11, 46});  // a date box may stand there
  DrawPopup(console, {7, 24, 9, 52});
  console.Write({8, 26}, kText, "Processing:      OF");
  return context.Season.ReadGames([&](Count current, Count total) {
    console.Row(8, kNote).Text(37, SignedNumber(current)).Text(46, SignedNumber(total));
    console.ShowIfSlow();
  });
}

std::string PercentCell(Count count, Count total) {
  // Also covers a total of 0, given that a count is at most its total, so no division by zero
  // follows.
  if (count == 0) return {};
  return count == total ? "*100%" : Picture(".###%").Format(Quotient(count, total));
}

}  // namespace tarnwick
