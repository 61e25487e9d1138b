// What the season reports have in common.
#pragma once

#include <string>
#include <vector>

#include "shared/season/sums.h"
#include "shared/widgets/context.h"

namespace tarnwick {

inline constexpr Label kReportExitHint{23, 67, "(ESC) To Exit"};

// Reads the season behind the "Processing" box, which shows only if that takes long.
std::vector<GameRecord> ReadGamesForReport(Context& context);

// ".500%", or "*100%" if the count is the total, or nothing if it is 0.
std::string PercentCell(Count count, Count total);

// Money stands out only if it was won.
constexpr Colors MoneyColors(Count money) {
  return money > 0 ? kNote : kMuted;
}

}  // namespace tarnwick
