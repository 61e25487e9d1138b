#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// A date's ranked picks on the board, by either model. Whatever fails under these two screens is
// thrown as a QuietFailure.
void QuickPredictor(Context& context, DateCode date);
void PowerPredictor(Context& context, DateCode date);

}  // namespace tarnwick
