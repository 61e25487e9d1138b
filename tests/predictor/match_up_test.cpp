/*
 * Checks the match-up screens for teams and for starters, and the logs behind them, by comparing
 * rows of the screen. Teams and Starters pick the screen and the day; the keys that follow set the
 * number of recent games, open a log or scroll. The first tests run on the season the fixture
 * supplies, the later ones replace it through SetGames before any screen is opened.
 */
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

class MatchUp : public ScreenTest {
 protected:
  Shot Teams(const std::string& keys, int date = 406) const {
    return Predictor("Down*3 Enter Enter" + Date(date) + keys);
  }
  Shot Starters(const std::string& keys) const {
    return Predictor("Down*3 Enter Down Enter" + Date(406) + keys);
  }
};

// Boston's last three box scores are 6-8 without a line, 1-4 at pick'em and 7-2 against -200.
TEST_F(MatchUp, OfTeamsSumsRecentBoxScores) {
  // Boston's $75 is 0 without a line, -105 for the loss at pick'em and 180 for beating a -200
  // favorite. F1 leaves the runs alone and turns at-bats, hits and average to the opponents'. With
  // Escape no game is taken, and dashes replace averages that would divide by zero.
  EXPECT_EQ(
      Teams("=3 Enter").Rows(6, 7) + Teams("=3 Enter F1").Rows(7, 7) + Teams("Escape").Rows(6, 6),
      R"(
│BOSTON        │-130│Ames          │  1│  2│$   75│ 4.67│ 4.67│34.67│ 8.67│.250│
│Seattle       │8.0 │Cole          │  1│  2│$ -300│ 4.33│ 6.00│34.33│ 8.33│.243│
│Seattle       │8.0 │Cole          │  1│  2│$ -300│ 4.33│ 6.00│36.00│10.00│.278│
│BOSTON        │-130│Ames          │  0│  0│$    0│--.--│--.--│--.--│--.--│.000│)");
}

TEST_F(MatchUp, TeamLogTakesAsManyGamesButNeedsNoBoxScore) {
  // The 2-2 game of Apr-04 has no box score, yet it takes one of the three places here, while the
  // sums passed over it. A tie is neither win nor loss and moves no money, which leaves 0-2 and
  // $-105.
  const Shot batting = Teams("=3 Enter Enter");
  EXPECT_EQ(batting.Rows(2, 2) + batting.Rows(6, 9) + batting.Rows(13, 13), R"(
│Boston            Last 3 Games (0-2)      $-105                  (↑↓)To Scroll│
│Apr-05│HO│Seattle       │    │ 6│ 8│Cole          │36│ 6│10│ 5 │ 3│ 4│.278 │L │
│Apr-04│Aw│Texas         │ 100│ 2│ 2│Dunn          │ 0│ 0│ 0│ 0 │ 0│ 0│.000 │  │
│Apr-03│Aw│Texas         │Pick│ 1│ 4│Dunn          │31│ 1│ 5│ 0 │ 3│ 9│.161 │L │
│      │  │              │    │  │  │              │  │  │  │   │  │  │     │  │
│Seattle           Last 3 Games (1-2)      $-300                               │)");
  EXPECT_EQ(Teams("=3 Enter Enter Enter").Rows(17, 17), R"(
│Apr-05│A│Bost│ 8│ 6│Cole          │ 6.2│ 8│ 6│ 5│ 2│ 5│ 1│126│106│.841│31│.258│)");
  EXPECT_THAT(Teams("Enter Enter", 501).Row(13), HasSubstr("Last 0 Games (0-0)"));
}

