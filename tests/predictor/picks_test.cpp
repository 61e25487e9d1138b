/*
 * Checks the picks made for a day, from their ranking through their results to the money analysis,
 * and a test of the predictor over several days. The constructor stores a season in which the
 * games of April 30 fix the predictions for May 1, and Board opens that day's picks. From there
 * Tab shows the results, F3 after Tab the analysis, and F1 and F2 send the picks to the printer
 * and to a file. Tests that need other games replace the season before calling Board.
 */
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

// With a window of one game and no advantages, a return match is predicted to end as the first did.
class Picks : public ScreenTest {
 protected:
  Picks() {
    folder_.Data().UpdateConfig([](ConfigRecord& config) {
      // The assignment also sets the remaining counts to zero, which switches the other situations
      // off. The advantages are factors, so 1 leaves a score as it is.
      config.GameCounts = {1};
      config.HomeAdvantage = 1;
    });
    // Capitals are favorites and small letters underdogs, so a pick's side can be read from its
    // name. The May 1 games cover the cases apart: no earlier meeting, pick'em, a tie, no line and
    // no result yet.
    SetGames({
        Game(430, "A", "a").Score(2, 1),
        Game(430, "B", "b").Score(1, 7),
        Game(430, "C", "c").Score(6, 1),
        Game(430, "D", "d").Score(5, 1),
        Game(430, "E", "e").Score(1, 4),
        Game(430, "F", "f").Score(3, 1),
        Game(501, "New", "new").Lines("-300").Score(9, 1),
        Game(501, "A", "a").Lines("-150").Score(0, 1),
        Game(501, "B", "b").Lines("-200").Score(2, 3),
        Game(501, "C", "c").Lines("PK").Score(2, 3),
        Game(501, "D", "d").Lines("-120").Score(4, 4),
        Game(501, "E", "e").Lines("").Score(0, 5),
        Game(501, "F", "f").Lines("-130"),
    });
  }

  Shot Board(const std::string& keys) const {
    return Predictor("Down Enter Enter" + Date(501) + keys);
  }
};

TEST_F(Picks, AreRankedByMarginWithoutTheEvenGames) {
  // Six picks are ranked but four are counted above: C at pick'em has no favorite and e has no
  // line, which leaves D, F and A against b. New has no earlier game, so its prediction is even
  // and it is dropped. For b, 7 and 1 give the total 8.00 and the margin 6.00.
  const Shot shot = Board("");
  EXPECT_EQ(shot.Rows(2, 3) + shot.Rows(8, 14), R"(
│ # Favorite's Picked: 3                                                       │
│ # Underdog's Picked: 1                                                       │
│ 1      b                7.00   B                1.00    180     8.00    6.00 │
│ 2      C                6.00   c                1.00   PK       7.00    5.00 │
│ 3      D                5.00   d                1.00   -120     6.00    4.00 │
│ 4      e                4.00   E                1.00            5.00    3.00 │
│ 5      F                3.00   f                1.00   -130     4.00    2.00 │
│ 6      A                2.00   a                1.00   -150     3.00    1.00 │
│                                                                              │)");
}

TEST_F(Picks, AreScoredWithThePickEmAt105) {
  // The money is 180 for b, -105 for C and -150 for A, together -75. The tie of D and the unplayed
  // F count nowhere, and e is a win that pays nothing for want of a line. So the Top-5 stand at
  // 2-1 with the same $75 as the Top-3.
  const Shot shot = Board("Tab");
  EXPECT_EQ(shot.Rows(2, 4) + shot.Rows(8, 13), R"(
│ All Games  :2-2  .500%    $  -75     Top-3 Picks  :1-1  .500%    $   75      │
│ Favorite's :0-1           $ -150     Top-5 Picks  :2-1  .667%    $   75      │
│ Underdog's :1-0  %1.000%  $  180     Top-10 Picks :2-2  .500%    $  -75      │
│ 1      b                 3     B                 2      180     5      Win   │
│ 2      C                 2     c                 3     PK       5      Loss  │
│ 3      D                 4     d                 4     -120     8            │
│ 4      e                 5     E                 0              5      Win   │
│ 5      F                 0     f                 0     -130     0      NP    │
│ 6      A                 0     a                 1     -150     1      Loss  │)");
  // F3 does nothing in the picks view, and two Tabs lead back to it.
  EXPECT_EQ(Board("F3 Tab*2").Cells, Board("").Cells);
}

// The sort exchanges the last game, whose margin is larger, with the first. That one alone is lost.
TEST_F(Picks, OfEqualMarginsStayWhereTheSortPutsThemAndFillTheTops) {
  std::vector<GameRecord> games;
  for (const int date : {430, 501}) {
    for (char club = 'A'; club <= 'K'; ++club) {
      // A loses on May 1 and must rank eleventh. An order that kept equal margins in place would
      // rank it second and spoil all three records of the tops.
      const bool lost = date == 501 && club == 'A';
      games.push_back(Game(date, std::string(1, club), std::string(2, club))
                          .Score(club == 'K' ? 5 : 3, lost ? 4 : 1));
    }
  }
  SetGames(games);
  const Shot shot = Board("Tab");
  std::string ranking;
  for (int row = 8; row <= 18; ++row) ranking += shot.Text(row, 10, 1);
  EXPECT_EQ(ranking, "KBCDEFGHIJA");
  EXPECT_EQ(shot.Text(2, 54, 4) + shot.Text(3, 54, 4) + shot.Text(4, 54, 4), "3-0 5-0 10-0");
}

