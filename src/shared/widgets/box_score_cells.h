// One side's box score as every game log shows it, from a given column on.
#pragma once

#include "shared/screen/screen.h"
#include "shared/season/records.h"

namespace tarnwick {

// │AB│R │H │RBI│BB│SO│Avg │
void DrawBattingCells(const RowPen& row, int column, const TeamSide& side);

// │IP  │H │R │ER│BB│SO│HR│#PT│#ST│ST% │BF│Avg │
void DrawPitchingCells(const RowPen& row, int column, const TeamSide& side);

}  // namespace tarnwick
