#pragma once

#include "shared/widgets/context.h"

namespace tarnwick {

// Writes the games whose box score is incomplete to a text file.
void MissingDataReport(Context& context);

// Writes the games of a date, with their scores, lines and totals, to a text file.
void WriteDayFile(Context& context, DateCode date);

// Prints the games of a date with blanks for writing the scores in by hand.
void ScoreSheet(Context& context, DateCode date);

}  // namespace tarnwick
