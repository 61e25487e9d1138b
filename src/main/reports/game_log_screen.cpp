/*
 * Draws a club's game log as entries of two rows, the club's side above its opponent's, in a
 * batting or a pitching layout. One flag, shows_pitching_, picks the frame, the key hint and the
 * function that draws a game, so these stay in step. Draw lets window_ call back for each visible
 * game. Obey only changes the flag and the scroll position, and the next Draw shows the effect.
 */
#include "main/reports/game_log_screen.h"

#include <cstddef>
#include <string_view>

#include "main/figures/over_under.h"
#include "main/reports/team_totals.h"
#include "shared/screen/boxes.h"
#include "shared/season/labels.h"
#include "shared/widgets/box_score_cells.h"

namespace tarnwick {
namespace {

// Six slots of two rows. Counted from 1, the first slot is rows 6 and 7, and a rule follows each
// slot. The column numbers in the batting functions are read off this drawing, such as 14 for Team
// and 57 for AB.
constexpr Frame kBattingFrame = R"(
╔──────────────┬────────────────┬───────────┬──────────────────────┬───────────╗
│              │                │           │                      │           │
├──────┬────┬──┴───────────┬──┬─┴──┬──┬─┬───┴──────────╦──┬──┬──┬──┴┬──┬──┬────┤
│Date  │Site│Team          │RF│Line│RS│A│Pitcher       ║AB│R │H │RBI│BB│SO│Avg │
├──────┼────┼──────────────┼──┼────┼──┼─┼──────────────╬──┼──┼──┼───┼──┼──┼────┤
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
├──────┼────┼──────────────┼──┼────┼──┼─┼──────────────╬──┼──┼──┼───┼──┼──┼────┤
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
├──────┼────┼──────────────┼──┼────┼──┼─┼──────────────╬──┼──┼──┼───┼──┼──┼────┤
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
├──────┼────┼──────────────┼──┼────┼──┼─┼──────────────╬──┼──┼──┼───┼──┼──┼────┤
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
├──────┼────┼──────────────┼──┼────┼──┼─┼──────────────╬──┼──┼──┼───┼──┼──┼────┤
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
├──────┼────┼──────────────┼──┼────┼──┼─┼──────────────╬──┼──┼──┼───┼──┼──┼────┤
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
│      │    │              │  │    │  │ │              ║  │  │  │   │  │  │    │
└──────┴────┴──────────────┴──┴────┴──┴─┴──────────────╩──┴──┴──┴───┴──┴──┴────┘
)"_cp437;

// The rows are laid out as in kBattingFrame, so Draw can place games alike in both. Team is only
// four columns wide here and ST two, which is why the pitching functions cut their texts.
constexpr Frame kPitchingFrame = R"(
╔──────────────┬────────────────┬───────────┬──────────────────────┬───────────╗
│              │                │           │                      │           │
├──────┬──┬────┼──┬─┬───────────┴──┬────┬──┬┴─┬──┬──┬──┬──┬───┬───┬┴───┬──┬────┤
│Date  │ST│Team│RF│A│Pitcher       │IP  │H │R │ER│BB│SO│HR│#PT│#ST│ST% │BF│Avg │
├──────┼──┼────┼──┼─┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
├──────┼──┼────┼──┼─┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
├──────┼──┼────┼──┼─┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
├──────┼──┼────┼──┼─┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
├──────┼──┼────┼──┼─┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
├──────┼──┼────┼──┼─┼──────────────┼────┼──┼──┼──┼──┼──┼──┼───┼───┼────┼──┼────┤
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
│      │  │    │  │ │              │    │  │  │  │  │  │  │   │   │    │  │    │
└──────┴──┴────┴──┴─┴──────────────┴────┴──┴──┴──┴──┴──┴──┴───┴───┴────┴──┴────┘
)"_cp437;

std::string_view ResultMark(const ClubGame& game) {
  // The RS column is two wide, so it takes the first letter of the result label, or NP for a game
  // not played.
  return game.Game().IsPlayedGame() ? ResultLabel(game.Result()).substr(0, 1) : "NP";
}

