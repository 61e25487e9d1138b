/*
 * Runs the main and the predictor program on scripted keys and checks where they lead: through the
 * introduction and the menus to the closing image, or into the other program and back. The runs of
 * a test share one folder, so what one of them leaves there, such as SORT.TMP or the
 * configuration, steers the next. Start also keeps the name of the program that is to follow. The
 * last tests compare the day's list of games in its three layouts and at its ends.
 */
#include "main/menus.h"

#include "predictor/menus.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

using namespace std::literals;

class Menus : public ScreenTest {
 protected:
  Shot Start(Program program, std::string_view keys) {
    // The program's return value is stored from inside the callback, so next_ belongs to the
    // latest Start and has to be read before another one.
    return Play(keys, [&](Console& console) { next_ = program(console, folder_.Data()); });
  }

  NextProgram next_;
};

TEST_F(Menus, LeadFromTheIntroductionToTheClosingImage) {
  EXPECT_THAT(Start(MainStart, "").Row(23), HasSubstr("Press any key"));
  EXPECT_THAT(Start(MainStart, "=x").Row(20), HasSubstr("play ball"));
  const Shot menu = Start(MainStart, "=xx");
  EXPECT_EQ(menu.Rows(2, 3), R"(
░╔ Select Option ─╗░░░╔───────────────────── Year: 1995 ────────────────────╗░░░
░│Main Menu       │░░░│ Tarnwick · Baseball Handicapping               V3.00│░░░)");
  // Up from the first item wraps round to Exit, so Enter there has the same effect as Escape in
  // the next run.
  EXPECT_THAT(Start(MainStart, "=xx Up Enter").Row(23), HasSubstr("to leave"));
  EXPECT_TRUE(Start(MainStart, "=xx Escape =x").Ended);
  EXPECT_EQ(next_, std::nullopt);
}

TEST_F(Menus, HandOverAndSkipTheIntroductionOnceOnTheWayBack) {
  Start(MainStart, "=xx Down*4 Enter");
  EXPECT_EQ(next_, "QZR-PKS");
  Start(PredictorStart, "Escape");
  EXPECT_EQ(next_, "QZMAIN");
  // The sv suffix keeps the zero byte; as a plain C string the expected text would end after the
  // first byte.
  EXPECT_EQ(folder_.Read("SORT.TMP"), "\1\0"sv);
  EXPECT_TRUE(Start(MainStart, "").ShowsMainMenu());
  // The mark has to go once it is used, or later starts would skip the introduction too.
  EXPECT_FALSE(HasEntry(folder_ / "SORT.TMP"));
}

TEST_F(Menus, MoveTheHighlight) {
  // The submenu opened with Down Enter can be left by its last item or with Escape, and either way
  // the highlight is back on the first item of the main menu, not on the one that was opened.
  for (const auto& [keys, item] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Up", "(ESC) Exit"},
           {"Up Down Left =x", "Schedule"},
           {"=PPH", "Lines & Pitchers"},
           {"+Down +Down", "Lines & Pitchers"},  // one waiting key is dropped
           {"Down Enter Up", "** Main Menu **"},
           {"Down Enter Up Enter", "Schedule"},
           {"Down Enter Escape", "Schedule"},
           {"Up*2 Enter Down*2 Enter", "Sort Data-Base"},
           {"Down*5 Enter Down*2 Enter Down Escape", "NAT-Surface"},
       }) {
    EXPECT_EQ(Main(keys).Highlighted(), item) << keys;
  }
  EXPECT_EQ(Main("Enter").Text(11, 3, 16), std::string(16, ' '));
}

TEST_F(Menus, AreWhereEveryScreenLeadsBackTo) {
  const std::string date = Date(406);
  // The elements of the list must share one type, so the scripts without a date need the s suffix.
  for (const std::string& keys : {
           "Enter Enter" + date + "Escape",
           "Down*2 Enter Down Enter" + date + "Escape",
           "Down*3 Enter Enter Enter F2 Up Escape"s,
           "Down*5 Enter Enter F10 Escape"s,
           "Down*5 Enter Down Enter Up"s,
           "Down*5 Enter Down*2 Enter Enter Up"s,
           "Down*5 Enter Down*3 Enter Up"s,
           "Down*6 Enter Enter Escape"s,
       }) {
    EXPECT_TRUE(Main(keys).ShowsMainMenu()) << keys;
  }
  for (const std::string& keys : {
           "Enter" + date + "Enter Up Escape",
           "Down Enter Enter" + date + "Escape",
           "Down Enter Down Enter" + date + "Up",
           "Down*2 Enter Enter" + date + "Enter Enter Up Escape",
           "Down*3 Enter Down Enter" + date + "Enter Enter Escape*2",
       }) {
    EXPECT_TRUE(Predictor(keys).ShowsMainMenu()) << keys;
  }
}

