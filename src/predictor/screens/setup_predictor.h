#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Edits the situational model's windows and advantages, and stores them however the form is left.
void SetupPredictor(Context& context);

}  // namespace tarnwick
