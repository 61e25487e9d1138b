/*
 * Shows one page of a list in a grid and moves the highlight through it. The page is worked out
 * from the highlighted item at each drawing, so moving past its edge turns the page without any
 * stored scroll position.
 */
#include "shared/widgets/pick_list.h"

namespace tarnwick {

void PickList::Draw(Screen& screen, ListColors colors) const {
  const int places = layout_.Rows * layout_.Columns;
  // With 10 rows and 2 columns, item 23 is on the page that starts at 23 - 3 = 20.
  std::size_t index = layout_.PageStart != nullptr
                          ? layout_.PageStart(Current())
                          : Current() - Current() % static_cast<std::size_t>(places);
  for (int place = 0; place < places; ++place, ++index) {
    // Place 13 of such a page is the fourth row of the second column.
    const int row = layout_.First.Row + place % layout_.Rows * layout_.RowStep;
    const int column = layout_.First.Column + place / layout_.Rows * layout_.ColumnStep;
    // Places past the end of the list are wiped too, or a short last page would still show items
    // of the page before.
    screen.Fill({row, column, row, column + layout_.Width - 1}, colors.Item, ' ');
    if (index < items_.size()) {
      screen.Write({row, column}, index == Current() ? colors.Current : colors.Item, items_[index]);
    }
  }
}

void PickList::Move(Key key) {
  cursor_.Move(VerticalStep(key) + layout_.Across * HorizontalStep(key));
}

Key PickList::Serve(Console& console, std::initializer_list<Key> endings, ListColors colors) {
  while (true) {
    Draw(console, colors);
    const Key key = console.PollKey();
    if (IsOneOf(key, endings)) return key;
    Move(key);
  }
}

}  // namespace tarnwick
