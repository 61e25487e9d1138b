#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shared/screen/console.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {

// Where a list's items stand. They fill column after column, and a longer list goes on in pages.
struct ListLayout {
  Position First;
  int Rows = 1;
  int RowStep = 1;
  int Columns = 1;
  int ColumnStep = 0;
  int Width = 0;   // of the blanks that wipe a place before its item is written
  int Across = 0;  // by how many items Left and Right move

  // The first item of the page that shows a given item, if pages do not simply follow each other.
  std::size_t (*PageStart)(std::size_t index) = nullptr;
};

struct ListColors {
  Colors Item = kText;
  Colors Current = kHighlight;
};

// A list or grid of texts, one of which is highlighted.
class PickList {
 public:
  PickList(std::vector<std::string> items, ListLayout layout, std::size_t current = 0)
      : items_(std::move(items)), layout_(layout), cursor_(items_.size(), current) {}

  std::size_t Current() const { return cursor_.Index(); }
  const std::string& CurrentItem() const { return items_.at(Current()); }

  void Draw(Screen& screen, ListColors colors = {}) const;
  void Move(Key key);

  // Draws the list and moves its highlight until one of `endings` is pressed; returns that key.
  Key Serve(Console& console, std::initializer_list<Key> endings = {Key::Enter},
            ListColors colors = {});

 private:
  std::vector<std::string> items_;
  ListLayout layout_;
  Cursor cursor_;
};

// The Name of each record, as the items of a list.
std::vector<std::string> NamesOf(const auto& records) {
  std::vector<std::string> names;
  names.reserve(records.size());
  for (const auto& record : records) names.emplace_back(record.Name.View());
  return names;
}

}  // namespace tarnwick
