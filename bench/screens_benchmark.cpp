// Times every report and predictor screen from its menu item to its cells, file reading included.
//
// "/1" is a full season of 2,268 games. "/10" holds each of those games ten times, so it has ten
// times the history and also ten times the games of a day.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <vector>

#include "main/reports/fav_dog_report.h"
#include "main/reports/league_leaders.h"
#include "main/reports/over_under_report.h"
#include "main/reports/situation_report.h"
#include "main/reports/stat_analysis.h"
#include "main/reports/team_report.h"
#include "main/reports/team_view.h"
#include "predictor/screens/game_analysis.h"
#include "predictor/screens/game_power_forecast.h"
#include "predictor/screens/pitcher_match_up.h"
#include "predictor/screens/quick_predictors.h"
#include "predictor/screens/team_match_up.h"
#include "predictor/screens/test_predictor.h"
#include "shared/platform/files.h"
#include "shared/season/file_names.h"
#include "shared/season/record_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_terminal.h"
#include "tools/simulated_season.h"

namespace tarnwick {
namespace {

// LaySeason writes the season under the file name of this year and PlainRead reads it back under
// the same name.
constexpr int kYear = 1995;
constexpr DateCode kLastDay = MakeDate(9, 27);
constexpr DateCode kLastWeek = MakeDate(9, 21);
constexpr DateRange kWholeYear{MakeDate(1, 1), MakeDate(12, 31)};

// Reads the bytes of the game file without decoding or drawing anything, which gives the share of
// file reading alone to hold against the screens. DoNotOptimize keeps the compiler from dropping a
// read whose result nobody uses.
void PlainRead(Context& context) {
  benchmark::DoNotOptimize(ReadFile(context.Folder.PathOf(GameFileName(kYear)), IfMissing::Fail));
}

// Each script ends by leaving its screen.
struct Case {
  const char* Name;
  // The script must lead all the way out of the screen, because Open has to return before the next
  // iteration can start.
  const char* Keys;
  // A plain function pointer, so the lambdas in the table cannot capture anything. A screen that
  // takes nothing but the Context, such as TeamReport, is entered directly.
  void (*Open)(Context&);
};

// clang-format off
constexpr auto kCases = std::to_array<Case>({
    {"PlainRead",       "",                         PlainRead},
    {"GameLog",         "Enter Escape",             [](Context& c) { TeamView(c, LeagueCode::American); }},
    {"StatTotals",      "Enter F1 Escape*2",        [](Context& c) { TeamView(c, LeagueCode::American); }},
    {"SituationTable",  "Enter F2 Escape*2",        [](Context& c) { TeamView(c, LeagueCode::American); }},
    {"SituationSearch", "Enter F4 Enter Escape",    [](Context& c) { TeamView(c, LeagueCode::American); }},
    {"TeamReport",      "Escape",                   TeamReport},
    {"BattingLeaders",  "Escape",                   [](Context& c) { LeagueLeaders(c, LeadersOf::Batting, Viewpoint::For); }},
    {"PitchingLeaders", "Escape",                   [](Context& c) { LeagueLeaders(c, LeadersOf::Pitching, Viewpoint::Against); }},
    {"StatAnalysis",    "Escape",                   [](Context& c) { StatAnalysis(c, StatClass::AllGames); }},
    {"FavDogReport",    "Escape",                   [](Context& c) { FavDogReport(c, kWholeYear); }},
    {"LineBandDetail",  "Enter Escape*2",           [](Context& c) { FavDogReport(c, kWholeYear); }},
    {"SituationReport", "Escape",                   SituationReport},
    {"OverUnderReport", "Escape",                   OverUnderReport},
    {"GameAnalysis",    "Enter Escape*2",           [](Context& c) { DayGameList(c, kLastDay, {{GameAnalysis}}); }},
    {"QuickPredictor",  "Escape",                   [](Context& c) { QuickPredictor(c, kLastDay); }},
    {"PicksAnalysis",   "Tab F3 Escape*2",          [](Context& c) { QuickPredictor(c, kLastDay); }},
    {"TestPredictor",   "Escape",                   [](Context& c) { TestPredictor(c, kLastWeek); }},
    {"PowerForecast",   "Enter Enter Escape*2",     [](Context& c) { DayGameList(c, kLastDay, {{GamePowerForecast}}); }},
    {"PowerPredictor",  "=20 Enter Escape",         [](Context& c) { PowerPredictor(c, kLastDay); }},
    {"TeamMatchUp",     "=20 Enter Escape",         [](Context& c) { TeamMatchUp(c, kLastDay); }},
    {"TeamGameLog",     "=20 Enter Enter Escape*2", [](Context& c) { TeamMatchUp(c, kLastDay); }},
    {"PitcherMatchUp",  "=20 Enter Escape",         [](Context& c) { PitcherMatchUp(c, kLastDay); }},
    {"StarterGameLog",  "=20 Enter Enter Escape*2", [](Context& c) { PitcherMatchUp(c, kLastDay); }},
});
// clang-format on

void Measure(benchmark::State& state, const Case& screen, const DataFolder& folder) {
  // Parsed before the loop, so the time of parsing is not measured.
  const std::vector<ScriptedKey> keys = ParseKeys(screen.Keys);
  for ([[maybe_unused]] auto iteration : state) {
    // Terminal, console and context are made anew in each iteration. The script then starts at its
    // first key, and no cells or season data held by these objects carry over from the run before.
    // Their construction is part of the measured time.
    ScriptedTerminal terminal(keys);
    Console console(terminal);
    Context context(console, folder);
    screen.Open(context);
  }
}

// Simulates one season from the clubs of the folder and writes it there as the game file of kYear.
void LaySeason(const ScratchFolder& folder, std::size_t copies) {
  const SimulatedSeason season = SimulateSeason(folder.Data().ReadTeams(), {MakeDate(4, 1), 162});
  std::vector<GameRecord> games;
  // The copies of a game are inserted side by side, which keeps the games in the season's order.
  // With ten copies the first game fills places 0 to 9 and the second 10 to 19, so 2,268 games
  // become 22,680 records.
  for (const GameRecord& game : season.Games) games.insert(games.end(), copies, game);
  folder.Write(GameFileName(kYear), EncodeRecords(games));
}

// Lays both seasons once, then registers each screen for both of them.
void RunBenchmarks() {
  const ScratchFolder single;
  const ScratchFolder tenfold;
  LaySeason(single, 1);
  LaySeason(tenfold, 10);
  for (const Case& screen : kCases) {
    // The lambda holds references to the two local folders, so it may run only while this function
    // is active. RegisterBenchmark keeps its own copy of the lambda, and `screen` refers to an
    // element of kCases, so the end of a loop pass does no harm.
    const auto measure = [&](benchmark::State& state) {
      // range(0) is the number given to Arg below: 1 selects the single season, 10 the tenfold
      // one.
      Measure(state, screen, (state.range(0) == 1 ? single : tenfold).Data());
    };
    benchmark::RegisterBenchmark(screen.Name, measure)
        ->Arg(1)
        ->Arg(10)
        ->Unit(benchmark::kMicrosecond);
  }
  // Has to run here and not in main, because the folders that the registered lambdas refer to end
  // with this function.
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace tarnwick

// Initialize takes the flags it knows out of argv. Whatever is left is unknown and ends the
// program with 1 before a season is written.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tarnwick::RunBenchmarks();
  benchmark::Shutdown();
}
