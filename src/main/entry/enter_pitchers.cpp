/*
 * Sets both starters of a selected game from the pitcher lists of their clubs. PitcherPickList
 * fills in one side and returns once a pitcher is chosen; its last item opens AddPitcherForm
 * instead, after which the list is read and shown again. EnterPitchers does this for the favourite
 * and then the underdog on a copy of the game, and stores that copy after both.
 */
#include "main/entry/enter_pitchers.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "shared/screen/boxes.h"
#include "shared/text/strings.h"
#include "shared/widgets/field_editor.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {
namespace {

constexpr Frame kAddPitcherBox = R"(
╔──────────────┬───╗
│              │   │
├──────────────┼───┤
│              │   │
╚──────────────┴───╝
)"_cp437;

// From the second page on, a page's last row is the first of the next and moving onto it turns
// the page. Only the fifth page keeps its last row.
std::size_t PitcherPageStart(std::size_t index) {
  // Pages start at 0, 7, 13, 19 and 25. Index 12 gives 12 - 5 % 6 = 7, while 13 starts its own
  // page. Index 31 would start a page too, but is held on the one from 25.
  constexpr std::size_t kSecondPage = 7;
  constexpr std::size_t kStep = 6;
  constexpr std::size_t kFifthPage = kSecondPage + 3 * kStep;
  if (index < kSecondPage) return 0;
  if (index == kFifthPage + kStep) return kFifthPage;
  return index - (index - kSecondPage) % kStep;
}

void AddPitcherForm(Context& context, const Name& team) {
  Console& console = context.Ui;
  DrawPopup(console, kAddPitcherBox, {14, 22});
  console.Write(kNote, {{15, 23, "Name"}, {15, 38, "Arm"}});
  const EditedForm form = FieldEditor(console, {{{17, 23}, 14}, {{17, 38}, 1}}, kText);
  // Comes before the checks, so the form disappears however it was left.
  Wipe(console, {14, 2, 23, 72});

  const std::string& name = form.Fields[0].Text;
  if (form.LeftWithEscape || name.empty()) return;
  // Anything but an L, an empty field included, counts as right-handed.
  const char arm = UpperCase(form.Fields[1].Text) == "L" ? 'L' : 'R';
  context.Season.AddPitcher({Name(name), team, arm});
}

void PitcherPickList(Context& context, TeamSide& side) {
  Console& console = context.Ui;
  while (true) {
    // Read inside the loop, so a pitcher just added is in the next list.
    const std::vector<PitcherRecord> pitchers = context.Season.ReadPitchers(side.Team);
    std::vector<std::string> items = NamesOf(pitchers);
    items.emplace_back("ADD Pitcher   ");
    PickList list(std::move(items),
                  {.First = {15, 3}, .Rows = 7, .Width = 14, .PageStart = PitcherPageStart});

    DrawPopup(console, {14, 2, 22, 17});
    console.Write({14, 3}, kPrompt, side.Team);
    console.DropWaitingKey();
    list.Serve(console);
    // The index equal to the number of pitchers is the ADD item, which must therefore stay last.
    // For a club without pitchers it is the only item, at index 0.
    if (list.Current() < pitchers.size()) {
      side.Pitcher = pitchers[list.Current()].Name;
      side.Arm = pitchers[list.Current()].Arm;
      return;
    }
    AddPitcherForm(context, side.Team);
  }
}

}  // namespace

void EnterPitchers(Context& context, const SelectedGame& selected) {
  StoredGame stored = selected.Stored;
  GameRecord& game = stored.Game;
  PitcherPickList(context, game.Fav);
  context.Ui.Write({selected.Row, DayListColumn::kFavoritePitcher}, kHighlight, game.Fav.Pitcher);
  PitcherPickList(context, game.Dog);
  context.Season.StoreGame(stored);
}

}  // namespace tarnwick
