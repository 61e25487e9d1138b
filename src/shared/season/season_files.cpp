/*
 * Turns the operations on a season into operations on two record files whose names depend on the
 * year. Nothing is cached: each call builds its RecordFile anew and works on the file as it then
 * is. ReadDay supplies the places that StoreGame and DeleteGame need.
 */
#include "shared/season/season_files.h"

#include "shared/season/file_names.h"
#include "shared/season/record_file.h"

namespace tarnwick {

std::vector<GameRecord> SeasonFiles::ReadGames(const Progress& progress) const {
  return RecordFile<GameRecord>(GameFile()).ReadAll(progress);
}

std::vector<StoredGame> SeasonFiles::ReadDay(DateCode date, const Progress& progress) const {
  std::vector<StoredGame> day;
  // The index counts through the whole file, not the day, because StoreGame and DeleteGame address
  // the file with it.
  const auto keep_if_of_date = [&](std::size_t index, const GameRecord& game) {
    if (game.Date == date) day.push_back({index, game});
  };
  RecordFile<GameRecord>(GameFile()).ForEach(keep_if_of_date, progress);
  return day;
}

void SeasonFiles::AddGame(const GameRecord& game) const {
  const RecordFile<GameRecord> file(GameFile());
  std::size_t place = 0;
  // With dates 3, 5, 5, 8 and a new game of date 5, place ends as 3, before the 8. It stays 0 if
  // every game is later or there is none.
  file.ForEach([&](std::size_t index, const GameRecord& other) {
    if (other.Date <= game.Date) place = index + 1;
  });
  file.Insert(place, game);
}

void SeasonFiles::StoreGame(const StoredGame& game) const {
  RecordFile<GameRecord>(GameFile()).Replace(game.Index, game.Game);
}

void SeasonFiles::DeleteGame(const StoredGame& game) const {
  RecordFile<GameRecord>(GameFile()).Remove(game.Index);
}

std::vector<PitcherRecord> SeasonFiles::ReadPitchers(const Name& team) const {
  std::vector<PitcherRecord> pitchers = RecordFile<PitcherRecord>(PitcherFile()).ReadAll();
  std::erase_if(pitchers, [&](const PitcherRecord& pitcher) { return pitcher.Team != team; });
  return pitchers;
}

void SeasonFiles::AddPitcher(const PitcherRecord& pitcher) const {
  const RecordFile<PitcherRecord> file(PitcherFile());
  file.Insert(file.Size(), pitcher);
}

Path SeasonFiles::GameFile() const {
  return folder_->PathOf(GameFileName(year_));
}

Path SeasonFiles::PitcherFile() const {
  return folder_->PathOf(PitcherFileName(year_));
}

}  // namespace tarnwick
