// The figures are those of SmallSeason(). Boston wins as favourite (+100) and as underdog against
// -200 (+180), loses a pick'em, ties, and loses a game without a line.
#include "shared/season/record_bytes.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

class TeamView : public ScreenTest {
 protected:
  Shot Boston(const std::string& keys) const {
    // Enter takes the first league, and Down Enter the second club of its list.
    return Main("Down*3 Enter Enter Down Enter " + keys);
  }

  // The days of the month of the games on the page.
  static std::string Days(const Shot& shot) {
    // A game takes three rows, so a page has six. One digit is enough for the days used here, and
    // the first blank marks the end of a short page.
    std::string days;
    for (int row = 6; row <= 21; row += 3) days += shot.Text(row, 7, 1);
    return days.substr(0, days.find(' '));
  }
};

TEST_F(TeamView, LogsEachGameFromTheClubsSide) {
  const Shot batting = Boston("");
  // The favorite shows its line, the underdog what it would win, such as 180 against -200. A tie
  // leaves the result blank, and a game not yet played has NP.
  EXPECT_EQ(batting.Rows(6, 21, 3), R"(
│Apr-01│HOME│Boston        │ 5│-150│W │R│Ames          ║35│ 5│ 9│ 4 │ 3│ 5│.257│
│Apr-02│Away│Boston        │ 7│ 180│W │L│Byrd          ║37│ 7│11│ 6 │ 3│ 3│.297│
│Apr-03│Away│Boston        │ 1│Pick│L │R│Ames          ║31│ 1│ 5│ 0 │ 3│ 9│.161│
│Apr-04│Away│Boston        │ 2│ 100│  │L│Byrd          ║ 0│ 0│ 0│ 0 │ 0│ 0│.000│
│Apr-05│HOME│Boston        │ 6│    │L │R│Ames          ║36│ 6│10│ 5 │ 3│ 4│.278│
│Apr-06│HOME│Boston        │ 0│-130│NP│R│Ames          ║ 0│ 0│ 0│ 0 │ 0│ 0│.000│)");
  // The opponent's row also has the total and its outcome: 5 + 3 = 8 is under 8.5, 7 + 2 = 9 is a
  // push, and 8 + 6 = 14 is over 7.0. Without a total or a score there is a dash.
  EXPECT_EQ(batting.Rows(7, 22, 3), R"(
│      │ART │Seattle       │ 3│8.5 │U │L│Cole          ║33│ 3│ 7│ 2 │ 3│ 7│.212│
│      │ART │Seattle       │ 2│9.0 │P │L│Cole          ║32│ 2│ 6│ 1 │ 3│ 8│.188│
│      │NAT │Texas         │ 4│10.0│U │R│Dunn          ║34│ 4│ 8│ 3 │ 3│ 6│.235│
│      │NAT │Texas         │ 2│    │- │R│Dunn          ║ 0│ 0│ 0│ 0 │ 0│ 0│.000│
│      │NAT │Seattle       │ 8│7.0 │O │L│Cole          ║38│ 8│12│ 7 │ 3│ 2│.316│
│      │NAT │Seattle       │ 0│8.0 │- │L│Cole          ║ 0│ 0│ 0│ 0 │ 0│ 0│.000│)");
  // Column 30 is the last digit of the score. Boston won this game, so its score is set off and
  // Seattle's is not.
  EXPECT_EQ(batting.ColorsAt(6, 30), kNote);
  EXPECT_EQ(batting.ColorsAt(7, 30), kText);
  EXPECT_EQ(Boston("Tab").Rows(9, 10), R"(
│Apr-02│Aw│Bost│ 7│L│Byrd          │ 6.2│ 4│ 2│ 1│ 2│ 5│ 1│122│102│.836│27│.148│
│ 180  │AR│Seat│ 2│L│Cole          │ 6.2│ 9│ 7│ 6│ 2│ 5│ 1│127│107│.843│32│.281│)");
}