TEST_F(Menus, SwitchTheSeasonOnTabAndKeepTheRestOfTheConfiguration) {
  const std::string rest(70, '\xA5');  // longer than a record
  // The year is stored in two bytes, low byte first: 0xCB and 7 make 7 * 256 + 203 = 1995. Tab may
  // change these two and has to leave the 70 behind them alone.
  folder_.Write("QZ.CFG", "\xCB\7" + rest);
  const Shot shot = Main("Down Tab");
  EXPECT_EQ(shot.Text(2, 52, 4), "1996");
  EXPECT_EQ(shot.Highlighted(), "Lines & Pitchers");
  EXPECT_EQ(folder_.Read("QZ.CFG"), "\xCC\7" + rest);
  EXPECT_THAT(Main("Tab Enter Enter" + Date(401)).Row(5), HasSubstr("Boston"));

  folder_.Write("QZ.CFG", "\xCD\7" + rest);
  EXPECT_EQ(Main("Tab").Text(2, 52, 4), "1997");
}

TEST_F(Menus, FailOnADamagedImageOrAMissingConfiguration) {
  folder_.Write("BASE1.SCR", "text");
  EXPECT_THAT([&] { Main(""); }, FailsWith("Not a screen image while reading BASE1.SCR"));
  std::filesystem::remove(folder_ / "QZ.CFG");
  // BASE1.SCR is still damaged here, yet the message has to name the configuration.
  EXPECT_THAT([&] { Predictor(""); }, FailsWith("File not found while reading QZ.CFG"));
}

using DayViews = ScreenTest;

TEST_F(DayViews, ShowTheThreeLayouts) {
  // Game takes the favorite first, and Away makes Texas the home club. The first layout therefore
  // starts with Texas, while the second starts with Boston and marks the home club by capitals.
  SetGames({Game(1105, "Boston", "Texas")
                .Lines("PK", "10.5")
                .Starters("R Ames", "L Dunn")
                .Away()
                .Score(12, 4),
            Game(1105, "Seattle", "Atlanta").InDome()});
  const std::string open = "Enter Enter" + Date(1105);
  EXPECT_EQ(Main(open).Rows(2, 6), R"(
│Date: November-05                                                             │
│Home Team     Pitcher             Away Team     Pitcher            Surface    │
│─────────     ───────             ─────────     ───────            ───────    │
│Texas         (L) Dunn            Boston        (R) Ames           Natural    │
│Seattle       ( )                 Atlanta       ( )                Artificial │)");
  EXPECT_EQ(Main(open + "Tab").Rows(5, 6), R"(
│Boston        (R) Ames          Pick    10.5  TEXAS         (L) Dunn          │
│SEATTLE       ( )                             Atlanta       ( )               │)");
  EXPECT_EQ(Main(open + "Tab*2").Rows(5, 5), R"(
│Boston        (R) Ames           12     TEXAS         (L) Dunn           4    │)");
  EXPECT_EQ(Main(open + "Tab*3").Cells, Main(open).Cells);
  EXPECT_EQ(Main("Down Enter Down Enter" + Date(1105)).Cells, Main(open + "Tab").Cells);
  EXPECT_EQ(Main("Down*2 Enter Enter" + Date(1105)).Cells, Main(open + "Tab*2").Cells);
}

TEST_F(DayViews, HaveNoLimitOnADaysGames) {
  std::vector<GameRecord> games;
  for (int n = 1; n <= 30; ++n) games.push_back(Game(501, "Club" + NumberText(n), "Texas"));
  SetGames(games);
  // Rows 5 to 22 hold 18 games. At the end Club30 is in row 22, Down can go no further, and Up
  // moves the list back by one game.
  EXPECT_EQ(Main("Enter Enter" + Date(501) + "PgDn Down Up").Text(22, 2, 6), "Club29");

  const std::string list = "Enter Down*2 Enter" + Date(501);
  // Up wraps from the first game to the last. This list turns whole pages, so the last page starts
  // with game 29 and leaves its other rows empty.
  const Shot last_page = Main(list + "Up");
  EXPECT_EQ(last_page.Rows(5, 7), R"(
│29 HOME Club29        *******                    Texas          *******       │
│30 HOME Club30        *******                    Texas          *******       │
│                                                                              │)");
  EXPECT_THAT(last_page.Highlighted(), HasSubstr("Club30"));
  EXPECT_TRUE(Main("Enter Down*2 Enter" + Date(502)).ShowsMainMenu());
}

}  // namespace
}  // namespace tarnwick
