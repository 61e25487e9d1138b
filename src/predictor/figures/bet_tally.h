// How picks did as bets.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "predictor/figures/picks.h"
#include "shared/season/sums.h"

namespace tarnwick {

enum class PickCategory { AllGames, Favorites, Underdogs, Top3, Top5, Top10 };

inline constexpr std::size_t kPickCategories = 6;

// Over played games. A tie is staked and gives its stake back.
struct BetTally {
  std::optional<float> WinShare() const { return Quotient(Wins, Wins + Losses); }
  Count AmountReturned() const { return AmountBet + ProfitLoss; }
  std::optional<float> ReturnOnInvestment() const { return Quotient(ProfitLoss, AmountBet); }

  Count Wins = 0;
  Count Losses = 0;
  Count AmountBet = 0;
  Count ProfitLoss = 0;
};

// In the order of PickCategory.
using BetTallies = std::array<BetTally, kPickCategories>;

// Adds one day's picks to `tallies`.
BetTallies TallyPicks(const PicksTable& picks, MoneyRule rule, BetTallies tallies = {});

// Played or not.
Count CountPicks(const PicksTable& picks, Role role);

// Seven days, each predicted by the situational model as on its morning.
struct WeekTest {
  DateRange Dates;
  BetTallies Tallies;
};

// `begin_day` is told each day's date, and returns whom to tell about its games.
WeekTest TestWeek(Games season, DateCode start, const ConfigRecord& settings,
                  const std::function<Progress(DateCode)>& begin_day);

}  // namespace tarnwick
