// The POWER model: each club's batting line is predicted from recent box scores, and each count
// of it is turned into runs at the league's rate.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "predictor/figures/past_games.h"
#include "shared/season/sums.h"

namespace tarnwick {

using BattingStat = Count Batting::*;

inline constexpr std::array<BattingStat, 6> kBattingStats{
    &Batting::AB, &Batting::R, &Batting::H, &Batting::RBI, &Batting::BB, &Batting::SO};

// One value for each of kBattingStats.
using StatLine = std::array<float, kBattingStats.size()>;

// Both sides together.
struct LeagueTotals {
  std::optional<float> LeagueRunValue(BattingStat stat) const {
    return Quotient(Runs, Counts.*stat);
  }

  Count Runs = 0;
  Batting Counts;
};

// The totals of both leagues over the box-score games before a date. A game belongs to the league
// of its favourite.
class LeagueGroups {
 public:
  LeagueGroups(Games season, DateCode date);

  const LeagueTotals& Of(const GameRecord& game) const { return totals_[GroupOf(game)]; }

 private:
  static std::size_t GroupOf(const GameRecord& game);

  std::array<LeagueTotals, 2> totals_{};
};

struct PowerForecast {
  BoxSums<Batting> TeamTotals;  // Own is the club's offence, Opp what its defence allowed
  StatLine PredictedStat{};
  StatLine PowerTerm{};
  float PowerRating = 0;  // the predicted score
};

BySide<PowerForecast> PowerModel(const GameRecord& game, const PastGames& past,
                                 const LeagueTotals& league, int games_to_use);

// True if the club with the higher rating is ahead in all six terms.
bool MarkTopPick(const BySide<PowerForecast>& forecast);

}  // namespace tarnwick
