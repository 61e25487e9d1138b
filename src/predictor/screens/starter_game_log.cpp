/*
 * Shows the logs of a game's two starters one at a time, twelve starts to a page, with TAB to
 * change over and ESC to go back. The caller builds both logs beforehand, so switching just picks
 * the other one and redraws. The side shown and the scroll window are the whole state of the loop.
 * A log without entries leaves the table empty under its heading.
 */
#include "predictor/screens/starter_game_log.h"

#include <cstddef>
#include <string_view>

#include "shared/screen/boxes.h"
#include "shared/season/labels.h"
#include "shared/widgets/box_score_cells.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr Frame kFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
├──────┬──┬──────┬──┬──┬────┬────┬──┬──┬──┬──┬──┬──┬───┬───┬────┬──┬────┬──────┤
│Date  │ST│Opp   │RF│RA│Line│IP  │H │R │ER│BB│SO│HR│#PT│#ST│ST% │BF│Avg │Result│
├──────┼──┼──────┼──┼──┼────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┼──────┤
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
│      │  │      │  │  │    │    │  │  │  │  │  │  │   │   │    │  │    │      │
├──────┴──┴──────┴──┴──┴────┴────┴──┴──┴──┴──┴──┴──┴───┴───┴────┴──┴────┴──────┤
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
╚──────────────────────────────────────────────────────────────────────────────╝
)"_cp437;

// Rows 6 to 17 of the frame. A thirteenth start would be written over the border below them.
constexpr std::size_t kStartsOnPage = 12;

// Fills one line from left to right. The columns are those of the frame, whose headings are part
// of its text, so a moved border means moving the numbers here too.
void DrawStart(const RowPen& row, const ClubGame& game) {
  row.Text(2, ShortDateLabel(game.Game().Date))
      .Text(9, SiteLabel(game.Site()).substr(0, 2))
      .Text(12, game.Opp().Team.View().substr(0, 6))
      .Figure(19, "##", game.RF())
      .Figure(22, "##", game.RA())
      .Text(25, game.OwnPrice().Label());
  // The pitching cells start at column 30 and take the stretch between the price and the result.
  DrawPitchingCells(row, 30, game.Own());
  row.Text(75, ResultLabel(game.Result()));
}

// The other starter's name is passed in because the key line shows whose log TAB would bring up.
void Draw(Screen& screen, const MatchUpLog& log, std::string_view other_starter,
          const Window& page) {
  kFrame.Draw(screen);
  screen.RecolorRows(kPrompt, {4});
  screen.Write(
      kPrompt,
      {{1, 66, kScrollHint}, {23, 2, Join("(TAB) ", other_starter)}, {23, 69, "(ESC) Exit"}});
  // The labels are written by one pen in the note colour and the values by a second on the same
  // row, so each value must start clear of the label before it.
  screen.Row(2, kNote).Text(2, "Team:").Text(25, "Pitcher:").Text(50, "Wins:").Text(59, "Losses:");
  screen.Row(2)
      .Text(8, log.Team)
      .Text(34, log.Starter)
      .Figure(55, "##", log.Results.Wins)
      .Figure(67, "##", log.Results.Losses)
      .Figure(71, "$#####", log.Results.Money);
  page.ForEachVisible(log.Entries, [&](int slot, std::size_t /*index*/, const ClubGame& game) {
    DrawStart(screen.Row(6 + slot), game);
  });
}

}  // namespace

void StarterGameLog(Console& console, const BySide<MatchUpLog>& logs) {
  Side side = Side::Fav;
  Window page(kStartsOnPage);  // one for both starters, so TAB keeps the place
  console.DropWaitingKey();
  while (true) {
    Draw(console, logs[side], logs[Other(side)].Starter, page);
    const Key key = console.PollKey();
    if (key == Key::Escape) return;
    // Scrolling comes before the switch, so the key is measured against the length of the log that
    // was on the screen when it was pressed.
    page.Scroll(key, logs[side].Entries.size());
    if (key == Key::Tab) {
      side = Other(side);
      // Keys that piled up before the switch are dropped, so they do not act on the log that has
      // just come up.
      console.DropWaitingKey();
    }
  }
}

}  // namespace tarnwick
