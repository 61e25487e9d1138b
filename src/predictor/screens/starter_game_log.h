#pragma once

#include "predictor/figures/match_up.h"
#include "shared/screen/console.h"

namespace tarnwick {

// The two starters' logs, one at a time, until ESC.
void StarterGameLog(Console& console, const BySide<MatchUpLog>& logs);

}  // namespace tarnwick
