#pragma once

#include <initializer_list>
#include <string_view>

#include "shared/text/listing.h"
#include "shared/widgets/context.h"

namespace tarnwick {

struct SelectedGame {
  StoredGame Stored;
  int Row;  // of the list, where a screen may show what it gathers
};

// The columns of the list that such a screen writes over.
struct DayListColumn {
  static constexpr int kFavorite = 10;
  static constexpr int kFavoritePitcher = 24;
  static constexpr int kLine = 38;
  static constexpr int kTotal = 45;
  static constexpr int kUnderdog = 51;
  static constexpr int kUnderdogPitcher = 66;
};

// What ENTER does with a game, and the caption that says so. The list is still on the screen.
struct GameTask {
  void (*Open)(Context&, const SelectedGame&);
  ColumnText Caption{};
};

// Lists a date's games until ESC, or until there are none. After each task the list is read again
// and the next game is highlighted. TAB steps through the tasks if there are several.
void DayGameList(Context& context, DateCode date, std::initializer_list<GameTask> tasks);

}  // namespace tarnwick
