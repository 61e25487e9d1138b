// Unless a test sets its own games, the figures are those of SmallSeason().
#include "shared/season/money.h"
#include "shared/season/record_bytes.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

class Reports : public ScreenTest {
 protected:
  // Items count from 1, so the first one gives Down*0, which has to press nothing.
  Shot Trends(int item, const std::string& keys = "") const {
    return Main("Down*5 Enter Down*" + NumberText(item - 1) + " Enter " + keys);
  }
  Shot FavDog(const std::string& keys) const { return Trends(1, keys); }
  Shot TeamReport(const std::string& keys) const { return Trends(5, keys); }
  Shot Leaders(int item, const std::string& keys) const {
    return Main("Down*6 Enter Down*" + NumberText(item - 1) + " Enter " + keys);
  }

  // The first letters of the four clubs that rank highest.
  static std::string Ranking(const Shot& shot) {
    // A ruled line separates the clubs, hence the steps of two rows. Past the end of a short list
    // a blank is read, as in "ST  ".
    return shot.Text(4, 5, 1) + shot.Text(6, 5, 1) + shot.Text(8, 5, 1) + shot.Text(10, 5, 1);
  }

  // Four clubs with different first letters let Ranking name an order in four characters. They
  // stay in the order of the full list, and Atlanta has no games in SmallSeason(), which tests the
  // empty row.
  void ListFourClubs() const {
    std::vector<TeamRecord> teams = folder_.Data().ReadTeams();
    teams = {teams[14], teams[1], teams[11], teams[12]};  // Atlanta, Boston, Seattle, Texas
    folder_.Write("QZTEAM.LST", EncodeRecords(teams));
  }
};

// Boston's $175 is 100 for the win as favorite plus 180 as underdog, less 105 for the lost
// pick'em. The tie and the loss without a line add nothing.
TEST_F(Reports, TeamReportRanksByTheHighlightedColumn) {
  ListFourClubs();
  EXPECT_EQ(TeamReport("").Rows(4, 12, 2), R"(
│ 1│Boston        │  5    │  2 │  2   │.500  │$   175│ 4.20 │ 3.80 │ AL-East   │
│ 2│Seattle       │  3    │  1 │  2   │.333  │$  -300│ 4.33 │ 6.00 │ AL-West   │
│ 3│Texas         │  2    │  1 │  0   │*100% │$   100│ 3.00 │ 1.50 │ AL-West   │
│ 4│Atlanta       │  0    │  0 │  0   │.000  │$     0│--.-- │--.-- │           │
│  │              │       │    │      │      │       │      │      │           │)");
  // The ranking starts on the wins, so Right*2 leads to the percentage and Right*3 to the money.
  // Left wraps round to the last average.
  EXPECT_EQ(Ranking(TeamReport("Right*2")), "TBSA");
  EXPECT_EQ(Ranking(TeamReport("Right*3")), "BTAS");
  EXPECT_EQ(Ranking(TeamReport("Left")), "SBTA");
  EXPECT_EQ(TeamReport("Left").Highlighted(), "Avg RA");
  // Tab goes from all clubs through the six divisions. The third is AL-West with Seattle and
  // Texas, and the seventh Tab is back at all clubs.
  EXPECT_EQ(Ranking(TeamReport("Tab*3")), "ST  ");
  EXPECT_EQ(TeamReport("Tab*7").Cells, TeamReport("").Cells);
}

TEST_F(Reports, TeamReportRanksPctByWinsOverGames) {
  ListFourClubs();
  // Boston has a win and a tie, so its cell shows 1 of 1 decided games, but it ranks with 1 of 2.
  // Seattle has 1 of 2 as well and follows in list order.
  SetGames({Game(401, "Boston", "X").Score(2, 1), Game(402, "Boston", "X").Score(1, 1),
            Game(403, "Texas", "X").Score(2, 1), Game(404, "Texas", "X").Score(2, 1),
            Game(405, "Texas", "Seattle").Score(1, 2), Game(406, "Seattle", "X").Score(1, 2)});
  EXPECT_EQ(Ranking(TeamReport("Right*2")), "TBSA");  // 2 of 3 before Boston's "*100%"
}

TEST_F(Reports, RankedTablesScrollAndStartAtTheTopOnANewRanking) {
  // The full list has 28 clubs, and Down at its end must not scroll past the last.
  EXPECT_EQ(TeamReport("PgDn Down").Text(22, 2, 2), "28");
  EXPECT_EQ(TeamReport("PgDn Right").Text(4, 2, 2), " 1");
}

