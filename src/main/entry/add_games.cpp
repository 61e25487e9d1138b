/*
 * Builds new games for one date out of two picks from the club list. Each pass of AddGames starts
 * a fresh record, asks TeamPickList for the home club and then the away club, and redraws the
 * GameBox after each step to show the record so far. ESC at the home club ends the screen, while
 * ESC at the away club only drops the record and starts again.
 */
#include "main/entry/add_games.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "main/entry/game_box.h"
#include "shared/screen/boxes.h"
#include "shared/season/file_names.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {
namespace {

constexpr Frame kTeamBox = R"(
╔─────────────────────────────╗
│                             │
╠──────────────╦──────────────╣
│              │              │
╠──────────────╬──────────────╣
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
│              │              │
╚──────────────╩──────────────╝
)"_cp437;

// Item 14 is the first of the second column, so the headings "American" and "National" hold only
// while the team file lists fourteen American clubs first. A step across moves by 14 as well, from
// item 3 to item 17.
constexpr int kTeamsInColumn = 14;
constexpr ListLayout kTeamLayout{.First = {7, 3},
                                 .Rows = kTeamsInColumn,
                                 .Columns = 2,
                                 .ColumnStep = 15,
                                 .Width = 14,
                                 .Across = kTeamsInColumn};

// The list of all clubs. Its highlight carries over from one pick to the next.
class TeamPickList {
 public:
  explicit TeamPickList(const DataFolder& folder) : teams_(folder.ReadTeams()) {}

  // Item 17 goes to 17 - 3 = 14 and item 5 to 0, so the highlight stays in its league.
  void GoToTopOfColumn() { current_ -= current_ % kTeamsInColumn; }

  // Null after ESC.
  const TeamRecord* Pick(Console& console, std::string_view title) {
    DrawPopup(console, kTeamBox, {2, 2});
    console.Write(kPrompt, {{2, 3, "(ESC) To Exit"}, {3, 9, title}});
    console.Write(kNote, {{5, 3, "** American **"}, {5, 18, "** National **"}});
    console.DropWaitingKey();
    PickList list(NamesOf(teams_), kTeamLayout, current_);
    while (true) {
      const Key key = list.Serve(console, {Key::Enter, Key::Escape});
      // Kept after ESC too, so the next pick starts where this one was left.
      current_ = list.Current();
      if (key == Key::Escape) return nullptr;
      // With no clubs there is nothing to point to, so ENTER is ignored and only ESC leaves. The
      // pointer refers into teams_ and is valid as long as this list exists.
      if (!teams_.empty()) return &teams_[current_];
    }
  }

 private:
  std::vector<TeamRecord> teams_;
  std::size_t current_ = 0;
};

TeamSide SideOf(const TeamRecord& team) {
  TeamSide side;
  side.Team = team.Name;
  side.Division = team.Division;
  return side;
}

}  // namespace

void AddGames(Context& context, DateCode date) {
  Console& console = context.Ui;
  LoadScreenImage(console, context.Folder, kEntryImage);
  TeamPickList teams(context.Folder);
  const GameBox box({2, 40}, "Add Game:");
  while (true) {
    GameRecord game;
    game.Date = date;
    // The home club is entered as the favourite until the lines are known. The site must say so,
    // because GameBox finds the home club through it.
    game.FavSite = SiteCode::Home;
    box.Draw(console, game);

    teams.GoToTopOfColumn();
    const TeamRecord* home = teams.Pick(console, "Select HOME Team");
    if (home == nullptr) return;
    game.Surface = home->Surface;
    game.Stadium = home->Stadium;
    game.Fav = SideOf(*home);
    box.Draw(console, game);

    const TeamRecord* away = teams.Pick(console, "Select AWAY Team");
    if (away == nullptr) continue;
    game.Dog = SideOf(*away);
    box.Draw(console, game);

    // YES is preset, so ENTER alone stores the game. No refusal keys are passed, so ESC does not
    // answer here.
    if (box.Ask(console, Answer::Yes) == Answer::Yes) context.Season.AddGame(game);
  }
}

}  // namespace tarnwick
