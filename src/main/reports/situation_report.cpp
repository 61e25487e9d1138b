/*
 * Sums the season by situation and shows favorites and underdogs side by side on one page. The
 * same rows are drawn twice, once per side, so a situation has its two records on one line. The
 * data is read before drawing begins, because the progress box uses the same screen and the frame
 * must cover it.
 */
#include "main/reports/situation_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "main/figures/situation_rows.h"
#include "main/reports/report_kit.h"
#include "shared/screen/boxes.h"

namespace tarnwick {
namespace {

// Situations fill rows 5 to 22, one line apiece, so the page holds at most 18.
constexpr Frame kFrame = R"(
╔──────────────────────────┬───────────────────────┬───┬───────────────────────╗
│                          │                       │   │                       │
│                          │    │     │      │     │   │    │     │      │     │
├──────────────────────────┼────┼─────┼──────┼─────┼───┼────┼─────┼──────┼─────┤
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
│                          │    │     │      │     │   │    │     │      │     │
╚──────────────────────────┴────┴─────┴──────┴─────┴───┴────┴─────┴──────┴─────╝
)"_cp437;

// A season of betting can lose five figures. Such an amount needs the whole cell, "$" included.
std::string MoneyCell(Count money) {
  // Width of the "$Money" cell. -12345 has six characters and is printed bare; -1234 has five and
  // goes through the "$#####" picture.
  constexpr std::size_t kCellWidth = 6;
  const std::string amount = NumberText(money);
  return amount.size() == kCellWidth ? amount : Picture("$#####").Format(money);
}

// Both blocks write the labels at column 2, with the same text, so the second call changes nothing
// there. The other columns count from left.
void DrawBlock(Screen& screen, int left, std::string_view title,
               const std::vector<SituationReportRow>& rows, Side side) {
  screen.Write({2, left}, kPrompt, title);
  screen.Row(3, kNote)
      .Text(left, "Wins")
      .Text(left + 5, "Pct")
      .Text(left + 11, "$Money")
      .Text(left + 18, "Runs");
  int row = 5;
  for (const SituationReportRow& situation : rows) {
    // Wins are shared out over all the side's games; a side without wins gets a blank cell.
    const Record& record = situation.Results[side];
    const RowPen pen = screen.Row(row++);
    pen.Text(2, situation.Label)
        .Figure(left, "####", record.Wins)
        .Text(left + 5, PercentCell(record.Wins, record.Games));
    // The money colour applies to this text; the runs below go back to the pen's own.
    pen.In(MoneyColors(record.Money)).Text(left + 11, MoneyCell(record.Money));
    // A situation without runs, and so one without games, leaves the cell blank.
    if (record.RunsFor > 0) pen.Figure(left + 18, "##.##", record.RunsForPerGame());
  }
}

}  // namespace

void SituationReport(Context& context) {
  const std::vector<SituationReportRow> rows = SumSituationRows(ReadGamesForReport(context));
  Console& console = context.Ui;
  kFrame.Draw(console);
  console.Write({3, 2}, kNote, "Situation");
  console.Write(kPrompt, {kReportExitHint});
  // 29 and 57 are the first columns inside the two halves of the frame; the offsets in DrawBlock
  // fit its cells from there.
  DrawBlock(console, 29, "Favorite", rows, Side::Fav);
  DrawBlock(console, 57, "Underdog", rows, Side::Dog);
  console.PollKey();
}

}  // namespace tarnwick
