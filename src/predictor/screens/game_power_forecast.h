#pragma once

#include "shared/widgets/day_game_list.h"

namespace tarnwick {

// Asks how many games to use and shows the POWER model's whole working, until a key is pressed.
void GamePowerForecast(Context& context, const SelectedGame& selected);

}  // namespace tarnwick
