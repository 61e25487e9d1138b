#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// How betting every favourite, or every underdog, did by size of the line. ENTER opens a band.
void FavDogReport(Context& context, DateRange range);

}  // namespace tarnwick
