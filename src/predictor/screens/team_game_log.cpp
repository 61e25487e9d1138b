/*
 * Shows two clubs' recent games in two halves of one screen, the favourite above, as either a
 * batting or a pitching table. TeamGameLog owns the state and runs the loop: draw everything, take
 * one key, change the state, draw again. Draw only reads that state, so a key takes effect on the
 * next pass. The view is shared by both halves, while each half keeps its own scroll position and
 * only the focused one moves. Frames, row numbers and column numbers depend on each other and have
 * to be changed together.
 */
#include "predictor/screens/team_game_log.h"

#include <cstddef>
#include <string>

#include "shared/screen/boxes.h"
#include "shared/season/labels.h"
#include "shared/widgets/box_score_cells.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr Frame kBattingFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
├──────┬──┬──────────────┬────┬──┬──┬──────────────┬──┬──┬──┬───┬──┬──┬─────┬──┤
│Date  │ST│Opponent      │Line│RF│RA│Opp.Pitcher   │AB│R │H │RBI│BB│SO│Avg  │R │
├──────┼──┼──────────────┼────┼──┼──┼──────────────┼──┼──┼──┼───┼──┼──┼─────┼──┤
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
├──────┴──┴──────────────┴────┴──┴──┴──────────────┴──┴──┴──┴───┴──┴──┴─────┴──┤
│                                                                              │
├──────┬──┬──────────────┬────┬──┬──┬──────────────┬──┬──┬──┬───┬──┬──┬─────┬──┤
│Date  │ST│Opponent      │Line│RF│RA│Opp.Pitcher   │AB│R │H │RBI│BB│SO│Avg  │R │
├──────┼──┼──────────────┼────┼──┼──┼──────────────┼──┼──┼──┼───┼──┼──┼─────┼──┤
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
╚──────┴──┴──────────────┴────┴──┴──┴──────────────┴──┴──┴──┴───┴──┴──┴─────┴──╝
)"_cp437;

// Has the same row layout as the batting frame: titles on rows 2 and 13, headings on 4 and 15,
// games on 6 to 11 and 17 to 22. Draw relies on this, as it uses one set of row numbers for both
// views.
constexpr Frame kPitchersFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
├──────┬─┬────┬──┬──┬──────────────┬────┬──┬──┬──┬──┬──┬──┬───┬───┬────┬──┬────┤
│Date  │S│Opp │RF│RA│Pitcher       │IP  │H │R │ER│BB│SO│HR│#PT│#ST│ST% │BF│Avg │
├──────┼─┼────┼──┼──┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
├──────┴─┴────┴──┴──┴──────────────┴────┴──┴──┴──┴──┴──┴──┴───┴───┴────┴──┴────┤
│                                                                              │
├──────┬─┬────┬──┬──┬──────────────┬────┬──┬──┬──┬──┬──┬──┬───┬───┬────┬──┬────┤
│Date  │S│Opp │RF│RA│Pitcher       │IP  │H │R │ER│BB│SO│HR│#PT│#ST│ST% │BF│Avg │
├──────┼─┼────┼──┼──┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │ │    │  │  │              │    │  │  │  │  │  │  │   │   │    │  │    │
╚──────┴─┴────┴──┴──┴──────────────┴────┴──┴──┴──┴──┴──┴──┴───┴───┴────┴──┴────╝
)"_cp437;

// Must equal the number of blank rows per half in both frames. With 7, the last game of the upper
// half would land on row 2 + 4 + 6 = 12, which is the dividing line.
constexpr std::size_t kGamesInHalf = 6;

enum class LogView { Batting, Pitchers };

struct LogState {
  LogView View = LogView::Batting;
  Side LogFocus = Side::Fav;  // the half that scrolls
  // One window per side, so switching the focus or the view leaves both scroll positions as they
  // were.
  BySide<Window> Pages{Window(kGamesInHalf), Window(kGamesInHalf)};
};

