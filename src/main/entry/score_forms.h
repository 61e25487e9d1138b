// The fields of a box score and the three forms made of them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "shared/screen/console.h"
#include "shared/season/club_game.h"

namespace tarnwick {

// One column of the box score: where it stands and which number it holds.
struct ScoreColumn {
  std::string_view Heading;
  int HeadingRow;  // the favourite's row is two below it, the underdog's four
  int Column;
  const char* Pattern;  // as wide as the field
  std::variant<std::int16_t TeamSide::*, float TeamSide::*> Value;
  bool EscLock = false;
};

struct ScoreField {
  const ScoreColumn* Column;
  Side Of;
  bool StartsGroup;
};

struct ScoreForm {
  std::string_view Title;
  int TitleColumn;
  std::vector<ScoreField> Fields;
};

// Complete, Basic and Pitcher, in this order.
std::array<ScoreForm, 3> ScoreForms();

// The headings and numbers of every column.
void DrawBoxScore(Screen& screen, const GameRecord& game);

// A field whose text is not changed keeps its value, even one too wide to be shown.
void EditBoxScore(Console& console, const ScoreForm& form, GameRecord& game);

}  // namespace tarnwick