// Ames has started 6-8, 1-4 and 5-3.
TEST_F(MatchUp, OfStartersSumsTheirOwnStartsAndLogsThemAll) {
  EXPECT_EQ(Starters("=2 Enter").Rows(6, 6), R"(
│Ames          │-130│ 0│ 2│$ -105│ 3.50│ 6.00│ 2 │ 6.20│ 8.00│ 5.00│ 2.00│ 5.00│)");
  // The window of 2 binds the sums but not the log, which adds the 5-3 win at -150: -105 + 100 =
  // -5.
  const Shot log = Starters("=2 Enter Enter");
  EXPECT_EQ(log.Rows(2, 2) + log.Rows(8, 8) + log.Rows(23, 23), R"(
│Team: Boston           Pitcher: Ames            Wins: 1  Losses:  2  $   -5   │
│Apr-01│HO│Seattl│ 5│ 3│-150│ 6.2│ 5│ 3│ 2│ 2│ 5│ 1│123│103│.837│28│.179│ Win  │
╚(TAB) Cole          ───────────────────────────────────────────────(ESC) Exit─╝)");
}

TEST_F(MatchUp, OfStartersTakesEachNumberFromItsOwnFieldAndSide) {
  // Byrd starts for the underdog in 401 but for the favorite in 406, and Dunn the reverse, so the
  // side must be found anew in each past game. Taking the wrong side would shift a figure by 30,
  // as 47 against 17. Game 402 has the same clubs with other starters and must not count.
  SetGames({Game(401, "Texas", "Boston").Starters("R Dunn", "L Byrd").Numbered(),
            Game(402, "Texas", "Boston").Starters("R Cole", "L Ames").BoxScore(2, 1),
            Game(406, "Boston", "Texas").Starters("L Byrd", "R Dunn")});
  EXPECT_EQ(Starters("=1 Enter").Rows(6, 7), R"(
│Byrd          │    │ 1│ 0│$    0│40.00│10.00│ 1 │ 5.10│47.00│49.00│50.00│51.00│
│Dunn          │    │ 0│ 1│$    0│10.00│40.00│ 1 │ 6.20│17.00│19.00│20.00│21.00│)");
}

TEST_F(MatchUp, LogsAreCappedAndScroll) {
  std::vector<GameRecord> games(60, Game(401, "Boston", "Texas").BoxScore(2, 1));
  games.push_back(Game(402, "Seattle", "Texas").BoxScore(2, 1));
  games.push_back(Game(406, "Boston", "Seattle"));
  SetGames(games);
  // The typed 25 is cut to 20 games, and the starters' log below stops at 50 of the 60.
  EXPECT_EQ(Teams("=25 Enter").Text(6, 22, 18), "**************│ 20");
  EXPECT_EQ(Teams("=25 Enter Enter Tab Down").Text(17, 2, 6), "Apr-02");
  EXPECT_EQ(Starters("Enter Enter").Text(2, 50, 7), "Wins:50");
  // The two starters share one page, so Seattle's only start is now above it.
  EXPECT_EQ(Starters("Enter Enter Down Tab").Text(6, 2, 6), "      ");
  EXPECT_EQ(Starters("Enter Enter Down Tab Up").Text(6, 2, 6), "Apr-02");
}

TEST_F(MatchUp, HighlightKeepsItsSlotWhileTheGamesScroll) {
  std::vector<GameRecord> games;
  for (int n = 1; n <= 8; ++n) games.push_back(Game(406, NumberText(n), ""));
  SetGames(games);
  // Six games fit at once, so Left wraps from the first to the sixth. Right selects game 2, and
  // three Downs can scroll by no more than the two games left over, which gives 4. Opening a log
  // and leaving it keeps both slot and scroll.
  for (const auto& [keys, game] : std::initializer_list<std::pair<std::string, const char*>>{
           {"Left", "6"}, {"Left Right", "1"}, {"Right Down*3", "4"}, {"PgDn Enter Escape", "3"}}) {
    EXPECT_EQ(Teams("Enter " + keys).Highlighted(), game) << keys;
  }
  EXPECT_EQ(Teams("Enter Right Down*2 Enter").Text(2, 2, 2), "4 ");  // whose log it is
  games.resize(3);
  SetGames(games);
  EXPECT_EQ(Teams("Enter Left").Highlighted(), "1");
  EXPECT_EQ(Teams("Enter Right*3").Highlighted(), "1");
}

}  // namespace
}  // namespace tarnwick
