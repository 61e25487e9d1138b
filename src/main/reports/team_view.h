#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Asks for a club of the league and shows its game log, with totals and searches on F1 to F4.
void TeamView(Context& context, LeagueCode league);

}  // namespace tarnwick
