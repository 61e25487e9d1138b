/*
 * Changes cells in memory; nothing here reaches the terminal. Each write or area change finds its
 * cells through CellAt, which returns null outside the grid, so text and areas may cross an edge
 * and only the part inside is painted.
 */
#include "shared/screen/screen.h"

#include <cstddef>

namespace tarnwick {

Cell* Screen::CellAt(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return nullptr;
  return &cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void Screen::ForEachCell(Rect area, auto change) {
  // A rectangle whose Bottom lies above its Top changes nothing, as with the inside of a box two
  // rows high.
  for (int row = area.Top; row <= area.Bottom; ++row) {
    for (int column = area.Left; column <= area.Right; ++column) {
      if (Cell* cell = CellAt(row, column)) change(*cell);
    }
  }
}

void Screen::Write(Position at, Colors colors, std::string_view text) {
  for (const char glyph : text) {
    // The column advances even where a glyph is cut off: text starting at column -1 shows from its
    // third character.
    if (Cell* cell = CellAt(at.Row, at.Column++)) *cell = {glyph, colors};
  }
}

void Screen::Write(Colors colors, std::initializer_list<Label> labels) {
  for (const Label& label : labels) Write({label.Row, label.Column}, colors, label.Text);
}

void Screen::Fill(Rect area, Colors colors, char glyph) {
  ForEachCell(area, [&](Cell& cell) { cell = {glyph, colors}; });
}

void Screen::RecolorRows(Colors colors, std::initializer_list<int> rows) {
  for (const int row : rows) {
    ForEachCell({row, 1, row, kScreenColumns}, [&](Cell& cell) { cell.Ink = colors; });
  }
}

void Screen::SetBackground(Rect area, Color background) {
  ForEachCell(area, [&](Cell& cell) { cell.Ink.Background = background; });
}

}  // namespace tarnwick
