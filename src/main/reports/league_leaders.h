#pragma once

#include "main/figures/club_totals.h"
#include "shared/widgets/context.h"

namespace tarnwick {

enum class LeadersOf { Batting, Pitching };

// The clubs ranked by a figure per game: largest first FOR, smallest first AGAINST.
void LeagueLeaders(Context& context, LeadersOf subject, Viewpoint viewpoint);

}  // namespace tarnwick
