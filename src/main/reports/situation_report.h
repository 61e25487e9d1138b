#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// How favourites and underdogs fared by site, surface, stadium and the arms of the starters.
void SituationReport(Context& context);

}  // namespace tarnwick
