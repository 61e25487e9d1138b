#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Both starters of each game of a date over their recent starts. ENTER opens their logs.
void PitcherMatchUp(Context& context, DateCode date);

}  // namespace tarnwick
