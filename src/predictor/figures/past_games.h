// The two things that every prediction starts from: a date's games, and what came before it.
#pragma once

#include <span>
#include <vector>

#include "shared/season/club_game.h"

namespace tarnwick {

// In the order of the file.
std::vector<GameRecord> DayGameRecords(Games season, DateCode date);

// The played games dated before a day, club by club. The models see a club only through this, so
// nothing of the day itself, or later, can feed its prediction. The season must outlive it.
class PastGames {
 public:
  PastGames(Games season, DateCode date);

  // Newest first. A game of a club against itself is there from both sides.
  std::span<const ClubGame> Of(const Name& club) const;

 private:
  ByClub<std::vector<ClubGame>> games_;
};

// Calls `take` for the first `limit` of those games that `admits` lets through.
void ForEachRecent(std::span<const ClubGame> games, int limit, auto admits, auto take) {
  for (auto game = games.begin(); game != games.end() && limit > 0; ++game) {
    if (!admits(*game)) continue;
    take(*game);
    --limit;
  }
}

}  // namespace tarnwick
