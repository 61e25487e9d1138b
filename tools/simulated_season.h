#pragma once

#include <span>
#include <vector>

#include "shared/season/records.h"

namespace tarnwick {

struct SeasonPlan {
  DateCode OpeningDay;
  int GamesPerClub;  // a multiple of 9: three series and a day off take ten days
};

struct SimulatedSeason {
  std::vector<GameRecord> Games;
  std::vector<PitcherRecord> Pitchers;
};

// An invented season, the same on every run and machine. Its last three days have lines and
// starters but no scores. Each league must have an even number of clubs.
SimulatedSeason SimulateSeason(std::span<const TeamRecord> teams, SeasonPlan plan);

}  // namespace tarnwick
