#pragma once

#include "main/figures/class_totals.h"
#include "shared/widgets/context.h"

namespace tarnwick {

// League-wide totals, averages and ratios over one class of games.
void StatAnalysis(Context& context, StatClass stat_class);

}  // namespace tarnwick
