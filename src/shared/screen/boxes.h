#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "shared/screen/screen.h"
#include "shared/text/listing.h"

namespace tarnwick {

// All of the screen that carries anything but background.
inline constexpr Rect kPage{1, 1, 23, kScreenColumns};

// A frame written in the source as it looks on the screen, with a line break before and after:
//
//   constexpr Frame kFrame = R"(
//   ╔──╗
//   ╚──╝
//   )"_cp437;
//
// A frame whose rows differ in length does not compile.
class Frame {
 public:
  constexpr Frame(std::string_view picture) : rows_(picture.substr(1)), width_(RowEnd(0)) {
    for (std::size_t at = 0; at < rows_.size(); at += width_ + 1) {
      if (RowEnd(at) != at + width_) throw std::invalid_argument("ragged frame");
    }
  }

  Rect Draw(Screen& screen, Position at = {1, 1}, Colors colors = kText) const;

 private:
  // Not `find`, which g++ cannot evaluate while compiling with -fsanitize=undefined.
  constexpr std::size_t RowEnd(std::size_t at) const {
    while (rows_.at(at) != '\n') ++at;
    return at;
  }

  std::string_view rows_;
  std::size_t width_;
};

// A blank box with double corners and single edges.
void DrawBox(Screen& screen, Rect box, Colors colors = kText);

// A box or a frame with its shadow.
void DrawPopup(Screen& screen, Rect box);
void DrawPopup(Screen& screen, const Frame& frame, Position at);

// Paints the pattern of the background images over an area.
void Wipe(Screen& screen, Rect area);

// The headings, and in the next row a rule under each.
void DrawHeadings(Screen& screen, int row, Colors colors,
                  std::initializer_list<ColumnText> headings);

}  // namespace tarnwick
