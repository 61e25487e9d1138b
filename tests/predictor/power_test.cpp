/*
 * Checks the power ratings, on screen and straight from the model. A club's predicted count is the
 * mean of its own recent average and what the opponent has allowed; scaled by league runs over the
 * league's count it becomes a term, and the terms are averaged into the rating. Forecast opens the
 * worked steps for one game and Board the day's ranked picks. The model test builds PastGames and
 * LeagueGroups first, because PowerModel draws on both.
 */
#include "predictor/figures/power_model.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

class Power : public ScreenTest {
 protected:
  Shot Forecast(int date, const std::string& games) const {
    return Predictor("Down*2 Enter Enter" + Date(date) + "Enter " + games + " Enter");
  }
  Shot Board(const std::string& keys) const {
    return Predictor("Down*2 Enter Down Enter" + Date(406) + keys);
  }
};

// Boston's last two box scores are 6-8 and 1-4, Seattle's 8-6 and 2-7. The league has 36 runs on
// 276 at-bats, so Boston's first term is (33.5 + 36.5) / 2 * 36 / 276 = 4.57. Its last comes from
// Seattle's strike-outs: 4.5 * 36 / 44 = 3.68.
TEST_F(Power, ForecastShowsEveryStep) {
  // Boston's rating is the mean of its six terms: 27.65 / 6 = 4.61.
  const Shot shot = Forecast(406, "=2");
  EXPECT_EQ(shot.Rows(4, 10) + shot.Rows(14, 15) + shot.Rows(21, 22), R"(
│Boston        │ 2   │33.50 │ 3.50 │ 7.50 │ 2.50 │ 3.00 │ 6.50 │ ╠═════╬═════╣ │
│Opponents     │     │36.00 │ 6.00 │10.00 │ 5.00 │ 3.00 │ 4.00 │ ║AB's ║0.130║ │
╠══════════════╬═════╬══════╬══════╬══════╬══════╬══════╬══════╣ ║Runs ║1.000║ │
│Seattle       │ 2   │35.00 │ 5.00 │ 9.00 │ 4.00 │ 3.00 │ 5.00 │ ║Hits ║0.529║ │
│Opponents     │     │36.50 │ 6.50 │10.50 │ 5.50 │ 3.00 │ 3.50 │ ║RBI's║1.286║ │
├──────────────┴─────┴──────┴──────┴──────┴──────┴──────┴──────┘ ║BB's ║1.500║ │
│Predicted Game STATS                                            ║SO's ║0.818║ │
│Boston        │     │35.00 │ 5.00 │ 9.00 │ 4.00 │ 3.00 │ 5.00 │               │
│Seattle       │     │35.50 │ 5.50 │ 9.50 │ 4.50 │ 3.00 │ 4.50 │               │
│Boston        │     │ 4.57 │ 5.00 │ 4.76 │ 5.14 │ 4.50 │ 3.68 │ 4.61       │  │
│Seattle       │     │ 4.63 │ 5.50 │ 5.03 │ 5.79 │ 4.50 │ 4.09 │ 4.92       │  │)");
  // The higher figure of each pair is marked. Walks are level at 4.50, so neither is.
  EXPECT_EQ(shot.Highlighted(), "4.63 5.50 5.03 5.79 4.09 4.92");
}

TEST_F(Power, ForecastOfOpeningDayHasNoLeagueValues) {
  // No game precedes April 1, so averages and league factors stay blank and the terms are 0.00
  // instead of a division by zero.
  const Shot shot = Forecast(401, "");
  EXPECT_EQ(shot.Rows(7, 7) + shot.Rows(21, 21), R"(
│Seattle       │ 0   │      │      │      │      │      │      │ ║Hits ║     ║ │
│Boston        │     │ 0.00 │ 0.00 │ 0.00 │ 0.00 │ 0.00 │ 0.00 │ 0.00       │  │)");
}

TEST_F(Power, BoardMarksAPickThatLeadsInAllSixTerms) {
  const Shot level_in_walks = Board("=2 Enter");
  EXPECT_EQ(level_in_walks.Rows(8, 8), R"(
│ 1      Seattle          4.92   Boston           4.61    120     9.53    0.31 │)");
  EXPECT_EQ(level_in_walks.ColorsAt(8, 10), kText.On(Color::Red));
  EXPECT_EQ(Board("=2 Enter Tab F3").ColorsAt(2, 2), kNote.On(Color::Red));
  EXPECT_EQ(Board("Escape").Text(8, 2, 20), std::string(20, ' '));  // no games, no pick

  std::vector<GameRecord> games = SmallSeason();
  // One more walk for Seattle breaks the tie, so it now leads in all six terms and earns the two
  // stars.
  ++games[4].Dog.BatBB;
  // The other league, which has no totals yet, plays the day's first game.
  games.insert(games.begin() + 5, Game(406, "Atlanta", "X"));
  SetGames(games);
  EXPECT_EQ(Board("=2 Enter F2").Text(8, 2, 15), " 1  **  Seattle");
  EXPECT_THAT(folder_.Read("P-PICKS.TXT"), HasSubstr("\n 1   **  Seattle"));
}

TEST(PowerModel, TestsACountFromTheFavoritesSideOnlyAndTakesItsLeague) {
  // The clubs belong to different leagues, and the game is booked under the favorite's. Its 1 + 3
  // runs therefore make 4 for Boston's league and leave Atlanta's at 0.
  std::vector<GameRecord> season{Game(401, "Boston", "Atlanta").BoxScore(1, 3)};  // RBI 0 and 2
  const DateCode date{402};
  const PastGames past(season, date);
  const LeagueGroups leagues(season, date);
  const GameRecord boston_favored = Game(402, "Boston", "Atlanta");
  const GameRecord atlanta_favored = Game(402, "Atlanta", "Boston");
  const LeagueTotals& american = leagues.Of(boston_favored);
  EXPECT_EQ(american.Runs, 4);
  EXPECT_EQ(leagues.Of(atlanta_favored).Runs, 0);
  EXPECT_EQ(leagues.Of(Game(402, "Boston", "Texas")).Runs, 4);
  const std::vector<GameRecord> numbered{Game(401, "Boston", "Texas").Numbered()};
  EXPECT_EQ(LeagueGroups(numbered, date).Of(boston_favored).Runs, 10 + 40);

  const PowerForecast as_underdog = PowerModel(boston_favored, past, american, 5).Dog;
  // Atlanta batted in 2 runs, yet its fourth figure is 0: the count is tested on the favorite,
  // Boston, which has none, and is then dropped for both. The rating is divided by 5 accordingly.
  // With Atlanta as favorite, below, the 2 is kept.
  EXPECT_THAT(as_underdog.PredictedStat, ElementsAre(33, 3, 7, 0, 3, 7));
  // Five terms, each a count times 4 runs over the league's count.
  EXPECT_FLOAT_EQ(as_underdog.PowerRating,
                  (33 / 64.F + 3 / 4.F + 7 / 12.F + 3 / 6.F + 9 / 16.F) * 4 / 5);
  EXPECT_EQ(PowerModel(atlanta_favored, past, american, 5).Fav.PredictedStat[3], 2);
}

}  // namespace
}  // namespace tarnwick
