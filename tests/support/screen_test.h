// A screen test is a key script for a whole program, and what the screen must show after it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/program/program.h"
#include "tests/support/made_up_games.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_terminal.h"

namespace tarnwick {

using testing::ElementsAre;
using testing::HasSubstr;

inline constexpr std::string_view kGameFile = "QZR-1995.DAT";
inline constexpr std::string_view kPitcherFile = "PIT-1995.DAT";

// The terminal after the last key. Its texts are UTF-8.
struct Shot {
  std::string Text(int row, int column, int width) const;
  std::string Row(int row) const { return Text(row, 1, kScreenColumns); }

  // Each row behind a line break, to be compared with a raw string.
  std::string Rows(int first, int last, int step = 1) const;

  Colors ColorsAt(int row, int column) const;

  // The words of all highlighted cells, with one blank between them.
  std::string Highlighted() const;

  bool ShowsMainMenu() const { return Text(21, 3, 10) == "(ESC) Exit"; }

  CellGrid Cells;
  std::optional<Caret> Cursor;
  int Beeps = 0;
  bool Ended = false;  // the code under test returned, and did not wait for another key
};

Shot Play(std::string_view keys, const std::function<void(Console&)>& screen);

// The keys that give a date to the date box, with a blank on either side.
std::string Date(int code);

// Starts with the shipped files, but with SmallSeason() and no pitchers as the season 1995.
class ScreenTest : public testing::Test {
 protected:
  ScreenTest();

  void SetGames(const std::vector<GameRecord>& games) const;
  std::vector<GameRecord> StoredGames() const;

  // From the program's main menu on.
  Shot Main(std::string_view keys) const;
  Shot Predictor(std::string_view keys) const;

  ScratchFolder folder_;
};

// A matcher for a call that must throw a Failure with these words in its text.
inline auto FailsWith(const std::string& words) {
  return testing::ThrowsMessage<Failure>(HasSubstr(words));
}

}  // namespace tarnwick
