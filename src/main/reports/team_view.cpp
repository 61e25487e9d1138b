/*
 * Runs the game log of one club: pick the club, build its log, then browse it until ESC. F1 and F2
 * show totals over the current log and return to it, while F3 and F4 change the filter, which ends
 * the browsing so that TeamView can build a new log.
 */
#include "main/reports/team_view.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "main/figures/game_log.h"
#include "main/reports/game_log_screen.h"
#include "main/reports/team_searches.h"
#include "main/reports/team_totals.h"
#include "shared/screen/boxes.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {
namespace {

Name TeamPick(Context& context, LeagueCode league) {
  // The box has 7 rows by 2 columns. The list is padded to full boxes: 0 or 14 clubs give 14
  // places, 15 give 28.
  constexpr std::size_t kPlaces = 14;
  std::vector<TeamRecord> teams = context.Folder.ReadTeams();
  std::erase_if(teams, [&](const TeamRecord& team) { return team.League != league; });
  // The highlight moves over every place of the box, taken or not.
  teams.resize(std::max((teams.size() + kPlaces - 1) / kPlaces, std::size_t{1}) * kPlaces);

  DrawPopup(context.Ui, {7, 24, 15, 55});
  context.Ui.Write({7, 26}, kPrompt, "Select Team");
  PickList list(NamesOf(teams),
                {.First = {8, 26}, .Rows = 7, .Columns = 2, .ColumnStep = 15, .Across = 7});
  list.Serve(context.Ui);
  // The padding keeps the index valid, but a place without a club returns the name of a blank
  // record.
  return teams[list.Current()].Name;
}

// Returns true when the filter has been set anew, and false on ESC.
bool BrowseGameLog(Context& context, LogFilter& filter, const GameLog& log) {
  Console& console = context.Ui;
  GameLogScreen screen(filter.Team, log);
  // Each round redraws the log, since a totals screen or an empty pitcher box may have covered it.
  while (true) {
    screen.Draw(console);
    switch (const Key key = console.PollKey()) {
      case Key::Escape: return false;
      case Key::F1:
        DrawStatTotals(console, filter, log);
        console.PollKey();
        break;
      case Key::F2:
        DrawSituationTable(console, filter, log);
        console.PollKey();
        break;
      case Key::F3:
        if (PitcherPick(context, filter)) return true;
        break;
      case Key::F4: SituationSearch(context, filter); return true;
      default: screen.Obey(key);
    }
  }
}

}  // namespace

void TeamView(Context& context, LeagueCode league) {
  LogFilter filter{TeamPick(context, league), league};
  const std::vector<GameRecord> season = context.Season.ReadGames();
  // Each log is built from the whole season, so a new search replaces the last one instead of
  // narrowing it further. The log is a temporary that lives until BrowseGameLog returns.
  while (BrowseGameLog(context, filter, BuildGameLog(season, filter))) {
  }
}

}  // namespace tarnwick
