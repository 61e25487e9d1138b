#pragma once

#include "shared/season/records.h"
#include "tools/dice.h"

namespace tarnwick {

// A club on one day. Its strengths are in reachings of base per thousand batters, 0 being average.
struct Lineup {
  TeamSide* Line;
  int Bats;
  int Starter;
  int Bullpen;
};

// Plays a game batter by batter, so that the score and both box-score lines agree with each other.
void PlayBallGame(const Lineup& home, const Lineup& away, Dice& dice);

}  // namespace tarnwick
