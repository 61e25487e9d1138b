#pragma once

#include "shared/season/sums.h"

namespace tarnwick {

// A game between the leagues belongs to neither league's class.
enum class StatClass {
  AllGames,
  NaturalSurface,
  ArtificialSurface,
  OutdoorStadium,
  DomeStadium,
  AmericanLeague,
  NationalLeague,
};

// Both sides together, over the class's played games that have any at-bats.
struct ClassTotals {
  Count Games = 0;
  Count Runs = 0;
  Batting Batters;
  Pitching Starters;
};

ClassTotals SumClass(Games season, StatClass stat_class);

}  // namespace tarnwick
