// The small boxes beside the menu that ask for a date or show that games are being gathered.
#pragma once

#include "shared/screen/console.h"
#include "shared/season/date_code.h"
#include "shared/season/progress.h"

namespace tarnwick {

// Where most of them stand, each covering the one before.
inline constexpr Rect kDialogBox{7, 24, 9, 46};

// Starts at today's date and asks until it has a date. ESC accepts what is shown, like ENTER.
DateCode EnterDateBox(Console& console);

// An end left empty is that end of the year. Without a start month nothing is checked.
DateRange DateRangeBox(Console& console);

// Draws "Getting Games!"; reporting to the result shows it if the work turns out to be slow.
Progress ProgressBox(Console& console);

}  // namespace tarnwick