std::string_view OUMark(const GameRecord& game) {
  switch (OUResultOf(game)) {
    case OUResult::Under: return "U";
    case OUResult::Over: return "O";
    case OUResult::Push: return "P";
    // None leaves the switch for the dash below. With each value named and no default, a compiler
    // can warn when a new OUResult is not handled.
    case OUResult::None: break;
  }
  return "-";
}

void DrawBattingLine(const RowPen& row, const TeamSide& side, bool won) {
  // Only the runs take the winner's colour; the next statement starts again from row.
  row.Text(14, side.Team).In(won ? kNote : kText).Figure(29, "##", side.Runs);
  // Arm is a single character with no terminator, so it is passed as a view of length 1.
  row.Text(40, {&side.Arm, 1}).Text(42, side.Pitcher);
  DrawBattingCells(row, 57, side);
}

void DrawBatting(const RowPen& own, const RowPen& opp, const ClubGame& game) {
  const GameRecord& record = game.Game();
  DrawBattingLine(own, game.Own(), game.Result() == Outcome::Win);
  own.Text(2, ShortDateLabel(record.Date))
      .Text(9, SiteLabel(game.Site()))
      .Text(32, game.OwnPrice().Label())
      .Text(37, ResultMark(game));
  // The result is the club's own, so its Loss marks the opponent as the winner. An outcome that is
  // neither Win nor Loss leaves both rows in kText.
  DrawBattingLine(opp, game.Opp(), game.Result() == Outcome::Loss);
  // Apart from the opponent's own figures, the lower row tells about the game: the surface stands
  // under the site, the posted total under the club's line, and the over/under mark under the
  // result.
  opp.Text(9, ShortSurfaceLabel(record.Surface)).Text(32, record.OU).Text(37, OUMark(record));
}

void DrawPitchingLine(const RowPen& row, const TeamSide& side) {
  // Cut to the width of the Team column; substr from 0 also accepts a shorter name.
  row.Text(12, side.Team.View().substr(0, 4))
      .Figure(17, "##", side.Runs)
      .Text(20, {&side.Arm, 1})
      .Text(22, side.Pitcher);
  DrawPitchingCells(row, 37, side);
}

void DrawPitching(const RowPen& own, const RowPen& opp, const ClubGame& game) {
  const GameRecord& record = game.Game();
  own.Text(2, ShortDateLabel(record.Date)).Text(9, SiteLabel(game.Site()).substr(0, 2));
  DrawPitchingLine(own, game.Own());
  // This layout has no Line column, so the line goes under the date. It is still the club's own
  // price, though it stands on the opponent's row.
  opp.Text(2, game.OwnPrice().Label()).Text(9, ShortSurfaceLabel(record.Surface).substr(0, 2));
  DrawPitchingLine(opp, game.Opp());
}

}  // namespace

void GameLogScreen::Draw(Screen& screen) const {
  (shows_pitching_ ? kPitchingFrame : kBattingFrame).Draw(screen);
  screen.RecolorRows(kPrompt, {4});
  DrawTeamViewHeading(screen, team_, kPrompt);
  // The hint names the layout that Tab leads to, not the one on the screen.
  screen.Write(kPrompt, {{1, 2, shows_pitching_ ? "(TAB) Team" : "(TAB) Pitcher"},
                         {1, 67, kScrollHint},
                         {23, 70, "(ESC) Exit"}});
  // Both functions must keep the same signature, or this choice no longer yields a single function
  // pointer.
  const auto draw_game = shows_pitching_ ? DrawPitching : DrawBatting;
  window_.ForEachVisible(*log_, [&](int slot, std::size_t /*index*/, const ClubGame& game) {
    // Slot 0 takes rows 6 and 7; slot 5, the last in the frame, takes rows 21 and 22.
    draw_game(screen.Row(6 + 3 * slot), screen.Row(7 + 3 * slot), game);
  });
}

void GameLogScreen::Obey(Key key) {
  if (key == Key::Tab) shows_pitching_ = !shows_pitching_;
  // The window is handed the log in Draw and its size here, so both calls must speak of the same
  // log.
  window_.Scroll(key, log_->size());
}

}  // namespace tarnwick
