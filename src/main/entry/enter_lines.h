#pragma once

#include "shared/widgets/day_game_list.h"

namespace tarnwick {

// Asks below the day list for the favourite, the money line and the total, then stores them.
void EnterLines(Context& context, const SelectedGame& selected);

}  // namespace tarnwick
