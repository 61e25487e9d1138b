// Every screen of QZMAIN is reached from this file.
#include "main/menus.h"

#include <optional>
#include <string_view>

#include "main/days/day_games_view.h"
#include "main/entry/add_games.h"
#include "main/entry/delete_game.h"
#include "main/entry/enter_lines.h"
#include "main/entry/enter_pitchers.h"
#include "main/entry/score_entry.h"
#include "main/reports/fav_dog_report.h"
#include "main/reports/league_leaders.h"
#include "main/reports/over_under_report.h"
#include "main/reports/situation_report.h"
#include "main/reports/stat_analysis.h"
#include "main/reports/team_report.h"
#include "main/reports/team_view.h"
#include "main/utilities/change_year.h"
#include "main/utilities/listings.h"
#include "shared/season/file_names.h"
#include "shared/widgets/day_game_list.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/menu.h"

namespace tarnwick {
namespace {

// This is both the item's text and the mark by which MainStart knows it, so both places must use
// the constant.
constexpr std::string_view kPredictorItem = "Game Predictor  ";

constexpr GameTask kLinesTask{EnterLines, {32, "** Enter Lines **"}};
constexpr GameTask kPitchersTask{EnterPitchers, {30, "** Enter Pitchers **"}};

// clang-format off
void ViewSchedule(Context& c)        { DayGamesView(c, EnterDateBox(c.Ui), DayLayout::Schedule); }
// These small functions give the items a common shape, a function that takes just a Context. The
// date, layout or league is filled in here, and where a date is needed its box is asked before the
// screen opens.
void ViewLines(Context& c)           { DayGamesView(c, EnterDateBox(c.Ui), DayLayout::Lines); }
void ViewScores(Context& c)          { DayGamesView(c, EnterDateBox(c.Ui), DayLayout::Scores); }
void ViewAddGames(Context& c)        { AddGames(c, EnterDateBox(c.Ui)); }
// A list of one task, written without the second member that kLinesTask and kPitchersTask give.
void ViewDeleteGame(Context& c)      { DayGameList(c, EnterDateBox(c.Ui), {{DeleteGame}}); }
// Both entry items offer the same two tasks; only the order differs, lines first here and pitchers
// first in the next function.
void ViewEnterLines(Context& c)      { DayGameList(c, EnterDateBox(c.Ui), {kLinesTask, kPitchersTask}); }
void ViewEnterPitchers(Context& c)   { DayGameList(c, EnterDateBox(c.Ui), {kPitchersTask, kLinesTask}); }
void ViewEnterScores(Context& c)     { ScoreEntry(c, EnterDateBox(c.Ui)); }
void ViewAmericanLeague(Context& c)  { TeamView(c, LeagueCode::American); }
void ViewNationalLeague(Context& c)  { TeamView(c, LeagueCode::National); }
void ViewFavDog(Context& c)          { FavDogReport(c, DateRangeBox(c.Ui)); }
void ViewBattingFor(Context& c)      { LeagueLeaders(c, LeadersOf::Batting, Viewpoint::For); }
void ViewBattingAgainst(Context& c)  { LeagueLeaders(c, LeadersOf::Batting, Viewpoint::Against); }
void ViewPitchingFor(Context& c)     { LeagueLeaders(c, LeadersOf::Pitching, Viewpoint::For); }
void ViewPitchingAgainst(Context& c) { LeagueLeaders(c, LeadersOf::Pitching, Viewpoint::Against); }
void ViewWriteDayFile(Context& c)    { WriteDayFile(c, EnterDateBox(c.Ui)); }
void ViewScoreSheet(Context& c)      { ScoreSheet(c, EnterDateBox(c.Ui)); }
// clang-format on

template <StatClass Class>
void ViewStatAnalysis(Context& context) {
  // A menu item holds a function and no argument, so the class is fixed as a template argument and
  // each class gets a function of its own.
  StatAnalysis(context, Class);
}

// Opened from the Trends menu, one level deeper than the other submenus. It passes an empty
// keys_to_leave, where the others rely on the default.
void StatAnalysisMenu(Context& context) {
  RunSubmenu(context, "STAT Analysis  ",
             {
                 {"All Games       ", ViewStatAnalysis<StatClass::AllGames>},
                 {"NAT-Surface     ", ViewStatAnalysis<StatClass::NaturalSurface>},
                 {"ART-Surface     ", ViewStatAnalysis<StatClass::ArtificialSurface>},
                 {"Outdoor Stadium ", ViewStatAnalysis<StatClass::OutdoorStadium>},
                 {"Dome Stadium    ", ViewStatAnalysis<StatClass::DomeStadium>},
                 {"American League ", ViewStatAnalysis<StatClass::AmericanLeague>},
                 {"National League ", ViewStatAnalysis<StatClass::NationalLeague>},
             },
             /*keys_to_leave=*/{});
}

// Each of these items asks for its own date, so a date entered in one does not carry over to the
// next.
void ScheduleMenu(Context& context) {
  RunSubmenu(context, "Schedule        ",
             {
                 {"View Schedule   ", ViewSchedule},
                 {"Add Game(s)     ", ViewAddGames},
                 {"Delete Game     ", ViewDeleteGame},
             });
}

// View Pitchers shares ViewLines, so a change to that layout shows under both items.
void LinesPitchersMenu(Context& context) {
  RunSubmenu(context, "Lines & Pitchers",
             {
                 {"View Lines      ", ViewLines},
                 {"View Pitchers   ", ViewLines},
                 {"Enter Lines     ", ViewEnterLines},
                 {"Enter Pitchers  ", ViewEnterPitchers},
             });
}

void ScoresStatsMenu(Context& context) {
  RunSubmenu(context, "Scores & Stats",
             {
                 {"View Scores     ", ViewScores},
                 {"Enter Scores    ", ViewEnterScores},
             });
}

void ViewTeamsMenu(Context& context) {
  RunSubmenu(context, "View Teams",
             {
                 {"American League ", ViewAmericanLeague},
                 {"National League ", ViewNationalLeague},
             });
}

// Three of the reports take just a Context and stand here without a wrapper; ViewFavDog is needed
// because its report wants a date range first.
void TrendsMenu(Context& context) {
  RunSubmenu(context, "Trends    ",
             {
                 {"*Fav* VS *Dog*  ", ViewFavDog},
                 {"Situation Report", SituationReport},
                 {"STAT Anaylsis   ", StatAnalysisMenu},
                 {"OU Report       ", OverUnderReport},
                 {"Team Report     ", TeamReport},
             });
}

// The four items cross two choices: LeadersOf picks the figures, and Viewpoint decides whether
// they are a club's own or its opponents'.
void LeagueLeadersMenu(Context& context) {
  RunSubmenu(context, "League Leaders",
             {
                 {"Batting FOR     ", ViewBattingFor},
                 {"Batting AGAINST ", ViewBattingAgainst},
                 {"Pitching FOR    ", ViewPitchingFor},
                 {"Pitching AGAINST", ViewPitchingAgainst},
             });
}

void UtilitiesMenu(Context& context) {
  RunSubmenu(context, "Utilities     ",
             {
                 {"Change Year     ", ChangeYear},
                 {"Missing Data    ", MissingDataReport},
                 {"Sort Data-Base  ", nullptr},  // the file is never out of date order
                 {"Write to File   ", ViewWriteDayFile},
                 {"Score Sheet     ", ViewScoreSheet},
             });
}

// Returns nothing when the user leaves the program.
std::optional<MenuItem> MainMenu(Context& context) {
  // Built once, outside the loop, so the same menu object goes on serving after a change of year.
  Menu menu("Main Menu       ",
            {
                {"Schedule        ", ScheduleMenu},
                {"Lines & Pitchers", LinesPitchersMenu},
                {"Scores & Stats  ", ScoresStatsMenu},
                {"View Teams      ", ViewTeamsMenu},
                {kPredictorItem, nullptr},
                {"Trends & Reports", TrendsMenu},
                {"League Leaders  ", LeagueLeadersMenu},
                {"Utilities       ", UtilitiesMenu},
            },
            kExitItem);
  DrawMenuFrame(context);
  while (true) {
    // Done on each turn before the menu reads a key, so that a key left waiting is not taken as a
    // choice.
    context.Ui.DropWaitingKey();
    const Key key = menu.Serve(context.Ui, {Key::Escape, Key::Tab});
    // The item is returned by value, since the menu is local and a pointer into it must not leave
    // this function.
    if (const MenuItem* item = menu.Chosen(key)) return *item;
    // Here no item was chosen, so any key but Tab ends the menu. Tab changes the year, redraws it
    // and serves the menu again within the same frame.
    if (key != Key::Tab) return std::nullopt;
    YearToggle(context);
    DrawSeasonYear(context);
  }
}

void ShowUntilKey(Console& console, const DataFolder& folder, std::string_view image) {
  LoadScreenImage(console, folder, image);
  // Which key it is makes no difference: the result is dropped.
  console.PollKey();
}

void StartUpIntro(Console& console, const DataFolder& folder) {
  // A true return flag skips both images. MainStart calls this before its loop, so the flag is
  // taken once in a run.
  if (folder.TakeReturnFlag()) return;
  ShowUntilKey(console, folder, kFirstIntroImage);
  ShowUntilKey(console, folder, kSecondIntroImage);
}

// Reached only when the main menu returns no item; the hand-over to the predictor passes it by.
void ClosingScreens(Console& console, const DataFolder& folder) {
  ShowUntilKey(console, folder, kClosingImage);
}

}  // namespace

// Shows the introduction, then serves one main menu choice on each turn of the loop. Leaving the
// menu shows the closing image and returns nothing, while the predictor item returns its program
// at once.
NextProgram MainStart(Console& console, const DataFolder& folder) {
  StartUpIntro(console, folder);
  while (true) {
    // The Context is made anew after each opened item, so nothing may keep a reference to it
    // beyond one turn.
    Context context(console, folder);
    const std::optional<MenuItem> item = MainMenu(context);
    if (!item) break;
    // This test must come before Open: the predictor item holds a null function, which must not be
    // called.
    if (item->Text == kPredictorItem) return kPredictorProgram;
    item->Open(context);
  }
  ClosingScreens(console, folder);
  return std::nullopt;
}

}  // namespace tarnwick
