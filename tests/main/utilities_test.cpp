/*
 * Drives the utilities menu with scripted keys and checks the screen, the files and the beeps that
 * result. Item opens a menu entry and returns the screen after the last key, while folder_ holds
 * the configuration, the games and the text the runs write. Files stay there between runs, so
 * within a test an earlier Item call can decide what a later one finds.
 */
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

class Utilities : public ScreenTest {
 protected:
  // The number counts from 1, so item 1 needs no Down and item 5 takes four.
  Shot Item(int number, const std::string& keys) const {
    return Main("Up*2 Enter Down*" + NumberText(number - 1) + " Enter " + keys);
  }
};

TEST_F(Utilities, ChangeYearStoresTheChoice) {
  EXPECT_EQ(Item(1, "Escape Up Enter").Text(2, 52, 4), "1996");
  EXPECT_EQ(Item(1, "").Highlighted(), "Change Year 1996");

  folder_.Data().UpdateConfig([](ConfigRecord& config) { config.Year = 2001; });
  EXPECT_EQ(Item(1, "Enter").Highlighted(), "Change Year");
  EXPECT_EQ(Item(1, "Enter Up Enter").Text(2, 52, 4), "1995");
}

TEST_F(Utilities, MissingDataListsTheIncompleteGames) {
  std::vector<GameRecord> games = SmallSeason();
  games[0].Dog.PitIP = 0;  // still complete: the innings are judged as a sum
  // A gap on one side is enough: 402 lacks the underdog's at-bats and gets Error! under Team, 403
  // lacks a favorite's pitching count and gets it under Extra. 404 and 406 are listed without any
  // change made here.
  games[1].Dog.BatAB = 0;
  games[2].Fav.PitBF = 0;
  games[4].Fav.BatAB = games[4].Dog.PitBF = 0;
  SetGames(games);
  Item(2, "Enter");
  EXPECT_EQ(folder_.Read("AUDIT.TXT"),
            "Date     Home Team       Away Team        Score    Team    Pitcher   Extra\r\n"
            "----     ---------       ---------        -----    ----    -------   -----\r\n"
            " 402     Seattle         Boston           **OK**   Error!  **OK**    **OK**\r\n"
            " 403     Boston          Texas            **OK**   **OK**  **OK**    Error!\r\n"
            " 404     Texas           Boston           **OK**   Error!  Error!    Error!\r\n"
            " 405     Boston          Seattle          **OK**   Error!  **OK**    Error!\r\n"
            " 406     Boston          Seattle          Error!   Error!  Error!    Error!\r\n");
}

TEST_F(Utilities, FileNameBoxAsksAgainForANameThatWouldDoHarm) {
  const std::string season = folder_.Read(kGameFile);
  // Escape after "mine" still accepts the name, since the listing is found under it.
  const Shot shot = Item(2, "=qzr-1995.dat Enter CtrlF3 Escape CtrlF3 =mine Escape");
  EXPECT_EQ(shot.Beeps, 2);
  EXPECT_EQ(folder_.Read(kGameFile), season);
  EXPECT_THAT(folder_.Read("mine"), HasSubstr("Home Team"));
  EXPECT_THAT([&] { Item(2, "=none/ Enter"); }, FailsWith("File not found while saving .TXT"));
}

TEST_F(Utilities, WriteToFileListsADayOrSaysThatThereIsNone) {
  const std::string expected =
      "                                      1995 \r\n"
      "Date    Site      Favorite        Score  Line    OU    Underdog           Score\r\n"
      "----    ----      --------        -----  ----    --    --------           -----\r\n"
      "Apr-03  AWAY      Boston           1     PK     10.0   Texas               4 \r\n";
  Item(4, Date(403) + "Enter");
  EXPECT_EQ(folder_.Read("LINES.TXT"), expected);
  // A day without games must leave the earlier listing whole, hence the same expected text twice.
  EXPECT_THAT(Item(4, Date(501) + "Enter").Row(7), HasSubstr("│ No Games Scheduled│"));
  EXPECT_EQ(folder_.Read("LINES.TXT"), expected);
}

TEST_F(Utilities, ScoreSheetPrintsADayThatHasGames) {
  folder_.Write("LPT1", "");
  // May 1 has no games and runs first, so anything it printed would stand ahead of the sheet for
  // 406.
  Item(5, Date(501));
  Item(5, Date(406));
  EXPECT_EQ(folder_.Read("LPT1"),
            "Date     Favorite            Score               Underdog            Score\r\n"
            "----     --------            -----               --------            -----\r\n"
            "\r\n"
            " 406     Boston              ______              Seattle             ______\r\n"
            "\r\n");
}

}  // namespace
}  // namespace tarnwick
