#pragma once

#include <string_view>

#include "predictor/figures/bet_tally.h"
#include "shared/screen/screen.h"

namespace tarnwick {

// Draws the table of stakes and returns for each category of picks.
void DetailedAnalysis(Screen& screen, std::string_view title, const BetTallies& tallies);

}  // namespace tarnwick
