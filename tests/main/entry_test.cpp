// None of the scripts leaves its screen, so what the files hold was stored before the next key.
#include "shared/season/record_bytes.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

// The files in the test's folder carry over from one Main call to the next, so a test can enter
// something in one run and build on it in another. ExpectStored compares all bytes of the game
// file, which also catches a changed neighbour or order.
class Entry : public ScreenTest {
 protected:
  void ExpectStored(const std::vector<GameRecord>& games) const {
    EXPECT_EQ(folder_.Read(kGameFile), EncodeRecords(games));
  }

  // A season in which the game, dated May 1, is the second of its day and the third in the file.
  static std::vector<GameRecord> Around(const GameRecord& game) {
    // Because the two places differ, a store that confuses them hits one of the neighbours.
    return {Game(430, "A", "B"), Game(501, "C", "D"), game, Game(501, "E", "F")};
  }

  static std::string AddGames(int date) { return "Enter Down Enter" + Date(date); }
  static std::string DeleteGame(int date) { return "Enter Down*2 Enter" + Date(date); }
  static std::string EnterLines(int date) { return "Down Enter Down*2 Enter" + Date(date); }
  static std::string EnterPitchers(int date) { return "Down Enter Down*3 Enter" + Date(date); }
  static std::string EnterScores(int date) { return "Down*2 Enter Down Enter" + Date(date); }
};

TEST_F(Entry, AddsAConfirmedGameBehindTheOthersOfItsDate) {
  // Counted from the first club of the list: 11 steps reach Seattle, the highlight stays there for
  // the away club, and 3 more reach index 14, Atlanta.
  const std::string seattle_atlanta = "Down*11 Enter Down*3 Enter ";
  const Shot asking = Main(AddGames(402) + seattle_atlanta);
  EXPECT_EQ(asking.Text(3, 40, 23), "│ Date: Apr-02        │");
  EXPECT_EQ(asking.Text(5, 40, 23), "│ Home: Seattle       │");
  EXPECT_EQ(asking.Text(8, 40, 23), "│ Add Game:  YES  NO  │");

  EXPECT_EQ(Main(AddGames(402) + seattle_atlanta + "Escape Right Enter").Highlighted(), "Atlanta");
  EXPECT_EQ(Main(AddGames(402) + "Down Enter Left Left Escape").Highlighted(), "Baltimore");
  ExpectStored(SmallSeason());

  Main(AddGames(402) + seattle_atlanta + "Enter");
  std::vector<GameRecord> expected = SmallSeason();
  // April 2 has one game so far, at index 1, so the new one belongs at index 2.
  expected.insert(expected.begin() + 2, Game(402, "Seattle", "Atlanta").InDome());
  ExpectStored(expected);

  // From index 16, Cincinnati, 15 steps up lead to index 1, Boston. April 7 is later than the
  // whole season, so this record goes to the end.
  Main(AddGames(407) + "Down*16 Enter Up*15 Enter Enter");
  expected.emplace_back(Game(407, "Cincinnati", "Boston").OnTurf()).Fav.Division =
      DivisionCode::NlCent;
  ExpectStored(expected);
}

TEST_F(Entry, AddsNothingFromAnEmptyTeamList) {
  folder_.Write("QZTEAM.LST", "");
  EXPECT_TRUE(Main(AddGames(402) + "Down Enter*3 Escape").ShowsMainMenu());
  ExpectStored(SmallSeason());
}

TEST_F(Entry, DeletesAGameOnlyOnYes) {
  const std::vector<GameRecord> games{Game(501, "A", "B"), Game(501, "C", "D").Away(),
                                      Game(501, "E", "F")};
  SetGames(games);
  const std::string second = DeleteGame(501) + "Down Enter ";
  EXPECT_EQ(Main(second).Text(17, 4, 7), "Home: D");
  // Enter alone changes nothing, so this question opens on NO, while the one for a new game opens
  // on YES.
  Main(second + "Enter");
  Main(second + "Left Escape");
  ExpectStored(games);

  EXPECT_EQ(Main(second + "Left Enter").Highlighted(), "2 HOME E ******* F *******");
  ExpectStored({games[0], games[2]});
  // Up reaches YES just as Left does. The first round deletes E against F, the second the last
  // game of the day, and an empty day closes the screen.
  EXPECT_TRUE(Main(second + "Up Enter Enter Up Enter").ShowsMainMenu());
  ExpectStored({});
}

