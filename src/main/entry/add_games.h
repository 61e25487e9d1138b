#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Schedules games for a date until ESC. Each is stored as soon as it is confirmed.
void AddGames(Context& context, DateCode date);

}  // namespace tarnwick
