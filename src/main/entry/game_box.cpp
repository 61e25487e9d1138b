/*
 * Draws a game in a popup and puts a YES or NO question on the same box. Draw has to come first,
 * because Ask writes only the line with the question and answers.
 */
#include "main/entry/game_box.h"

#include <cstddef>

#include "shared/screen/boxes.h"
#include "shared/season/club_game.h"
#include "shared/widgets/pick_list.h"

namespace tarnwick {

void GameBox::Draw(Screen& screen, const GameRecord& game) const {
  const int top = corner_.Row;
  const int left = corner_.Column;
  // The box widens with the question. "Add Game:" at column 40 puts YES at 40 + 4 + 9 = 53, NO at
  // 58 and the right edge at 62.
  DrawPopup(screen, {top, left, top + 7, AnswerColumn() + 9});
  const auto write_line = [&](int row, std::string_view label, std::string_view value) {
    screen.Row(top + row).Text(left + 2, label).In(kPrompt).Text(left + 8, value);
  };
  const ClubGame home = HomeSide(game);
  write_line(1, "Date:", ShortDateLabel(game.Date));
  write_line(3, "Home:", home.Own().Team);
  write_line(4, "Away:", home.Opp().Team);
}

Answer GameBox::Ask(Console& console, Answer preset, std::initializer_list<Key> refusals) const {
  const int row = corner_.Row + 6;
  console.Write({row, corner_.Column + 2}, kPrompt, question_);
  // The preset and the result are cast between Answer and item index, so both must keep the same
  // order.
  PickList answers({"YES", "NO"},
                   {.First = {row, AnswerColumn()}, .Columns = 2, .ColumnStep = 5, .Across = 1},
                   static_cast<std::size_t>(preset));
  console.DropWaitingKey();
  // The other answer has the question's colour until the first key.
  for (ListColors colors{.Item = kPrompt};; colors = {}) {
    answers.Draw(console, colors);
    const Key key = console.PollKey();
    if (key == Key::Enter) return static_cast<Answer>(answers.Current());
    if (IsOneOf(key, refusals)) return Answer::No;
    answers.Move(key);
  }
}

}  // namespace tarnwick