TEST_F(Entry, ExchangesWholeSidesForANewFavorite) {
  SetGames(Around(Game(501, "Boston", "Texas").Starters("R Ames", "L Dunn").BoxScore(1, 4)));
  const std::string keys = EnterLines(501) + "Down Enter Down Enter Down*4 Left Enter ";
  EXPECT_EQ(Main(keys).Rows(6, 6), R"(
│2  HOME Texas         Dunn          -260         Boston         Ames          │)");
  Main(keys + "Right Enter");
  // The favorite's side comes first in a record, so names, starters and scores change places
  // together and 1 to 4 becomes 4 to 1. Boston is still the home club, which makes the new
  // favorite the visitor.
  ExpectStored(Around(Game(501, "Texas", "Boston")
                          .Starters("L Dunn", "R Ames")
                          .BoxScore(4, 1)
                          .Away()
                          .Lines("-260", "8.0")));
}

TEST_F(Entry, TakesLinesFromTheGridsOrTyped) {
  // The eight stored characters are four for the line and four for the total: -1177.25 reads as
  // -117 and 7.25. All cases work on the same game, so the last one finds the 5.0 of the case
  // before and has to replace it with blanks.
  for (const auto& [keys, stored] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Enter Up Down Enter", "NL  NL  "},
           {"Down Enter Up*2 Enter", "PK  14.0"},
           {"Up Enter =117 Enter Up Enter =7.25 F10", "-1177.25"},
           {"=-95 Enter Down Enter", "-1105.0 "},
           {"=- Escape Up Enter Escape", "-110    "},
       }) {
    Main(EnterLines(406) + "Enter Enter " + keys);
    // A record has 152 bytes, so 5 * 152 leads to the sixth one, the game of April 6.
    EXPECT_EQ(folder_.Read(kGameFile).substr(5 * 152 + 77, 8), stored) << keys;
  }
}

TEST_F(Entry, StoresNewPitchersAtOnceAndStartersAtTheEnd) {
  SetGames({Game(501, "Boston", "Texas"), Game(501, "Seattle", "Atlanta")});
  // The name left with Escape must not reach the file, and the small l is stored as a capital.
  Main(EnterLines(501) + "Tab Enter Enter =Lost Escape Enter F10 Enter =Ames Enter =l Enter");
  EXPECT_EQ(folder_.Read(kPitcherFile), "Ames          Boston        L");

  // Ames is on file from the run before. Dunn is left with F10 before an arm is typed and gets R.
  const Shot shot = Main(EnterPitchers(501) + "Enter Enter Enter =Dunn F10 Enter");
  EXPECT_THAT(shot.Highlighted(), HasSubstr("Seattle"));
  ExpectStored(
      {Game(501, "Boston", "Texas").Starters("L Ames", "R Dunn"), Game(501, "Seattle", "Atlanta")});
}

TEST_F(Entry, StoresTheChosenStartersWithTheirOwnArms) {
  SetGames(Around(Game(501, "Boston", "Texas")));
  // Cole stands between the Boston pitchers, so Byrd is second in his club's list but third in the
  // file.
  const std::string staff =
      "Ames          Boston        R"
      "Cole          Texas         L"
      "Byrd          Boston        L";
  folder_.Write(kPitcherFile, staff);
  Main(EnterPitchers(501) + "Down Enter Down Enter Down Enter =Dunn F10 Down Enter");
  ExpectStored(Around(Game(501, "Boston", "Texas").Starters("L Byrd", "R Dunn")));
  EXPECT_EQ(folder_.Read(kPitcherFile), staff + "Dunn          Texas         R");
}

