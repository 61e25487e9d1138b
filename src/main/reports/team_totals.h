#pragma once

#include "main/figures/game_log.h"
#include "shared/screen/screen.h"

namespace tarnwick {

// The club and the four function keys, as they head the game log and both screens of totals.
void DrawTeamViewHeading(Screen& screen, const Name& team, Colors key_colors);

void DrawStatTotals(Screen& screen, const LogFilter& filter, const GameLog& log);
void DrawSituationTable(Screen& screen, const LogFilter& filter, const GameLog& log);

}  // namespace tarnwick
