#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// How often games stayed under or went over, for each posted total.
void OverUnderReport(Context& context);

}  // namespace tarnwick
