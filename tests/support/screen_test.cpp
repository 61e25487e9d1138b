/*
 * Runs a whole program on scripted keys and hands the test its final screen as comparable text.
 * Play parses the script, lets the given function run on a console over a ScriptedTerminal, and
 * packs the last cells, the caret and the beep count into a Shot. ScreenTest puts the data files
 * in place beforehand, so SetGames has to come before the run that should see those games.
 */
#include "tests/support/screen_test.h"

#include <cstddef>
#include <sstream>

#include "main/menus.h"
#include "predictor/menus.h"
#include "shared/season/file_names.h"
#include "shared/season/record_bytes.h"
#include "shared/season/season_files.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// Encodes one glyph in one to three bytes, which reaches up to 0xFFFF. A glyph of 0x2550 becomes
// E2 95 90: the top four bits, then twice six bits.
std::string Utf8Of(char byte) {
  const unsigned glyph = GlyphOf(byte);
  const auto follower = [](unsigned bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  if (glyph < 0x80) return {static_cast<char>(glyph)};
  if (glyph < 0x800) return {static_cast<char>(0xC0 | glyph >> 6), follower(glyph)};
  return {static_cast<char>(0xE0 | glyph >> 12), follower(glyph >> 6), follower(glyph)};
}

// Rows and columns count from 1. A position outside the grid throws from at() instead of reading
// past the end.
const Cell& CellOf(const CellGrid& cells, int row, int column) {
  return cells.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

}  // namespace

std::string Shot::Text(int row, int column, int width) const {
  std::string text;
  for (int i = 0; i < width; ++i) text += Utf8Of(CellOf(Cells, row, column + i).Glyph);
  return text;
}

std::string Shot::Rows(int first, int last, int step) const {
  std::string rows;
  for (int row = first; row <= last; row += step) rows += '\n' + Row(row);
  return rows;
}

Colors Shot::ColorsAt(int row, int column) const {
  return CellOf(Cells, row, column).Ink;
}

std::string Shot::Highlighted() const {
  std::stringstream text;
  for (const auto& row : Cells) {
    // Other cells become blanks, so that highlighted areas apart from each other stay separate
    // words when the stream is split below.
    for (const Cell& cell : row) text << (cell.Ink == kHighlight ? Utf8Of(cell.Glyph) : " ");
  }
  std::string words;
  for (std::string word; text >> word;) words += Join(words.empty() ? "" : " ", word);
  return words;
}

Shot Play(std::string_view keys, const std::function<void(Console&)>& screen) {
  ScriptedTerminal terminal(ParseKeys(keys));
  Console console(terminal);
  bool ended = true;
  try {
    screen(console);
  } catch (const TerminalClosed&) {
    // The script ran out while the program still wanted a key. The shot is taken all the same.
    ended = false;
  }
  return {terminal.Cells(), terminal.ShownCaret(), terminal.Beeps(), ended};
}

std::string Date(int code) {
  // 1225 becomes " =12 Enter =25 Enter ".
  return Join(" =", TwoDigits(code / 100), " Enter =", TwoDigits(code % 100), " Enter ");
}

ScreenTest::ScreenTest() {
  SetGames(SmallSeason());
  folder_.Write(kPitcherFile, "");
}

void ScreenTest::SetGames(const std::vector<GameRecord>& games) const {
  folder_.Write(kGameFile, EncodeRecords(games));
}

std::vector<GameRecord> ScreenTest::StoredGames() const {
  return SeasonFiles(folder_.Data(), 1995).ReadGames();
}

Shot ScreenTest::Main(std::string_view keys) const {
  // Written before each run, so that what an earlier run left in this file does not carry over.
  folder_.Write(kFlagFile, EncodeRecord(FlagRecord{1}));
  return Play(keys, [&](Console& console) { MainStart(console, folder_.Data()); });
}

Shot ScreenTest::Predictor(std::string_view keys) const {
  return Play(keys, [&](Console& console) { PredictorStart(console, folder_.Data()); });
}

}  // namespace tarnwick
