/*
 * Draws a column of items with a way out below them, and moves one highlight over both until a key
 * ends it. The cursor counts the way out as one more place after the items, and Current turns that
 * place into null, which callers read as leaving. A submenu runs on the same loop and opens at
 * most one screen.
 */
#include "shared/widgets/menu.h"

#include "shared/season/file_names.h"

namespace tarnwick {
namespace {

constexpr int kLeft = 3;
constexpr int kRight = 18;
constexpr int kFirstRow = 5;
constexpr int kLastRow = 21;

}  // namespace

// The titles and item texts are kept as views, so their characters must outlive the menu.
Menu::Menu(std::string_view title, std::initializer_list<MenuItem> items, std::string_view way_out)
    : title_(title), items_(items), way_out_(way_out), cursor_(items.size() + 1) {}

Key Menu::Serve(Console& console, std::initializer_list<Key> other_endings) {
  while (true) {
    Draw(console);
    const Key key = console.PollKey();
    if (key == Key::Enter || IsOneOf(key, other_endings)) return key;
    cursor_.Move(VerticalStep(key));
  }
}

const MenuItem* Menu::Current() const {
  return cursor_.Index() < items_.size() ? &items_[cursor_.Index()] : nullptr;
}

void Menu::Draw(Screen& screen) const {
  screen.Write({3, kLeft}, kPrompt, title_);
  int row = kFirstRow;
  for (const MenuItem& item : items_) {
    // Compares addresses, not texts, so two items with the same text are not both highlighted.
    screen.Write({row, kLeft}, &item == Current() ? kHighlight : kText, item.Text);
    row += 2;
  }
  // Wipes rows a longer menu may have left: with 3 items on rows 5, 7 and 9, rows 11 to 19 are
  // blanked. Row 21 belongs to the way out, which leaves room for 8 items.
  for (; row < kLastRow; row += 2) screen.Fill({row, kLeft, row, kRight}, kText, ' ');
  screen.Write({kLastRow, kLeft}, Current() == nullptr ? kHighlight : kText, way_out_);
}

void DrawMenuFrame(Context& context) {
  LoadScreenImage(context.Ui, context.Folder, kMenuImage);
  context.Ui.Write(kPrompt, {{2, 3, " Select Option "}, {2, 45, " Year: "}, {3, 25, "Tarnwick"}});
  context.Ui.Write({3, 72}, kNote, "V3.00");
  DrawSeasonYear(context);
}

void DrawSeasonYear(Context& context) {
  // Starts on the last blank of the " Year: " caption, so it has to be written after it.
  context.Ui.Write({2, 51}, kNote, PlainNumber(context.Season.Year()));
}

void RunSubmenu(Context& context, std::string_view title, std::initializer_list<MenuItem> items,
                std::initializer_list<Key> keys_to_leave) {
  Menu menu(title, items, "** Main Menu ** ");
  while (const MenuItem* item = menu.Chosen(menu.Serve(context.Ui, keys_to_leave))) {
    // An item without a screen keeps the menu open; any other returns once its screen is done.
    if (item->Open != nullptr) return item->Open(context);
  }
}

}  // namespace tarnwick