TEST_F(Entry, PagesThroughAnyNumberOfPitchers) {
  std::vector<PitcherRecord> staff;
  for (int n = 1; n <= 55; ++n) staff.push_back({Name(NumberText(n)), Name("Boston"), 'R'});
  folder_.Write(kPitcherFile, EncodeRecords(staff));
  // Pitcher 7 is still on the first page and 8 opens the next. 32 shows on the page that starts
  // with 26, but 33 on the one that starts with 32, so two pages can share an entry.
  for (const auto& [entry, page_start] : std::initializer_list<std::pair<int, const char*>>{
           {7, "1 "}, {8, "8 "}, {14, "14"}, {32, "26"}, {33, "32"}, {55, "50"}}) {
    const Shot shot = Main(EnterPitchers(406) + "Enter Down*" + NumberText(entry - 1));
    EXPECT_EQ(shot.Text(15, 3, 2), page_start) << entry;
  }
}

TEST_F(Entry, PutsEachFieldOfEachFormInItsPlace) {
  const auto typed = [](std::initializer_list<const char*> values) {
    std::string keys = "Enter";
    for (const char* value : values) keys.append(" =").append(value).append(" Enter");
    return keys + ' ';
  };
  // clang-format off
  const std::string complete = typed({
      "10", "40",   "61", "12", "13", "14", "15", "16",   "91", "42", "43", "44", "45", "46",
      "6.2", "17", "18", "19", "20", "21", "22",   "5.1", "47", "48", "49", "50", "51", "52",
      "123", "24", "25",   "153", "54", "55"});
  // Has 26 of the 34 values of the complete form. The pitcher form has the other 8, so the two
  // together must store the same record.
  const std::string basic = typed({
      "10", "40",   "61", "12", "13", "14", "15", "16",   "91", "42", "43", "44", "45", "46",
      "6.2", "17", "18", "19", "20", "21",   "5.1", "47", "48", "49", "50", "51"});
  const std::string pitcher = typed({"22", "123", "24", "25",   "52", "153", "54", "55"});
  // clang-format on
  const std::vector<GameRecord> unplayed = Around(Game(501, "Boston", "Texas"));
  const std::vector<GameRecord> played = Around(Game(501, "Boston", "Texas").Numbered());
  SetGames(unplayed);
  const Shot shot = Main(EnterScores(501) + "Down " + complete + "Up");
  ExpectStored(played);
  EXPECT_EQ(shot.Text(10, 2, 62), "│Boston        │10   │░░░░░│Boston        │61│12│13│14 │15│16│");
  EXPECT_EQ(shot.Text(21, 2, 52), "│              │ 5.1│47│48│49│50│51│52│ │153│ 54│55│");

  // Without this reset the figures from the complete form would hide a failure of the other two.
  SetGames(unplayed);
  Main(EnterScores(501) + "Down Right " + basic + "Up Left*2 " + pitcher);
  ExpectStored(played);
}

TEST_F(Entry, StoresAFormLeftWithEscapeAndKeepsWhatWasNotTyped) {
  GameRecord wide = Game(501, "Boston", "Texas");
  // Neither 123 nor 5.333333 fits its cell in the form, so writing back what the screen shows
  // would change them.
  wide.Fav.BatAB = 123;
  wide.Dog.PitIP = 5.333333F;
  SetGames({wide, Game(501, "Seattle", "Atlanta")});
  const Shot shot = Main(EnterScores(501) + "Enter Tab*3 =99 Tab Tab*2 Down Escape Up Escape");
  EXPECT_EQ(shot.Beeps, 1);  // on the starter's hits
  EXPECT_EQ(shot.Text(10, 3, 7), "Seattle");
  wide.Fav.PitPT = 99;
  ExpectStored({wide, Game(501, "Seattle", "Atlanta")});
}

}  // namespace
}  // namespace tarnwick