// In the four box scores Boston has 19 runs and its opponents 17.
TEST_F(TeamView, SumsTheLog) {
  const Shot shot = Boston("F1");
  // The averages in the top row cover the five played games, with 21 / 5 = 4.20 runs. Those below
  // cover the four box scores, with 19 / 4 = 4.75.
  EXPECT_EQ(shot.Rows(6, 6) + shot.Rows(12, 14, 2) + shot.Rows(20, 22, 2), R"(
│  5    │  2 │  2   │.400  │ $  175│ 4.20 │ 3.80 │                             │
│Boston        │34.75│ 8.75│.252 │ 4.75│ 3.75│ 3.00│ 5.25│                     │
│Opponents     │34.25│ 8.25│.241 │ 4.25│ 3.25│ 3.00│ 5.75│                     │
│Boston        │ 6.20│ 6.25│ 4.25│ 3.25│ 2.00│ 5.00│124.25│104.25│29.25│.214 │ │
│Opponents     │ 6.20│ 6.75│ 4.75│ 3.75│ 2.00│ 5.00│124.75│104.75│29.75│.227 │ │)");
  // The totals have to lead back to the page they were opened from, here the pitching.
  EXPECT_EQ(Boston("Tab F1 Enter").Cells, Boston("Tab").Cells);
}

TEST_F(TeamView, TakesEachNumberFromItsOwnFieldAndSide) {
  // Boston is the underdog here, so its figures are the second set, from 40 up. One game has no
  // innings for it and another no pitches, yet the averages stay at 5.10 and 153.00, as a zero
  // does not count as an entry.
  std::vector<GameRecord> games(3, Game(401, "Texas", "Boston").Numbered());
  // What is not entered does not lower an average.
  games[1].Dog.PitIP = 0;
  games[2].Dog.PitPT = 0;
  SetGames(games);
  const Shot totals = Boston("F1");
  EXPECT_EQ(Boston("").Rows(6, 6) + Boston("Tab").Rows(6, 6) + totals.Rows(12, 14, 2) +
                totals.Rows(20, 22, 2),
            R"(
│Apr-01│Away│Boston        │40│    │W │ │              ║91│42│43│44 │45│46│.473│
│Apr-01│Aw│Bost│40│ │              │ 5.1│47│48│49│50│51│52│153│ 54│.353│55│.855│
│Boston        │91.00│43.00│.473 │42.00│44.00│45.00│46.00│                     │
│Opponents     │61.00│13.00│.213 │12.00│14.00│15.00│16.00│                     │
│Boston        │ 5.10│47.00│48.00│49.00│50.00│51.00│153.00│ 54.00│55.00│.855 │ │
│Opponents     │ 6.20│17.00│18.00│19.00│20.00│21.00│123.00│ 24.00│25.00│.680 │ │)");
}

TEST_F(TeamView, SplitsTheLogBySituationWithThePickEmAt110) {
  const Shot shot = Boston("F2");
  // The pick'em costs 110 here, so the sum is 100 + 180 - 110 = 170 and not the 175 of the totals.
  // A division that Boston has not met gets dashes, which differ from a row of zeros.
  EXPECT_EQ(shot.Rows(6, 21), R"(
│All Games                │  5    │  2 │  2   │.400  │$  170 │ 4.20 │ 3.80 │   │
│Home Games               │  2    │  1 │  1   │.500  │$  100 │ 5.50 │ 5.50 │   │
│Away Games               │  3    │  1 │  1   │.333  │$   70 │ 3.33 │ 2.67 │   │
│Natural Surface          │  3    │  0 │  2   │.000  │$ -110 │ 3.00 │ 4.67 │   │
│Artificial Surface       │  2    │  2 │  0   │%1.000│$  280 │ 6.00 │ 2.50 │   │
│Outdoor Stadiums         │  4    │  1 │  2   │.250  │$  -10 │ 3.50 │ 4.25 │   │
│Dome Stadiums            │  1    │  1 │  0   │%1.000│$  180 │ 7.00 │ 2.00 │   │
│RH Starting Pitchers     │  3    │  1 │  2   │.333  │$  -10 │ 4.00 │ 5.00 │   │
│LH Starting Pitchers     │  2    │  1 │  0   │.500  │$  180 │ 4.50 │ 2.00 │   │
│VS RH Starting Pitchers  │  2    │  0 │  1   │.000  │$ -110 │ 1.50 │ 3.00 │   │
│VS LH Starting Pitchers  │  3    │  2 │  1   │.667  │$  280 │ 6.00 │ 4.33 │   │
│VS East Division         │-------│----│------│------│-------│------│------│   │
│VS Cent Division         │-------│----│------│------│-------│------│------│   │
│VS West Division         │  5    │  2 │  2   │.400  │$  170 │ 4.20 │ 3.80 │   │
│AS Favorite              │  1    │  1 │  0   │%1.000│$  100 │ 5.00 │ 3.00 │   │
│AS Underdog              │  2    │  1 │  0   │.500  │$  180 │ 4.50 │ 2.00 │   │)");
  // Column 55 is the start of the money: a gain of 170 is set off, a loss of 110 is muted.
  EXPECT_EQ(shot.ColorsAt(6, 55), kNote);
  EXPECT_EQ(shot.ColorsAt(9, 55), kMuted);
}

