#pragma once

#include "main/figures/game_log.h"
#include "shared/widgets/context.h"

namespace tarnwick {

// The boxes that narrow the game log by changing its filter.

// Returns false, with the filter unchanged, if the club has no pitchers.
bool PitcherPick(Context& context, LogFilter& filter);

void SituationSearch(Context& context, LogFilter& filter);

}  // namespace tarnwick
