// The recent form of the two clubs of a game, or of its two starters.
#pragma once

#include <string_view>
#include <vector>

#include "predictor/figures/past_games.h"
#include "shared/season/progress.h"
#include "shared/season/sums.h"

namespace tarnwick {

// A starter's games are those that he started for today's club.
enum class MatchUpOf { Teams, Starters };

// Over recent box-score games.
struct LastGamesRecord {
  Record Results;
  BoxSums<Batting> Batters;
  Pitching Starters;
};

struct MatchUpGame {
  GameRecord Game;
  BySide<LastGamesRecord> Records;
};

std::vector<MatchUpGame> MatchUpGames(Games day, const PastGames& past, MatchUpOf subject,
                                      int games_to_use, const Progress& progress);

// Recent played games, newest first, with or without a box score.
struct MatchUpLog {
  std::string_view Team;  // both refer to today's game
  std::string_view Starter;
  std::vector<ClubGame> Entries;
  Record Results;
};

MatchUpLog RecentLog(const ClubGame& today, const PastGames& past, MatchUpOf subject, int limit);

}  // namespace tarnwick
