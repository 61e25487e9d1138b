/*
 * Switches the program between two seasons, by a box or directly.
 */
#include "main/utilities/change_year.h"

#include <cstdint>

#include "shared/screen/boxes.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {
namespace {

constexpr int kFirstSeason = 1995;
constexpr int kSecondSeason = 1996;

// The stored configuration and the open season files change together; otherwise the next start
// could use another year than this session.
void SwitchTo(Context& context, int year) {
  context.Folder.UpdateConfig(
      [&](ConfigRecord& config) { config.Year = static_cast<std::int16_t>(year); });
  context.Season = SeasonFiles(context.Folder, year);
}

}  // namespace

void ChangeYear(Context& context) {
  Console& console = context.Ui;
  const int year = context.Season.Year();
  DrawPopup(console, {7, 24, 17, 41});
  console.Write({7, 25}, kText, " Select Year ");
  PickList seasons({NumberText(kFirstSeason), NumberText(kSecondSeason)},
                   {.First = {8, 25}, .Rows = 2}, year == kSecondSeason ? 1 : 0);
  console.DropWaitingKey();
  if (year != kFirstSeason && year != kSecondSeason) {
    // Nothing is highlighted, and so nothing can be chosen, before the first arrow.
    seasons.Draw(console, {.Current = kText});
    // Other keys are dropped. The arrow itself is used up too, so it brings up the highlight
    // without moving it.
    while (VerticalStep(console.PollKey()) == 0) {
    }
  }
  seasons.Serve(console);
  SwitchTo(context, IntegerValue(seasons.CurrentItem()));
}

void YearToggle(Context& context) {
  // The year is copied before any switch. Reading it again for the second test would turn 1996
  // straight back into 1995.
  const int year = context.Season.Year();
  if (year == kFirstSeason) SwitchTo(context, kSecondSeason);
  if (year == kSecondSeason) SwitchTo(context, kFirstSeason);
}

}  // namespace tarnwick
