#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// The standings, with money and runs per game.
void TeamReport(Context& context);

}  // namespace tarnwick
