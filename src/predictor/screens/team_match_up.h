#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Both clubs of each game of a date over their recent games. ENTER opens their logs.
void TeamMatchUp(Context& context, DateCode date);

}  // namespace tarnwick
