/*
 * Composes boxes, pop-ups, backdrop and headings from Screen's fills and writes, later calls
 * painting over earlier ones. A pop-up draws its box or frame first, then shades two columns to
 * its right and one row beneath. Drawing a frame returns the rectangle it covered, which places
 * the shadow.
 */
#include "shared/screen/boxes.h"

#include <iterator>
#include <string>

#include "shared/text/strings.h"

namespace tarnwick {
namespace {

constexpr char kRule = ByteOf(u'─');
constexpr char kShade = ByteOf(u'░');

void DrawShadow(Screen& screen, Rect box) {
  screen.Fill({box.Top, box.Right + 1, box.Bottom, box.Right + 2}, kShadow, kShade);
  screen.Fill({box.Bottom + 1, box.Left + 1, box.Bottom + 1, box.Right + 2}, kShadow, kShade);
}

}  // namespace

Rect Frame::Draw(Screen& screen, Position at, Colors colors) const {
  int row = at.Row;
  // Each step skips a row and its line break: rows of width 4 start at 0, 5 and so on. Two such
  // rows drawn at {3, 10} return {3, 10, 4, 13}.
  for (std::size_t start = 0; start < rows_.size(); start += width_ + 1) {
    screen.Write({row++, at.Column}, colors, rows_.substr(start, width_));
  }
  return {at.Row, at.Column, row - 1, at.Column + static_cast<int>(width_) - 1};
}

void DrawBox(Screen& screen, Rect box, Colors colors) {
  // The order matters: the rule covers the whole box, the sides overwrite it between top and
  // bottom, blanks clear the inside, and the corners go on last.
  screen.Fill(box, colors, kRule);
  screen.Fill({box.Top + 1, box.Left, box.Bottom - 1, box.Right}, colors, ByteOf(u'│'));
  screen.Fill({box.Top + 1, box.Left + 1, box.Bottom - 1, box.Right - 1}, colors, ' ');
  screen.Write(colors, {{box.Top, box.Left, "╔"_cp437},
                        {box.Top, box.Right, "╗"_cp437},
                        {box.Bottom, box.Left, "╚"_cp437},
                        {box.Bottom, box.Right, "╝"_cp437}});
}

void DrawPopup(Screen& screen, Rect box) {
  DrawBox(screen, box);
  DrawShadow(screen, box);
}

void DrawPopup(Screen& screen, const Frame& frame, Position at) {
  DrawShadow(screen, frame.Draw(screen, at));
}

void Wipe(Screen& screen, Rect area) {
  screen.Fill(area, kMuted, kShade);
}

void DrawHeadings(Screen& screen, int row, Colors colors,
                  std::initializer_list<ColumnText> headings) {
  // The gaps between headings take the headings' colour too.
  const ColumnText& last = *std::prev(headings.end());
  // The list must not be empty, and its last heading must be the rightmost: five characters at
  // column 20 end the fill at 24.
  const int right = last.Column + static_cast<int>(last.Text.size()) - 1;
  screen.Fill({row, headings.begin()->Column, row + 1, right}, colors, ' ');
  for (const auto& [column, text] : headings) {
    screen.Write({row, column}, colors, text);
    screen.Write({row + 1, column}, colors, std::string(TrimRight(text).size(), kRule));
  }
}

}  // namespace tarnwick
