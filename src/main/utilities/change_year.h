#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Offers the two seasons in a box and stores the one chosen.
void ChangeYear(Context& context);

// Switches to the other of the two seasons, in the configuration and in `context`. Any other year
// stays as it is.
void YearToggle(Context& context);

}  // namespace tarnwick
