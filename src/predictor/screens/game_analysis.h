#pragma once

#include "shared/widgets/day_game_list.h"

namespace tarnwick {

// The situational model's whole working for one game, until a key is pressed.
void GameAnalysis(Context& context, const SelectedGame& selected);

}  // namespace tarnwick
