// The situational model: what each club scored, and its opponent allowed, in recent games that
// resemble today's in eight ways.
#pragma once

#include <array>
#include <cstddef>

#include "predictor/figures/past_games.h"
#include "shared/season/sums.h"

namespace tarnwick {

// In the order of ConfigRecord::GameCounts, which holds each situation's window.
enum class Situation {
  AllGames,
  SiteGames,
  SurfaceGames,
  StadiumGames,
  OppDivisionGames,
  OppArmGames,
  HeadHeadGames,
  StarterGames,
};

inline constexpr std::size_t kSituations = 8;

struct SituationTally {
  Count Games = 0;
  Count RunsFor = 0;
  Count RunsAgainst = 0;
};

struct SituationForecast {
  std::array<SituationTally, kSituations> Tallies{};
  std::array<float, kSituations> SituationScores{};  // 0 unless both clubs have games in it
  float PredictedScore = 0;
};

BySide<SituationForecast> SituationHandicapper(const GameRecord& game, const PastGames& past,
                                               const ConfigRecord& settings);

}  // namespace tarnwick
