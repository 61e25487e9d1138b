/*
 * Checks the data files that ScratchFolder provides, not the code that reads them, for properties
 * the programs and other tests can build on. Teams and games are read through the ordinary
 * readers, and BothSides shows each game once from either club's view. The backdrop test loads
 * screen images instead and compares whole grids of cells.
 */
#include <algorithm>
#include <map>
#include <set>

#include "shared/season/club_game.h"
#include "shared/widgets/context.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

TEST(ShippedFiles, TellALeaguesClubsApartByFourLetters) {
  const ScratchFolder folder;
  std::set<std::pair<LeagueCode, std::string>> short_names;
  for (const TeamRecord& team : folder.Data().ReadTeams()) {
    // The set swallows duplicates, so two clubs of one league with the same four letters would
    // bring the size below 28.
    short_names.emplace(team.League, team.Name.View().substr(0, 4));
  }
  EXPECT_EQ(short_names.size(), 28U);
}

void ExpectConsistentBoxScore(const TeamSide& batters, const TeamSide& fielders) {
  EXPECT_EQ(batters.BatR, batters.Runs);
  EXPECT_LE(batters.BatRBI, batters.Runs);
  EXPECT_LE(fielders.PitER, fielders.PitR);
  // The pitching figures may fall short of the batters' totals, so they are bounded by them and
  // not compared for equality.
  EXPECT_LE(fielders.PitR, batters.Runs);
  EXPECT_LE(fielders.PitH, batters.BatH);
  EXPECT_LE(fielders.PitST, fielders.PitPT);
  EXPECT_LE(fielders.PitBF, batters.BatAB + batters.BatBB);
}

TEST(ShippedFiles, HoldAFullSeasonWithThreeDaysToCome) {
  const ScratchFolder folder;
  const std::vector<GameRecord> season = SeasonFiles(folder.Data(), 1995).ReadGames();
  // 28 clubs with 144 games each, and two clubs to a game, make 2016.
  EXPECT_EQ(season.size(), 28U * 144 / 2);
  EXPECT_TRUE(std::ranges::is_sorted(season, {}, &GameRecord::Date));
  for (const GameRecord& game : season) {
    // Games from September 29 on must have no box score yet, though their line and starters are
    // already there.
    ASSERT_EQ(game.IsBoxScoreGame(), game.Date < MakeDate(9, 29));
    ASSERT_FALSE(game.Line.IsBlank() || game.Fav.Pitcher.IsBlank() || game.Dog.Pitcher.IsBlank());
    for (const ClubGame& side : BothSides(game)) ExpectConsistentBoxScore(side.Own(), side.Opp());
  }
}

TEST(ShippedFiles, GiveEveryStarterFourDaysOfRest) {
  const ScratchFolder folder;
  std::map<std::string, DateCode> rested_by;
  for (const GameRecord& game : SeasonFiles(folder.Data(), 1995).ReadGames()) {
    for (const ClubGame& side : BothSides(game)) {
      // Holds the first date on which the starter may pitch again. A new entry starts at 0, below
      // any date. After a start on 401 five steps lead to 406, leaving 402 to 405 as rest; this
      // relies on the games being in date order.
      DateCode& date = rested_by[std::string(side.Own().Pitcher)];
      ASSERT_LE(CodeOf(date), CodeOf(game.Date)) << side.Own().Pitcher.View();
      date = game.Date;
      for (int day = 0; day < 5; ++day) date = NextDay(date);
    }
  }
}

TEST(ShippedFiles, HaveBackdropWhereScreensWipeWithIt) {
  const ScratchFolder folder;
  const auto expect_backdrop = [&](const char* image, Rect area) {
    Screen screen;
    LoadScreenImage(screen, folder.Data(), image);
    // A copy, since the fill below changes the screen. If the area already holds the backdrop,
    // filling it again alters nothing.
    const CellGrid loaded = screen.Cells();
    screen.Fill(area, kMuted, ByteOf(u'░'));
    EXPECT_EQ(screen.Cells(), loaded) << image;
  };
  expect_backdrop("BASE1.SCR", {7, 24, 11, 46});
  expect_backdrop("BASE2.SCR", {14, 2, 23, 72});
}

}  // namespace
}  // namespace tarnwick
