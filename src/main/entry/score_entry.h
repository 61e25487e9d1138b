#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// The box scores of a date, game by game. A form is stored however it is left.
void ScoreEntry(Context& context, DateCode date);

}  // namespace tarnwick
