// Turns the readable sources in data/ into the files that a new data folder starts with.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "shared/platform/files.h"
#include "shared/screen/screen_image.h"
#include "shared/season/file_names.h"
#include "shared/season/record_bytes.h"
#include "tools/data_sources.h"
#include "tools/simulated_season.h"

namespace tarnwick {
namespace {

// The settings are read before the data files are named, since their year goes into the names of
// the game and pitcher files.
void MakeShippedFiles(const Path& sources, const Path& folder) {
  for (const Path& source : FolderEntries(sources / "screens")) {
    // filename() returns a new path, so the change of extension leaves source alone: "menu.txt" is
    // saved as "menu.SCR".
    SaveFile(folder / source.filename().replace_extension(".SCR"),
             {EncodeScreenImage(ReadImageSource(source))});
  }
  const ConfigRecord config = ReadSettingsSource(sources / "settings.txt");
  const std::vector<TeamRecord> teams = ReadTeamSource(sources / "teams.txt");
  // 144 is a multiple of 9, as SeasonPlan demands, and takes 144 / 9 * 10 = 160 days.
  const SimulatedSeason season = SimulateSeason(teams, {MakeDate(4, 25), 144});
  SaveFile(folder / kConfigFile, {EncodeRecord(config)});
  SaveFile(folder / kTeamListFile, {EncodeRecords(teams)});
  SaveFile(folder / GameFileName(config.Year), {EncodeRecords(season.Games)});
  SaveFile(folder / PitcherFileName(config.Year), {EncodeRecords(season.Pitchers)});
  // The following year gets its files too, but without a single record.
  SaveFile(folder / GameFileName(config.Year + 1), {});
  SaveFile(folder / PitcherFileName(config.Year + 1), {});
}

}  // namespace
}  // namespace tarnwick

// The try covers the whole body, so a source that cannot be understood ends in a message and a
// failing exit status. Files saved before that stay in the folder.
int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: make_shipped_files SOURCES FOLDER\n";
    return EXIT_FAILURE;
  }
  tarnwick::MakeShippedFiles(argv[1], argv[2]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
