/*
 * Lets the user narrow a game log by choosing from a red box on the screen. Both searches build a
 * list of texts, get back the index of the chosen one, and use it on a list kept in the same order
 * to fill the filter.
 */
#include "main/reports/team_searches.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/reports/situation_texts.h"
#include "shared/screen/boxes.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {
namespace {

constexpr Frame kPickBox = R"(
╔────────────────╗
│                │
╠────────────────╣
│                │
╠────────────────╣
│                │
╠────────────────╣
│                │
╠────────────────╣
│                │
╠────────────────╣
│                │
╚────────────────╝
)"_cp437;

// Returns the index of the item chosen. Only an empty box can be left with ESC.
std::size_t PickFromBox(Console& console, std::string_view title, std::vector<std::string> items) {
  constexpr Colors kBlackShadow = kNote.On(Color::Black);
  kPickBox.Draw(console, {3, 2}, kMuted.On(Color::Red));
  // The frame covers rows 3 to 15 and columns 2 to 19, so the shadow is column 20 and row 16, the
  // latter starting one column in.
  console.Fill({3, 20, 15, 20}, kBlackShadow, ' ');
  console.Fill({16, 3, 16, 20}, kBlackShadow, ' ');
  console.Write({3, 4}, kPrompt.On(Color::Red), title);

  // This must be worked out before the items are moved into the list. With items present it merely
  // repeats Enter, so ESC does nothing.
  const Key also_ends = items.empty() ? Key::Escape : Key::Enter;
  PickList list(std::move(items), {.First = {4, 3}, .Rows = 6, .RowStep = 2, .Width = 16});
  list.Serve(console, {Key::Enter, also_ends}, {.Item = kText.On(Color::Red), .Current = kText});
  return list.Current();
}

// Short lists are padded with blank records to 29 places, so 26 clubs get 3 more. Choosing such a
// place returns the name of a blank record.
Name OpponentPick(Context& context, std::string_view title) {
  constexpr std::size_t kFewestPlaces = 29;
  std::vector<TeamRecord> teams = context.Folder.ReadTeams();
  teams.resize(std::max(teams.size(), kFewestPlaces));
  return teams[PickFromBox(context.Ui, title, NamesOf(teams))].Name;
}

}  // namespace

bool PitcherPick(Context& context, LogFilter& filter) {
  const std::vector<PitcherRecord> pitchers = context.Season.ReadPitchers(filter.Team);
  const std::size_t chosen = PickFromBox(context.Ui, "Select Pitcher", NamesOf(pitchers));
  // The empty box has been shown and left by now; its index must not be used.
  if (pitchers.empty()) return false;
  filter.Situation = TeamViewSituation::WithPitcher;
  filter.Chosen = pitchers[chosen].Name;
  return true;
}

void SituationSearch(Context& context, LogFilter& filter) {
  constexpr std::string_view kTitle = "Search FOR";
  std::vector<TeamViewSituation> situations;
  std::vector<std::string> items;
  for (const SituationText& text : kSituationTexts) {
    // Skipped entries shift the box positions against kSituationTexts, so the situations are
    // collected alongside the items.
    if (text.SearchItem.empty()) continue;
    situations.push_back(text.Situation);
    items.emplace_back(text.SearchItem);
  }
  situations.push_back(TeamViewSituation::VsOpponent);
  items.emplace_back("VS Team        ");

  // The list holds at least the "VS Team" item, so the index is valid.
  filter.Situation = situations[PickFromBox(context.Ui, kTitle, std::move(items))];
  if (filter.Situation == TeamViewSituation::VsOpponent) {
    filter.Chosen = OpponentPick(context, kTitle);
  }
}

}  // namespace tarnwick
