#pragma once

#include "shared/widgets/day_game_list.h"

namespace tarnwick {

// Asks below the day list, and deletes the game only on "YES".
void DeleteGame(Context& context, const SelectedGame& selected);

}  // namespace tarnwick
