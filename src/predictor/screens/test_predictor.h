#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// How the situational model's picks did over the seven days from a date on.
void TestPredictor(Context& context, DateCode start);

}  // namespace tarnwick
