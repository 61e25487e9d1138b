#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

enum class DayLayout { Schedule, Lines, Scores };

// Shows the games of a date. TAB steps through the layouts, starting from the one given.
void DayGamesView(Context& context, DateCode date, DayLayout first_layout);

}  // namespace tarnwick