TEST_F(TeamView, NarrowsTheLogBySearch) {
  // The search opens on all games and wraps round, so Up leads to its last item, the choice of an
  // opponent. Twelve steps from there reach Texas, met on days 3 and 4. The last club of that list
  // was not met, which must give an empty log. In the final case the second search starts afresh,
  // so Enter brings back all six days.
  for (const auto& [keys, days] : std::initializer_list<std::pair<const char*, const char*>>{
           {"F4 Down Escape Enter", "156"},
           {"F4 Down*7 Enter", "34"},
           {"F4 Up*3 Enter", "16"},
           {"F4 Up Enter Down*12 Enter", "34"},
           {"F4 Up Enter Up Enter", ""},
           {"F4 Down Enter F4 Enter", "123456"},
       }) {
    EXPECT_EQ(Days(Boston(keys)), days) << keys;
  }
  EXPECT_THAT(Boston("F4 Up Enter Down*12 Enter F1").Row(4), HasSubstr("│VS Texas"));
}

TEST_F(TeamView, MeansTheDivisionsOfTheChosenLeague) {
  std::vector<GameRecord> games;  // on each day against the division with that code
  for (int day = 1; day <= 6; ++day) {
    for (const char* club : {"Boston", "Atlanta"}) {
      // The opponent's division code equals the day, so the days listed name the codes that a
      // search let through. For Boston the three division items must find 1 to 3, for Atlanta 4 to
      // 6.
      games.emplace_back(Game(400 + day, club, "X")).Dog.Division = static_cast<DivisionCode>(day);
    }
  }
  SetGames(games);
  std::string american;
  std::string national;
  for (const std::string search : {"F4 Down*9 Enter", "F4 Down*10 Enter", "F4 Down*11 Enter"}) {
    american += Days(Boston(search)) + ' ';
    national += Days(Main("Down*3 Enter Down Enter Enter " + search)) + ' ';
  }
  EXPECT_EQ(american + national, "1 2 3 4 5 6 ");
}

TEST_F(TeamView, NarrowsTheLogToOneOfTheClubsPitchers) {
  // With no pitcher to choose, both Escape and Enter must leave the log as it was.
  EXPECT_EQ(Boston("Tab F3 Escape F3 Enter").Cells, Boston("Tab").Cells);  // there are none yet
  // The Texas pitcher comes first in the file, so a list that ignored the club would give Ames for
  // Down Enter. With Boston's own two it gives Byrd, who started on days 2 and 4.
  folder_.Write(kPitcherFile,
                EncodeRecords(std::vector<PitcherRecord>{{Name("Dunn"), Name("Texas")},
                                                         {Name("Ames"), Name("Boston")},
                                                         {Name("Byrd"), Name("Boston")}}));
  EXPECT_EQ(Days(Boston("F3 Down Enter")), "24");
  // The totals then carry the pitcher's name in place of the club's.
  EXPECT_EQ(Boston("F3 Down Enter F1").Text(20, 2, 4), "Byrd");
}

TEST_F(TeamView, ScrollsALogOfAnyLengthAndListsAGameAgainstItselfOnce) {
  std::vector<GameRecord> games(200, Game(401, "Boston", "Texas"));
  // Boston is on both sides of this game, so a log that went by sides would list it twice and end
  // in 22.
  games.push_back(Game(402, "Boston", "Boston"));
  SetGames(games);
  // PgDn reaches the end of the 201 games and Down stays there. Up moves back by one game, which
  // takes the one of April 2 off the page.
  EXPECT_EQ(Days(Boston("PgDn Down")), "111112");
  EXPECT_EQ(Days(Boston("PgDn Up")), "111111");
}

}  // namespace
}  // namespace tarnwick
