#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "shared/platform/terminal.h"
#include "shared/screen/colors.h"
#include "shared/text/code_page.h"
#include "shared/text/numbers.h"

namespace tarnwick {

// Rows and columns count from 1, and a rectangle includes its edges.
struct Position {
  int Row;
  int Column;
};

struct Rect {
  int Top;
  int Left;
  int Bottom;
  int Right;
};

struct Label {
  int Row;
  int Column;
  std::string_view Text;
};

class RowPen;

// The 80 by 25 cells, in memory. Whatever falls outside is cut off: nothing wraps or scrolls.
class Screen {
 public:
  void Write(Position at, Colors colors, std::string_view text);
  void Write(Colors colors, std::initializer_list<Label> labels);
  void Fill(Rect area, Colors colors, char glyph);
  void RecolorRows(Colors colors, std::initializer_list<int> rows);
  void SetBackground(Rect area, Color background);
  void Clear() { cells_ = {}; }

  RowPen Row(int row, Colors colors = kText);

  const CellGrid& Cells() const { return cells_; }
  void SetCells(const CellGrid& cells) { cells_ = cells; }

 private:
  Cell* CellAt(int row, int column);
  void ForEachCell(Rect area, auto change);

  CellGrid cells_;
};

// Writes the cells of one row, so that a table's columns read as a list:
//
//   screen.Row(6).Text(2, name).Figure(20, "###", games).Figure(26, "##.##", runs, "--.--");
class RowPen {
 public:
  RowPen(Screen& screen, int row, Colors colors) : screen_(&screen), row_(row), colors_(colors) {}

  RowPen In(Colors colors) const { return {*screen_, row_, colors}; }

  const RowPen& Text(int column, std::string_view text) const {
    screen_->Write({row_, column}, colors_, text);
    return *this;
  }

  const RowPen& Figure(int column, Picture picture, std::integral auto value) const {
    return Text(column, picture.Format(value));
  }

  const RowPen& Figure(int column, Picture picture, std::optional<float> value,
                       std::string_view if_absent = {}) const {
    return value ? Text(column, picture.Format(value)) : Text(column, if_absent);
  }

 private:
  Screen* screen_;
  int row_;
  Colors colors_;
};

inline RowPen Screen::Row(int row, Colors colors) {
  return {*this, row, colors};
}

}  // namespace tarnwick
