// The table of both match-ups: a date's games, six to a page, each side on a row of its own.
#pragma once

#include <string>
#include <string_view>

#include "predictor/figures/match_up.h"
#include "shared/screen/boxes.h"
#include "shared/widgets/context.h"

namespace tarnwick {

// Whose at-bats and hits a table shows: the club's or its opponents'. F1 switches.
enum class MatchUpStatsView { Offensive, Defensive };

// What differs between the two match-ups.
struct MatchUpStyle {
  MatchUpOf Subject;
  std::string_view PromptTitle;
  Frame Grid;
  void (*DrawHeading)(Screen&, DateCode, MatchUpStatsView);
  std::string (*NameOf)(const ClubGame&);  // for the first column, which takes the highlight
  void (*DrawFigures)(const RowPen&, const ClubGame&, const LastGamesRecord&, MatchUpStatsView);
  int (*LogLimit)(const LastGamesRecord&);
  void (*ShowLogs)(Console&, const BySide<MatchUpLog>&);
};

// Asks how many games to use, at most 20, and shows the table until ESC.
void MatchUpTable(Context& context, DateCode date, const MatchUpStyle& style);

// Stars for a starter who has not been entered.
std::string StarterShown(const ClubGame& game);

// Where an average has no games.
inline constexpr std::string_view kNoAverage = "--.--";

}  // namespace tarnwick
