#pragma once

#include "predictor/figures/match_up.h"
#include "shared/screen/console.h"

namespace tarnwick {

// The two clubs' logs, one above the other, until ESC.
void TeamGameLog(Console& console, const BySide<MatchUpLog>& logs);

}  // namespace tarnwick
