/*
 * Parses the text sources for teams, settings and screen pictures into records and cell grids. The
 * readers take their lines from MeaningfulLines and pull words out of a string stream. A bad or
 * absent word leaves that stream in its failed state, where later reads have no effect, so one
 * check at the end of a line is enough for Require to throw a Failure that quotes it.
 */
#include "tools/data_sources.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "shared/platform/failure.h"
#include "shared/platform/files.h"
#include "shared/text/code_page.h"

namespace tarnwick {
namespace {

using Words = std::initializer_list<std::string_view>;

std::vector<std::string> MeaningfulLines(const Path& path) {
  std::istringstream text(ReadFile(path, IfMissing::Fail));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    // A line of blanks is not empty and a "#" behind a blank does not start a comment, so both
    // reach the reader.
    if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

void Require(bool understood, const Path& path, const std::string& line) {
  if (understood) return;
  throw Failure("Cannot make sense of \"" + line + '"', "reading " + path.native());
}

// Reads one of `words` as its code, the first having `first_code`. Any other word fails `line`.
template <class Code>
Code ReadCode(std::istream& line, Words words, int first_code = 1) {
  std::string word;
  line >> word;
  const auto* found = std::ranges::find(words, word);
  // The code returned for an unknown word is one past the last valid code, so callers must check
  // the stream before they use it.
  if (found == words.end()) line.setstate(std::ios::failbit);
  return static_cast<Code>(found - words.begin() + first_code);
}

// The words stand in the order of the Color values and count from 0, so a new word in the middle
// would shift those after it.
Color ReadColor(std::istream& line) {
  return ReadCode<Color>(
      line,
      {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Brown", "Grey", "DarkGrey", "LightBlue",
       "LightGreen", "LightCyan", "LightRed", "LightMagenta", "Yellow", "White"},
      0);
}

}  // namespace

std::vector<TeamRecord> ReadTeamSource(const Path& path) {
  std::vector<TeamRecord> teams;
  for (const std::string& line : MeaningfulLines(path)) {
    TeamRecord& team = teams.emplace_back();
    team.Name = Name(line);
    // The words start behind as many characters as the stored name has, so blanks within a name do
    // not split it.
    std::istringstream rest(line.substr(team.Name.View().size()));
    team.Division = ReadCode<DivisionCode>(
        rest, {"AL-East", "AL-Cent", "AL-West", "NL-East", "NL-Cent", "NL-West"});
    team.League = LeagueOf(team.Division);
    team.Surface = ReadCode<SurfaceCode>(rest, {"NAT", "ART"});
    team.Stadium = ReadCode<StadiumCode>(rest, {"outdoor", "dome"});
    Require(!rest.fail(), path, line);
  }
  return teams;
}

ConfigRecord ReadSettingsSource(const Path& path) {
  ConfigRecord config;
  for (const std::string& line : MeaningfulLines(path)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "year") {
      words >> config.Year;
    } else if (key == "windows") {
      // The last count is not read from the source and keeps the value that ConfigRecord gives it.
      for (std::size_t k = 0; k + 1 < config.GameCounts.size(); ++k) words >> config.GameCounts[k];
    } else {
      Require(key == "advantages", path, line);
      words >> config.FavAdvantage >> config.DogAdvantage >> config.HomeAdvantage;
    }
    Require(!words.fail(), path, line);
  }
  return config;
}

CellGrid ReadImageSource(const Path& path) {
  std::map<char, Colors> inks;
  std::vector<std::string> rows;
  for (const std::string& line : MeaningfulLines(path)) {
    if (line.starts_with('|')) {
      std::string row = line;
      // The row begins as a copy of the line to give the conversion enough room, and is then cut
      // to the length it returns.
      row.resize(Utf8ToCodePage(line, row));
      // The 2 is for the bars at both ends. The first is removed below, and the last stays behind
      // the columns that are read.
      Require(row.size() == kScreenColumns + 2, path, line);
      rows.push_back(row.substr(1));
      continue;
    }
    std::istringstream words(line);
    std::string filler;
    char letter = 0;
    words >> filler >> letter;
    // A letter that is given twice keeps its last colours.
    Colors& ink = inks[letter];
    ink.Foreground = ReadColor(words);
    // In "ink a Yellow on Blue", filler first takes "ink" and here takes "on".
    ink.Background = ReadColor(words >> filler);
    Require(!words.fail() && ink.Background <= Color::Grey, path, line);
  }

  CellGrid cells;
  Require(rows.size() == 2 * cells.size(), path, std::to_string(rows.size()) + " rows");
  for (std::size_t row = 0; row < cells.size(); ++row) {
    // The letters follow the whole picture, so with 25 rows the top row of the screen comes from
    // rows 0 and 25.
    const std::string& letters = rows[row + cells.size()];
    for (std::size_t column = 0; column < kScreenColumns; ++column) {
      // This check must come first, because inks[] would quietly add an unknown letter with
      // default colours.
      Require(inks.contains(letters[column]), path, letters);
      cells[row][column] = {rows[row][column], inks[letters[column]]};
    }
  }
  return cells;
}

}  // namespace tarnwick
