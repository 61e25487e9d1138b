// Season totals for every club of the team list, in the list's order.
#pragma once

#include <span>
#include <vector>

#include "shared/season/sums.h"

namespace tarnwick {

// Over the club's played games.
struct TeamReportTally {
  Record Results;
  DivisionCode GameDivision{};  // as its last game gives it
};

std::vector<TeamReportTally> SumTeamReport(Games season, std::span<const TeamRecord> teams);

// A club's own figures, or those that its opponents made against it.
enum class Viewpoint { For, Against };

// Over the club's games that have both batting lines and some innings.
struct LeadersTally {
  Record Results;
  Batting Batters;
  Pitching Starters;
};

std::vector<LeadersTally> SumLeaders(Games season, std::span<const TeamRecord> teams,
                                     Viewpoint viewpoint);

}  // namespace tarnwick
