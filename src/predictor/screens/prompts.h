// The small boxes that come before a prediction.
#pragma once

#include <string_view>

#include "shared/screen/console.h"
#include "shared/season/progress.h"

namespace tarnwick {

// Asks, in the date box's place, how many recent games of each club to use. Empty means 0.
int GamesPrompt(Console& console, std::string_view title = {});

// Asks the same below the day list, offering 5.
int SmallGamesPrompt(Console& console);

// Counts the games "n Of m" inside the box that was last asked in.
Progress GameCounter(Console& console);

}  // namespace tarnwick