// Seattle's three box scores have 13 runs for and 18 against.
TEST_F(Reports, LeadersShowOwnOrOpponentsFiguresPerBoxScore) {
  ListFourClubs();
  // Items 1 and 3 give a club's own batting and pitching, items 2 and 4 those of its opponents.
  // For Seattle 13 / 3 = 4.33 and 18 / 3 = 6.00 therefore change places in 2 and 4.
  EXPECT_EQ(Leaders(1, "").Rows(4, 6, 2) + Leaders(2, "").Rows(4, 4) + Leaders(2, "").Rows(8, 8) +
                Leaders(3, "").Rows(6, 6) + Leaders(4, "").Rows(8, 8),
            R"(
│ 1│Boston        │  4  │ 4.75│ 4.25│34.75│ 8.75│.252 │ 4.75│ 3.75│ 3.00│ 5.25 │
│ 2│Seattle       │  3  │ 4.33│ 6.00│34.33│ 8.33│.243 │ 4.33│ 3.33│ 3.00│ 5.67 │
│ 1│Atlanta       │  0  │--.--│--.--│--.--│--.--│.000 │--.--│--.--│--.--│--.-- │
│ 3│Seattle       │  3  │ 6.00│ 4.33│36.00│10.00│.278 │ 6.00│ 5.00│ 3.00│ 4.00 │
│ 2│Seattle       │  3  │ 4.33│ 6.00│ 6.20│ 8.00│ 6.00│ 5.00│ 2.00│ 5.00│ 1.00 │
│ 3│Seattle       │  3  │ 6.00│ 4.33│ 6.20│ 6.33│ 4.33│ 3.33│ 2.00│ 5.00│ 1.00 │)");
  // A club without games is last in either direction.
  EXPECT_EQ(Ranking(Leaders(1, "Right")), "BSTA");
  // The opponents' figures rank from the lowest up: Texas allowed 1 run in its box score, Boston
  // 4.25 a game and Seattle 6.00.
  EXPECT_EQ(Ranking(Leaders(2, "Right")), "TBSA");
  EXPECT_EQ(Leaders(3, "Left*3").Highlighted(), "BB's");
}

// Eight sides with 36 runs.
TEST_F(Reports, StatAnalysisSumsBothSidesOfItsClass) {
  // Each column has its sum, the sum per game and the runs divided by the sum: 276 at-bats, 276 /
  // 4 = 69.00 and 36 / 276 = 0.130. The eight sides pitched 49.6 innings, shown as 50, but the
  // ratio uses the exact sum: 36 / 49.6 = 0.726.
  EXPECT_EQ(Trends(3, "Enter").Rows(4, 22, 6), R"(
│   4  │   36│ 9.00    │                                                       │
│   276│   68│   36│   28│   24│   44││   50│   52│   36│   28│   16│   40│   8│
│69.00 │17.00│ 9.00│ 7.00│ 6.00│11.00││12.40│13.00│ 9.00│ 7.00│ 4.00│10.00│2.00│
│0.130 │0.529│1.000│1.286│1.500│0.818││0.726│0.692│1.000│1.286│2.250│0.900│4.50│)");

  EXPECT_EQ(Trends(3, "Down*6 Enter").Text(4, 2, 4), "    ");  // a class without games

  std::vector<GameRecord> games = SmallSeason();
  games.push_back(Game(407, "Boston", "Atlanta").BoxScore(1, 1));
  // With these games the seven classes all have different counts, so a mixed-up condition shows. 6
  // and 2 add up to the 8 games, as do 7 and 1, and 4 and 3 make up the 7.
  games.insert(games.end(), 3, Game(408, "Atlanta", "Atlanta").BoxScore(1, 1));
  SetGames(games);
  std::string counts;
  for (int item = 0; item < 7; ++item) {
    counts += Trends(3, "Down*" + NumberText(item) + " Enter").Text(4, 5, 1);
  }
  EXPECT_EQ(counts, "8627143");
}

