/*
 * Checks the prediction that averages scores over eight kinds of like situation, together with the
 * setup screen that holds its windows and advantages. For each situation a club's runs scored are
 * averaged with the runs its opponent allowed; the mean over the situations, times the advantages,
 * is the predicted score. Some tests read the finished screen, others call SituationHandicapper
 * with their own games and settings. PastGames is given the date of the game, which keeps that day
 * and later ones out of the figures.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "predictor/figures/situation_handicapper.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

using Situations = ScreenTest;

// In all games Boston has 21 runs for and 19 against in five, Seattle 13 and 18 in three. So
// Boston scores (21/5 + 18/3) / 2 = 5.10. Its eight scores add up to 41.45, and 41.45 / 8 * 1.05
// is 5.44. Seattle's add up to 38.76.
TEST_F(Situations, AnalysisShowsEveryStep) {
  // The home factor of 1.05 goes to Boston alone, so Seattle stays at 38.76 / 8 = 4.84. The two
  // scores add up to 10.29 before rounding, 2.29 over the line of 8.0.
  const Shot shot = Predictor("Enter" + Date(406) + "Enter");
  EXPECT_EQ(shot.Rows(2, 4) + shot.Rows(8, 22), R"(
│Date : Apr-06       Favorite : Boston            Underdog : Seattle           │
│Site : HOME         Pitcher  : (R) Ames          Pitcher  : (L) Cole          │
│Surf : Natural      Line     : -130              OU-Line  : 8.0               │
│Last (  5) All Games            │ 5.10║║Last (  3) All Games            │ 4.07│
│Last (  2) HOME Games           │ 5.50║║Last (  2) Away Games           │ 5.50│
│Last (  3) (NAT) Surface Games  │ 4.50║║Last (  1) (NAT) Surface Games  │ 6.33│
│Last (  4) (OUTDOOR) Games      │ 4.50║║Last (  2) (OUTDOOR) Games      │ 4.88│
│Last (  5) VS West Div Games    │ 5.10║║Last (  3) VS East Div Games    │ 4.07│
│Last (  3) VS LH Pitcher Games  │ 5.75║║Last (  2) VS RH Pitcher Games  │ 4.92│
│Last (  3) VS Seattle           │ 6.00║║Last (  3) VS Boston            │ 4.33│
│Last (  3) Ames Games           │ 5.00║║Last (  3) Cole Games           │ 4.67│
├────────────────────────────────┼─────╣╠────────────────────────────────┼─────┤
│Predicted FINAL SCORE...........│ 5.44║║Predicted FINAL SCORE...........│ 4.84│
├────────────────────────────────┴─────╩╩────────────────────────────────┴─────┤
│Predicted WINNER........ Boston                                               │
│Margin of Victory....... 0.60 Runs                                            │
│Predicted OU Result..... Over                                                 │
│Predicted OU Margin..... 2.29 Runs                                            │)");
  // Opening day was played on turf in the open air, so the labels must follow the chosen game.
  const Shot on_turf = Predictor("Enter" + Date(401) + "Enter");
  EXPECT_EQ(on_turf.Text(10, 13, 5) + on_turf.Text(11, 13, 9), "(ART)(OUTDOOR)");
}

TEST_F(Situations, NothingOfTheDayOrLaterFeedsItsPrediction) {
  // The game has a result in the season, but with nothing before it both clubs are predicted at 0.
  // That is level between them and 8.50 under the line.
  EXPECT_EQ(Predictor("Enter" + Date(401) + "Enter").Rows(19, 22), R"(
│Predicted WINNER........ Equal                                                │
│Margin of Victory....... 0.00 Runs                                            │
│Predicted OU Result..... Under                                                │
│Predicted OU Margin..... 8.50 Runs                                            │)");
}

TEST_F(Situations, NoScreenHeedsAnUnplayedGameOrTheDayItself) {
  std::vector<GameRecord> games = SmallSeason();
  const Game today =
      Game(406, "Boston", "Seattle").Lines("-130", "8.0").Starters("R Ames", "L Cole");
  games.back() = today;
  // The same game is now an unplayed one in the past, which must not use up a place in any window.
  games.back().Date = DateCode{405};  // rained out
  // Numbered fills the fields with distinct values, so a leak from the day itself or from the day
  // after would show up on the screen.
  games.push_back(Game(today).Numbered());
  games.push_back(Game(407, "Seattle", "Boston").Numbered());
  const std::string date = Date(406);
  // The keys open the analysis, the picks, the power forecast and board, then the team and starter
  // match-ups, each first without and then with its log.
  for (const std::string& keys : {
           "Enter" + date + "Enter",
           "Down Enter Enter" + date,
           "Down*2 Enter Enter" + date + "Enter Enter",
           "Down*2 Enter Down Enter" + date + "=5 Enter",
           "Down*3 Enter Enter" + date + "=5 Enter",
           "Down*3 Enter Enter" + date + "=5 Enter Enter",
           "Down*3 Enter Down Enter" + date + "=5 Enter",
           "Down*3 Enter Down Enter" + date + "=5 Enter Enter",
       }) {
    // The plain season is put back on each pass, because the previous pass left the extended one
    // stored.
    SetGames(SmallSeason());
    const std::string on_the_morning = Predictor(keys).Rows(1, 23);
    SetGames(games);
    EXPECT_EQ(Predictor(keys).Rows(1, 23), on_the_morning) << keys;
  }
}

TEST(SituationHandicapper, GivesEachSituationItsOwnLikenessAndWindow) {
  const GameRecord game = Game(401, "Boston", "Texas").Starters("R Ames", "L Dunn").Score(2, 1);
  std::array<GameRecord, kSituations> unlike;  // the k-th differs in the k-th situation alone
  unlike.fill(game);
  unlike[1].FavSite = SiteCode::Away;
  unlike[2].Surface = SurfaceCode::Artificial;
  unlike[3].Stadium = StadiumCode::Dome;
  unlike[4].Dog.Division = DivisionCode::AlCent;
  unlike[5].Dog.Arm = 'R';
  unlike[6].Dog.Team = Name("Seattle");
  unlike[7].Fav.Pitcher = Name("Byrd");
  std::vector<GameRecord> season;
  // Copy k goes in k times, so the season has 0 + 1 + ... + 7 = 28 games and situation k must miss
  // exactly k of them. The counts 28 down to 21 then show that no situation borrows another's
  // test.
  for (std::size_t k = 0; k < kSituations; ++k) season.insert(season.end(), k, unlike[k]);

  const auto games_used = [&](const ConfigRecord& settings) {
    const auto forecast = SituationHandicapper(game, PastGames(season, DateCode{402}), settings);
    std::array<Count, kSituations> counts{};
    std::ranges::transform(forecast.Fav.Tallies, counts.begin(), &SituationTally::Games);
    return counts;
  };
  EXPECT_THAT(games_used({.GameCounts{99, 99, 99, 99, 99, 99, 99, 99}}),
              ElementsAre(28, 27, 26, 25, 24, 23, 22, 21));
  // Now there are more like games than each window allows, so the windows decide. Eight different
  // sizes would reveal two that were exchanged.
  EXPECT_THAT(games_used({.GameCounts{1, 2, 3, 4, 5, 6, 7, 8}}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(SituationHandicapper, UsesTheLatestGamesOfSituationsThatBothClubsHave) {
  const std::vector<GameRecord> season = SmallSeason();
  // The favorite plays away, so the home factor below falls to Texas.
  const GameRecord game = Game(406, "Boston", "Texas").Away().InDome();
  // Only Boston has played on turf, and the other situations are switched off.
  const ConfigRecord settings{
      .GameCounts{2, 0, 9, -1}, .FavAdvantage = 2, .DogAdvantage = 3, .HomeAdvantage = 1.5};
  const auto [boston, texas] = SituationHandicapper(game, PastGames(season, game.Date), settings);
  // Boston's turf games are tallied, but the situation is left out of both scores because Texas
  // has none.
  EXPECT_EQ(boston.Tallies[2].Games, 2);
  // The last two games give Boston 6 + 2 = 8 runs and Texas 1 + 2 = 3 allowed, so the mean is 2.75
  // and the factor 2 makes 5.5. Texas has 6 scored and 10 allowed by Boston: 4 * 3 * 1.5 = 18.
  EXPECT_EQ(boston.PredictedScore, (8 / 2.0F + 3 / 2.0F) / 2 * 2);
  EXPECT_EQ(texas.PredictedScore, (6 / 2.0F + 10 / 2.0F) / 2 * 3 * 1.5F);
}

TEST_F(Situations, SetupStoresOnlyWhatWasTyped) {
  folder_.Data().UpdateConfig([](ConfigRecord& config) {
    // Both values differ from what can be read back from the screen, such as 1.025 shown as 1.02.
    // Saving the displayed text would therefore change them.
    config.GameCounts[2] = 12345;
    config.FavAdvantage = 1.025F;
  });
  const std::string setup = "Down*4 Enter ";
  EXPECT_EQ(Predictor(setup).Rows(6, 6), R"(
│ # All Games...............│40  │Favorite Advantage.....│1.02                 │)");
  // The typed 2.5 is stored as 2 and the text without digits as 0. PgDn goes to the last field and
  // Up to the underdog's advantage, and Escape still saves what was typed.
  Predictor(setup + "=2.5 Enter =-_ PgDn Up =.95 Escape");
  const ConfigRecord config = folder_.Data().ReadConfig();
  EXPECT_EQ(config.Year, 1995);
  EXPECT_THAT(config.GameCounts, ElementsAre(2, 0, 12345, 20, 20, 20, 10, 10, 0));
  EXPECT_EQ(config.FavAdvantage, 1.025F);
  EXPECT_EQ(config.DogAdvantage, 0.95F);
  EXPECT_EQ(config.HomeAdvantage, 1.05F);

  // Seven Downs reach the eighth count, Enter moves on to the favorite's advantage and PgDn to the
  // home advantage. What the first visit stored must survive.
  Predictor(setup + "Down*7 =17 Enter =1.11 PgDn =1.25 Enter");
  const ConfigRecord second = folder_.Data().ReadConfig();
  EXPECT_THAT(second.GameCounts, ElementsAre(2, 0, 12345, 20, 20, 20, 10, 17, 0));
  EXPECT_THAT((std::array{second.FavAdvantage, second.DogAdvantage, second.HomeAdvantage}),
              ElementsAre(1.11F, 0.95F, 1.25F));
}

TEST_F(Situations, SettingsThatAreNoNumberGiveAnEvenGame) {
  // A comparison with NaN is false, so neither club can come out ahead and the score field stays
  // blank.
  folder_.Data().UpdateConfig([](ConfigRecord& config) { config.FavAdvantage = std::nanf(""); });
  const Shot shot = Predictor("Enter" + Date(406) + "Enter");
  EXPECT_EQ(shot.Text(17, 35, 5), "     ");
  EXPECT_EQ(shot.Text(19, 27, 5), "Equal");
}

}  // namespace
}  // namespace tarnwick
