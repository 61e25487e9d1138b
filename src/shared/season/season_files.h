#pragma once

#include <cstddef>
#include <vector>

#include "shared/season/data_folder.h"
#include "shared/season/progress.h"
#include "shared/season/records.h"

namespace tarnwick {

// A game together with its place in the file, which holds until a game is added or deleted.
struct StoredGame {
  std::size_t Index;
  GameRecord Game;
};

// One season's games and pitchers: the one place that writes them. A change is on the disk when
// its call returns. Whatever goes wrong is thrown as a Failure.
class SeasonFiles {
 public:
  SeasonFiles(const DataFolder& folder, int year) : folder_(&folder), year_(year) {}

  int Year() const { return year_; }

  std::vector<GameRecord> ReadGames(const Progress& progress = NoProgress) const;
  std::vector<StoredGame> ReadDay(DateCode date, const Progress& progress = NoProgress) const;

  // Behind the last game of the same or an earlier date, so the file stays in date order.
  void AddGame(const GameRecord& game) const;
  void StoreGame(const StoredGame& game) const;
  void DeleteGame(const StoredGame& game) const;

  std::vector<PitcherRecord> ReadPitchers(const Name& team) const;
  void AddPitcher(const PitcherRecord& pitcher) const;

 private:
  Path GameFile() const;
  Path PitcherFile() const;

  const DataFolder* folder_;
  int year_;
};

}  // namespace tarnwick