TEST_F(Reports, FavDogPricesTheAllBandAndTheDetailAtADime) {
  const Shot summary = FavDog("F10");
  // The underdog's win against -200 pays 190 at a dime and 180 in the band's own row. The first
  // band has 190 - 100 = 90 after the underdog's loss in another game; at 180 it would be 80.
  EXPECT_EQ(summary.Rows(6, 7) + summary.Rows(18, 19), R"(
│ALL │Fav │   3  │   1│.333  │$  -100  ║║-160│Fav │   0  │   0│.000  │$     0  │
│    │Dog │      │   1│.333  │$    90  ║║-165│Dog │      │   0│.000  │$     0  │
│-140│Fav │   0  │   0│.000  │$     0  ║║-200│Fav │   1  │   0│.000  │$  -200  │
│-145│Dog │      │   0│.000  │$     0  ║║-205│Dog │      │   1│%1.000│$   180  │)");
  // Up*2 wraps from the first of the 12 bands to the eleventh, -200 & -205.
  const Shot detail = FavDog("F10 Up*2 Enter");
  EXPECT_EQ(detail.Rows(4, 6, 2) + detail.Rows(12, 12) + detail.Rows(22, 22), R"(
│Favorite│     1 │   0│    1 │.000  │$  -200│ 2.00 │ 7.00 │     -200 & -205    │
│Underdog│       │   1│    0 │%1.000│$   190│ 7.00 │ 2.00 │                    │
│Favorite      │32.00 │ 6.00│.188 │ 2.00│ 1.00│ 3.00│ 8.00│                    │
│Underdog      │ 6.20 │ 4.00│ 2.00│ 1.00│ 2.00│ 5.00│ 1.000 │                  │)");
  // Escape has to return to the bands with the same one highlighted, whichever view the detail was
  // in.
  EXPECT_EQ(FavDog("F10 Up*2 Enter Tab Escape").Cells, FavDog("F10 Up*2").Cells);
}

TEST_F(Reports, FavDogHeedsTheRangeTheGapsAndSumsOfZero) {
  SetGames({Game(401, "A", "B").Lines("-110").Score(1, 0),
            Game(402, "A", "B").Lines("-117").BoxScore(1, 4),
            Game(403, "A", "B").Lines("-110").Score(1, 0)});
  // The same date as start and end leaves the one game at -117. It lies between the bands that end
  // at -115 and start at -120, so just the first band, which takes every line, counts it.
  const Shot shot = FavDog(Date(402) + Date(402));
  EXPECT_THAT(shot.Row(2), HasSubstr("Start Date:Apr-02        End Date:Apr-02"));
  EXPECT_EQ(shot.Text(6, 15, 1) + shot.Text(9, 15, 1) + shot.Text(12, 15, 1), "100");
  // The average and the RBI cell, whose sum is 0, stay as the Averages view has them.
  EXPECT_EQ(FavDog(Date(402) + Date(402) + "Enter Tab").Rows(12, 12), R"(
│Favorite      │0.032 │0.200│.161 │1.000│ 0.00│0.333│0.111│                    │)");
}

// With a game at every line from -105 to -215, each band has six.
TEST_F(Reports, FavDogBandsHoldBothTheirEnds) {
  std::vector<GameRecord> games;
  // These are 111 lines. Eleven bands of six, such as -110 to -115, take 66 of them, and the other
  // 45 lie before the first or between two bands.
  for (int line = -105; line >= -215; --line) {
    games.push_back(Game(401, "A", "B").Lines(NumberText(line)).Score(1, 0));
  }
  SetGames(games);
  const Shot shot = FavDog("F10");
  for (int band = 0; band < 12; ++band) {
    // The bands stand in two columns of six, three rows apart. Band 7, for example, is in row 6 +
    // 1 * 3 = 9 of the right column.
    EXPECT_EQ(shot.Text(6 + band % 6 * 3, band < 6 ? 13 : 53, 3), band == 0 ? "111" : "  6")
        << band;
  }
}

// The favourites have 5 runs in the game with at-bats and 2 in the game with innings, the underdogs
// 3 and 7.
TEST_F(Reports, BandRatiosDivideTheRunsOfTheGamesThatEachSumCovers) {
  std::vector<GameRecord> games{Game(401, "A", "B").Lines("-110").BoxScore(5, 3),
                                Game(402, "A", "B").Lines("-110").BoxScore(2, 7),
                                Game(403, "A", "B").Lines("-110").Score(9, 1)};
  // One missing figure takes the game out of that sum for both sides. The favorite's runs per
  // inning are thus 2 / 6.2 = 0.323 from the second game, although he has innings in the first,
  // and his runs per at-bat are 5 / 35 = 0.143 from the first.
  games[0].Dog.PitIP = 0;
  games[1].Dog.BatAB = 0;
  SetGames(games);
  const Shot shot = FavDog("F10 Enter Tab");
  EXPECT_EQ(shot.Rows(12, 14, 2) + shot.Rows(20, 22, 2), R"(
│Favorite      │0.143 │0.556│.257 │1.000│1.250│1.667│1.000│                    │
│Underdog      │0.091 │0.429│.212 │1.000│1.500│1.000│0.429│                    │
│Favorite      │0.323 │0.222│0.286│0.333│1.000│0.400│ 2.000 │                  │
│Underdog      │1.129 │1.750│3.500│7.000│3.500│1.400│ 7.000 │                  │)");
}

