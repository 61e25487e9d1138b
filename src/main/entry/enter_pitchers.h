#pragma once

#include "shared/widgets/day_game_list.h"

namespace tarnwick {

// Asks below the day list for both starters, then stores them. A new pitcher is stored at once.
void EnterPitchers(Context& context, const SelectedGame& selected);

}  // namespace tarnwick
