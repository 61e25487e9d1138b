#pragma once

#include <initializer_list>
#include <string_view>

#include "shared/screen/console.h"
#include "shared/season/records.h"

namespace tarnwick {

enum class Answer { Yes, No };

// The box that names a game by its date and clubs, and asks whether to add or delete it.
class GameBox {
 public:
  GameBox(Position corner, std::string_view question) : corner_(corner), question_(question) {}

  void Draw(Screen& screen, const GameRecord& game) const;

  // The arrows move between "YES" and "NO". ENTER decides; any of `refusals` is a "NO".
  Answer Ask(Console& console, Answer preset, std::initializer_list<Key> refusals = {}) const;

 private:
  int AnswerColumn() const { return corner_.Column + 4 + static_cast<int>(question_.size()); }

  Position corner_;
  std::string_view question_;
};

}  // namespace tarnwick