// The favourite's starter has 1 earned run against his side's 19, and 21 runs came on 2 home runs.
TEST_F(Reports, RatiosOfTenAndMoreStayInTheirCells) {
  SetGames({Game(401, "A", "B").Lines("-110").BoxScore(19, 2)});
  // A cell keeps its width and gives up a decimal instead: 19 / 2 is 9.500, but 19 / 1 is 19.00.
  EXPECT_EQ(FavDog("F10 Enter Tab").Text(20, 29, 19), "│9.500│19.00│9.500│");
  EXPECT_EQ(Trends(3, "Enter").Text(22, 69, 12), "│2.100│10.5│");
}

TEST_F(Reports, TakeEachNumberFromItsOwnFieldAndSide) {
  ListFourClubs();
  // With a single game each average is the field's own number, so a figure from the wrong field or
  // side shows at once. Stat Analysis adds both sides, such as 61 + 91 = 152.
  SetGames({Game(401, "Boston", "X").Lines("-110").Numbered()});
  const Shot detail = FavDog("F10 Enter");
  EXPECT_EQ(Leaders(1, "").Rows(4, 4) + Leaders(3, "").Rows(4, 4) + Leaders(4, "Right").Rows(4, 4) +
                Trends(3, "Enter").Rows(10, 10) + detail.Rows(14, 14) + detail.Rows(20, 22, 2),
            R"(
│ 1│Boston        │  1  │10.00│40.00│61.00│13.00│.213 │12.00│14.00│15.00│16.00 │
│ 1│Boston        │  1  │10.00│40.00│ 6.20│17.00│18.00│19.00│20.00│21.00│22.00 │
│ 1│Boston        │  1  │40.00│10.00│ 5.10│47.00│48.00│49.00│50.00│51.00│52.00 │
│   152│   56│   54│   58│   60│   62││   11│   64│   66│   68│   70│   72│  74│
│Underdog      │91.00 │43.00│.473 │42.00│44.00│45.00│46.00│                    │
│Favorite      │ 6.20 │17.00│18.00│19.00│20.00│21.00│22.000 │                  │
│Underdog      │ 5.10 │47.00│48.00│49.00│50.00│51.00│52.000 │                  │)");
}

// The final scores add up to 50 a game, the batters' runs to 54.
TEST_F(Reports, HalfEnteredBoxScoresCountInStatAnalysisButNotForTheLeaders) {
  ListFourClubs();
  std::vector<GameRecord> games(2, Game(401, "Boston", "Texas").Numbered());
  // One game lacks the favorite's at-bats, the other the innings of both sides. Each still counts
  // in Stat Analysis, with its final score of 10 + 40, but neither is a box score for the leaders.
  games[0].Fav.BatAB = 0;
  games[1].Fav.PitIP = games[1].Dog.PitIP = 0;
  SetGames(games);
  EXPECT_EQ(Trends(3, "Enter").Text(4, 1, 14), "│   2  │  100│");
  EXPECT_EQ(Leaders(1, "").Text(4, 20, 3), "  0");
}

TEST_F(Reports, SituationReportCountsOnlyGamesWithAFavorite) {
  // The pick'em and the game without a line have no favorite, which leaves three of Boston's five
  // played games. The tie is one of them: it lowers the share to 1 of 3 and adds no money.
  EXPECT_EQ(Trends(2).Rows(5, 15), R"(
│All Games                 │   1│.333%│$ -100│ 3.00│   │   1│.333%│$   90│ 4.00│
│Home Favorite             │   1│.333%│$ -100│ 3.00│   │   1│.333%│$   90│ 4.00│
│Away Favorite             │   0│     │$    0│     │   │   0│     │$    0│     │
│Natural Surface Games     │   0│     │$    0│ 2.00│   │   0│     │$    0│ 2.00│
│Artificial Surface Games  │   1│.500%│$ -100│ 3.50│   │   1│.500%│$   90│ 5.00│
│Outdoor Stadium Games     │   1│.500%│$  100│ 3.50│   │   0│     │$ -100│ 2.50│
│Dome Stadium Games        │   0│     │$ -200│ 2.00│   │   1│*100%│$  190│ 7.00│
│RH-Fav VS RH-Dog          │   0│     │$    0│     │   │   0│     │$    0│     │
│RH-Fav VS LH-Dog          │   1│.500%│$  100│ 3.50│   │   0│     │$ -100│ 2.50│
│LH-Fav VS RH-Dog          │   0│     │$    0│     │   │   0│     │$    0│     │
│LH-Fav VS LH-Dog          │   0│     │$ -200│ 2.00│   │   1│*100%│$  190│ 7.00│)");
}

