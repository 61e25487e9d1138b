#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "shared/widgets/context.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {

struct MenuItem {
  std::string_view Text;   // 16 characters
  void (*Open)(Context&);  // null for an item that opens no screen
};

// The menu at the left of the screen: its items from the top, and its way out at the bottom.
class Menu {
 public:
  Menu(std::string_view title, std::initializer_list<MenuItem> items, std::string_view way_out);

  // Draws the menu and moves its highlight until ENTER or one of `other_endings`; returns that key.
  Key Serve(Console& console, std::initializer_list<Key> other_endings);

  // The item on which `ending` was ENTER; null for any other key and for the way out.
  const MenuItem* Chosen(Key ending) const { return ending == Key::Enter ? Current() : nullptr; }

 private:
  const MenuItem* Current() const;
  void Draw(Screen& screen) const;

  std::string_view title_;
  std::vector<MenuItem> items_;
  std::string_view way_out_;
  Cursor cursor_;
};

inline constexpr std::string_view kExitItem = "(ESC) Exit      ";

// The background of a main menu, with the product, the season and the version.
void DrawMenuFrame(Context& context);
void DrawSeasonYear(Context& context);

// Opens the item that the user chooses, if any, and returns when that is done.
void RunSubmenu(Context& context, std::string_view title, std::initializer_list<MenuItem> items,
                std::initializer_list<Key> keys_to_leave = {Key::Escape});

}  // namespace tarnwick