// The figures come from the log's summary record and are not counted from the entries listed below
// it. The title starts in column 2 and the scroll hint in column 67, so beyond 65 characters the
// focused half would lose the end of its title.
std::string Title(const MatchUpLog& log) {
  const Record& record = log.Results;
  return Join(log.Team, "    Last", SignedNumber(record.Games), " Games (", NumberText(record.Wins),
              '-', NumberText(record.Losses), ")      $", SignedNumber(record.Money));
}

// Fills one row from column 9 on; Draw has already written the date in columns 2 to 7. The pitcher
// named here is the opponent's, the one this club batted against, while the batting cells are the
// club's own.
void DrawBatting(const RowPen& row, const ClubGame& game) {
  row.Text(9, SiteLabel(game.Site()).substr(0, 2))
      .Text(12, game.Opp().Team)
      .Text(27, game.OwnPrice().Label())
      .Figure(32, "##", game.RF())
      .Figure(35, "##", game.RA())
      .Text(38, game.Opp().Pitcher);
  DrawBattingCells(row, 53, game.Own());
  // The last column is two wide and takes just the first letter of the result.
  row.Text(78, ResultLabel(game.Result()).substr(0, 1));
}

// Names the club's own pitcher, unlike the batting view. Site and opponent are cut to 1 and 4
// characters because the pitching cells, from column 37 on, need the room.
void DrawPitching(const RowPen& row, const ClubGame& game) {
  row.Text(9, SiteLabel(game.Site()).substr(0, 1))
      .Text(11, game.Opp().Team.View().substr(0, 4))
      .Figure(16, "##", game.RF())
      .Figure(19, "##", game.RA())
      .Text(22, game.Own().Pitcher);
  DrawPitchingCells(row, 37, game.Own());
}

void Draw(Screen& screen, const BySide<MatchUpLog>& logs, const LogState& state) {
  const bool pitchers = state.View == LogView::Pitchers;
  (pitchers ? kPitchersFrame : kBattingFrame).Draw(screen);
  // Rows 4 and 15 hold the column headings in both frames. Recoloring comes after the frame is
  // drawn, since it works on what is already on the screen.
  screen.RecolorRows(kPrompt, {4, 15});
  // The prompt names the view that Enter leads to, not the one on display.
  screen.Write(kPrompt, {{1, 2, pitchers ? " (Enter) Team     " : " (Enter) Pitchers "},
                         {23, 2, "(TAB) To Scroll Other Team"},
                         {23, 69, "(ESC) Exit"}});
  for (const Side side : kSides) {
    // Title rows of the halves. Games start four rows below, after a rule, the headings and
    // another rule: slot 0 is row 6 or 17, slot 5 is row 11 or 22.
    const int top = side == Side::Fav ? 2 : 13;
    screen.Write({top, 2}, kNote, Title(logs[side]));
    if (side == state.LogFocus) screen.Write({top, 67}, kMuted, kScrollHint);
    state.Pages[side].ForEachVisible(
        logs[side].Entries, [&](int slot, std::size_t /*index*/, const ClubGame& game) {
          const RowPen row = screen.Row(top + 4 + slot).Text(2, ShortDateLabel(game.Game().Date));
          (pitchers ? DrawPitching : DrawBatting)(row, game);
        });
  }
}

}  // namespace

// The state is local, so each call starts with the batting view and the favourite's half in focus.
void TeamGameLog(Console& console, const BySide<MatchUpLog>& logs) {
  LogState state;
  console.DropWaitingKey();
  while (true) {
    Draw(console, logs, state);
    const Key key = console.PollKey();
    if (key == Key::Escape) return;
    if (key == Key::Tab) state.LogFocus = Other(state.LogFocus);
    // Tab has already moved the focus here, so this pass addresses the newly chosen half. The
    // length passed is that of the focused log, as the two may differ.
    state.Pages[state.LogFocus].Scroll(key, logs[state.LogFocus].Entries.size());
    if (key == Key::Enter) {
      state.View = state.View == LogView::Batting ? LogView::Pitchers : LogView::Batting;
      console.DropWaitingKey();
    }
  }
}

}  // namespace tarnwick