TEST_F(Reports, SituationReportTellsSitesAndArmsApart) {
  const Game won = Game(401, "A", "B").Lines("-110").Score(1, 0);
  // Game(won) makes a copy for each variant, so the shared game keeps its blank starters. The
  // counts 1, 2 and 3 tell the pairs of arms apart, and the three away games must show up in the
  // row for away favorites.
  std::vector<GameRecord> games{Game(won).Starters("R a", "R b")};
  games.insert(games.end(), 2, Game(won).Starters("R a", "L b"));
  games.insert(games.end(), 3, Game(won).Starters("L a", "R b").Away());
  SetGames(games);
  const Shot shot = Trends(2);
  std::string wins;
  for (const int row : {7, 12, 13, 14, 15}) wins += shot.Text(row, 32, 1);
  EXPECT_EQ(wins, "31230");
}

TEST_F(Reports, SituationReportShowsMoneyBeyondSixteenBits) {
  // The favorites lose 200 * 200 = 40000 and the underdogs win 200 * 190 = 38000, both outside the
  // range from -32768 to 32767.
  SetGames(std::vector<GameRecord>(200, Game(401, "A", "B").Lines("-200").Score(1, 2)));
  EXPECT_EQ(Trends(2).Rows(5, 5), R"(
│All Games                 │   0│     │-40000│ 1.00│   │ 200│*100%│$38000│ 2.00│)");
}

TEST_F(Reports, OverUnderLeavesPushesOutOfTheShares) {
  std::vector<GameRecord> games = SmallSeason();
  // With 8 runs, 4.5 falls into the lowest row as an over and 14.0 into the highest as an under.
  // 7.3 counts in the overall row but must not slip into the row for 7.0.
  for (const char* total : {"4.5", "7.3", "14.0"}) {
    games.push_back(Game(407, "A", "B").Lines("NL", total).Score(5, 3));
  }
  SetGames(games);
  const Shot shot = Trends(4);
  // The game with 9 runs on a total of 9.0 is a push. It is one of the 7 games, but the shares are
  // 3 of 6.
  EXPECT_EQ(shot.Rows(6, 8, 2) + shot.Rows(14, 16, 2) + shot.Rows(22, 22), R"(
│Overall  │   7 │   3 │.500%│   3│.500%││9.0      │   1 │   0 │     │   0│     │
│5.0 -    │   1 │   0 │     │   1│*100%││9.5      │   0 │   0 │     │   0│     │
│6.5      │   0 │   0 │     │   0│     ││11.0     │   0 │   0 │     │   0│     │
│7.0      │   1 │   0 │     │   1│*100%││11.5     │   0 │   0 │     │   0│     │
│8.5      │   1 │   1 │*100%│   0│     ││13.0 +   │   1 │   1 │*100%│   0│     │)");
}

// Behind "Overall" the n-th total, from 5.0 to 13.0, has n games.
TEST_F(Reports, OverUnderGivesEachTotalItsOwnRow) {
  std::vector<GameRecord> games;
  // TotalText counts in halves: n = 1 gives 10 halves, 5.0, and n = 17 gives 26 halves, 13.0.
  for (int n = 1; n <= 17; ++n) {
    games.insert(games.end(), static_cast<std::size_t>(n),
                 Game(401, "A", "B").Lines("NL", TotalText(9 + n)).Score(1, 0));
  }
  SetGames(games);
  const Shot shot = Trends(4);
  for (int n = 1; n <= 17; ++n) {
    // The left column has the overall row and totals 1 to 8, the right one totals 9 to 17. n = 9
    // gives 9 % 9 = 0 and so the top row on the right, the one for 9.0.
    EXPECT_EQ(IntegerValue(shot.Text(6 + n % 9 * 2, n < 9 ? 12 : 52, 4)), n);
  }
}

}  // namespace
}  // namespace tarnwick