// The stakes are 100, 110, 120 on the tie, nothing without a line, and 150.
TEST_F(Picks, AreAnalysedWithThePickEmAt110) {
  // Returns include the stake: 280 for b and the 120 handed back for the tie make 400 against 480
  // staked, so the net is -80 and the rate -80 / 480 = -.167. The pick'em loss enters All Games
  // and Top-3 but neither the favorites' nor the underdogs' row.
  EXPECT_EQ(Board("Tab F3").Rows(6, 12, 2), R"(
│All Games   │  2 │   2  │.500%  │$  480    │$  400          │$  -80   │-.167% │
│Favorite's  │  0 │   1  │.000%  │$  270    │$  120          │$ -150   │-.556% │
│Underdog's  │  1 │   0  │%1.000%│$  100    │$  280          │$  180   │1.800% │
│Top-3 Picks │  1 │   1  │.500%  │$  330    │$  400          │$   70   │0.212% │)");
  EXPECT_EQ(Board("Tab F3 Enter").Cells, Board("Tab").Cells);
}

TEST_F(Picks, GoToThePrinterAndTheFileOnlyFromThePicksView) {
  folder_.Write("LPT1", "");
  // Tab has left the picks view, so both outputs must still be empty.
  Board("Tab F1 F2");
  EXPECT_EQ(folder_.Read("LPT1") + folder_.Read("PICKS.TXT"), "");
  // The second F2 must replace the file, not add to it, or the text would appear twice.
  Board("F1 F2 F2");
  EXPECT_EQ(folder_.Read("PICKS.TXT"),
            "Pro Baseball PICKS For  :May-01\r\n"
            "\r\n"
            "Rank     Winner          Score   Losser          Score   Line   Total    Margin\r\n"
            "----     ------          -----   ------          -----   ----   -----    ------\r\n"
            " 1       b                7.00   B                1.00    180     8.00    6.00\r\n"
            " 2       C                6.00   c                1.00   PK       7.00    5.00\r\n"
            " 3       D                5.00   d                1.00   -120     6.00    4.00\r\n"
            " 4       e                4.00   E                1.00            5.00    3.00\r\n"
            " 5       F                3.00   f                1.00   -130     4.00    2.00\r\n"
            " 6       A                2.00   a                1.00   -150     3.00    1.00\r\n"
            "\r\n"
            "Selections Generated By:\r\n"
            "** Tarnwick **\r\n");
  EXPECT_EQ(folder_.Read("LPT1"), folder_.Read("PICKS.TXT"));
}

TEST_F(Picks, EndTheProgramQuietlyOnAFailure) {
  // A directory of that name cannot be opened for writing, so printing fails on both the picks
  // board and the power board.
  std::filesystem::create_directory(folder_ / "LPT1");
  EXPECT_THROW(Board("F1"), QuietFailure);
  EXPECT_THROW(Predictor("Down*2 Enter Down Enter" + Date(501) + "Enter F1"), QuietFailure);
}

TEST_F(Picks, ScrollThroughAnyNumberOfGames) {
  std::vector<GameRecord> games(30, Game(501, "A", "a"));
  games.insert(games.begin(), Game(430, "A", "a").Score(2, 1));
  SetGames(games);
  // The list fills rows 8 to 20, so rank 30 on row 20 means it is scrolled to its end. The
  // position also survives the change of view by Tab.
  EXPECT_EQ(Board("PgDn Down Tab").Text(20, 3, 2), "30");
  EXPECT_EQ(Board("Down*2 Up").Text(8, 3, 2), "2 ");
}

// Each day's pick is the winner of the game before.
TEST_F(Picks, AreTestedOverSevenDaysAcrossAMonthsEnd) {
  SetGames({Game(627, "A", "a").Lines("-150").Score(2, 1),
            Game(628, "A", "a").Lines("-150").Score(2, 1),    // won, 100
            Game(630, "A", "a").Lines("PK").Score(1, 2),      // lost, 110
            Game(701, "a", "A").Lines("-150").Score(1, 2),    // lost, 150
            Game(704, "a", "A").Lines("-150").Score(1, 2),    // won on the underdog, 140
            Game(705, "A", "a").Lines("-150").Score(1, 2)});  // the eighth day
  // Seven days from June 28 end on July 4, so the game of June 27 serves as history alone and July
  // 5 is left out. The stakes are 150 + 110 + 150 + 100 = 510, and the two wins return 250 and
  // 240, which makes 490 and a net of -20.
  const Shot shot = Predictor("Down Enter Down Enter" + Date(628));
  EXPECT_EQ(shot.Rows(2, 2) + shot.Rows(6, 10, 2), R"(
│Test Predictor      Start Date: 628   End Date: 704                           │
│All Games   │  2 │   2  │.500%  │$  510    │$  490          │$  -20   │-.039% │
│Favorite's  │  1 │   1  │.500%  │$  300    │$  250          │$  -50   │-.167% │
│Underdog's  │  1 │   0  │%1.000%│$  100    │$  240          │$  140   │1.400% │)");
}

}  // namespace
}  // namespace tarnwick
