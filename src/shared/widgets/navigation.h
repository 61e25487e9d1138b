// The two ways of moving about: a cursor that wraps and a window that scrolls. Both count from 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "shared/platform/keys.h"
#include "shared/text/code_page.h"

namespace tarnwick {

inline constexpr std::string_view kScrollHint = "(↑↓)To Scroll"_cp437;

constexpr bool IsOneOf(Key key, std::initializer_list<Key> keys) {
  return std::ranges::find(keys, key) != keys.end();
}

// What the arrow keys ask of a cursor: -1, +1, or 0 for any other key.
constexpr int VerticalStep(Key key) {
  return (key == Key::Down ? 1 : 0) - (key == Key::Up ? 1 : 0);
}

constexpr int HorizontalStep(Key key) {
  return (key == Key::Right ? 1 : 0) - (key == Key::Left ? 1 : 0);
}

class Cursor {
 public:
  explicit Cursor(std::size_t count, std::size_t index = 0) : count_(count), index_(index) {}

  std::size_t Index() const { return index_; }

  void Move(int step) {
    if (count_ == 0) return;
    const auto count = static_cast<std::ptrdiff_t>(count_);
    const auto index = static_cast<std::ptrdiff_t>(index_);
    index_ = static_cast<std::size_t>((index + step % count + count) % count);
  }

 private:
  std::size_t count_;
  std::size_t index_;
};

class Window {
 public:
  explicit Window(std::size_t height, std::size_t top = 0) : height_(height), top_(top) {}

  std::size_t Top() const { return top_; }

  // Up and Down move by one row, PgUp and PgDn to the ends of a list of `count` rows.
  void Scroll(Key key, std::size_t count) {
    if (key == Key::Up && top_ > 0) --top_;
    if (key == Key::Down && top_ + height_ < count) ++top_;
    if (key == Key::PgUp && count > height_) top_ = 0;
    if (key == Key::PgDn && count > height_) top_ = count - height_;
  }

  // Calls visit(slot, index, row) for each of the rows in view, the slots counting from 0.
  void ForEachVisible(const auto& rows, auto visit) const {
    const std::size_t end = std::min(top_ + height_, std::size(rows));
    for (std::size_t index = top_; index < end; ++index) {
      visit(static_cast<int>(index - top_), index, rows[index]);
    }
  }

 private:
  std::size_t height_;
  std::size_t top_;
};

}  // namespace tarnwick
