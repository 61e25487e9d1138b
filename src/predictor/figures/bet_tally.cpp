/*
 * Adds up how picks would have fared as bets, in several overlapping categories. TallyPicks
 * handles one table of picks and continues from the tallies it is given, which lets TestWeek carry
 * them through seven days.
 */
#include "predictor/figures/bet_tally.h"

#include <algorithm>

namespace tarnwick {
namespace {

// A favorite at rank 2 belongs to AllGames, Favorites, Top3, Top5 and Top10 at once.
bool BelongsTo(PickCategory category, const PickRow& pick, std::size_t rank) {
  using enum PickCategory;
  switch (category) {
    case AllGames: return true;
    case Favorites: return pick.PickLine.SideRole() == Role::Favorite;
    case Underdogs: return pick.PickLine.SideRole() == Role::Underdog;
    case Top3: return rank <= 3;
    case Top5: return rank <= 5;
    case Top10: return rank <= 10;
  }
  return false;
}

void Add(BetTally& tally, const PickRow& pick, MoneyRule rule) {
  if (pick.Result() == Outcome::Win) ++tally.Wins;
  if (pick.Result() == Outcome::Loss) ++tally.Losses;
  // A result that is neither win nor loss still adds its stake.
  tally.AmountBet += pick.PickLine.Stake(rule);
  tally.ProfitLoss += pick.PickLine.UnitMoney(pick.Result(), rule);
}

}  // namespace

BetTallies TallyPicks(const PicksTable& picks, MoneyRule rule, BetTallies tallies) {
  for (std::size_t rank = 1; rank <= picks.size(); ++rank) {
    const PickRow& pick = picks[rank - 1];
    // Unplayed picks keep their rank: if number 2 was not played, Top3 gets at most two bets.
    if (!pick.IsPlayed()) continue;
    for (std::size_t k = 0; k < kPickCategories; ++k) {
      if (BelongsTo(static_cast<PickCategory>(k), pick, rank)) Add(tallies[k], pick, rule);
    }
  }
  return tallies;
}

Count CountPicks(const PicksTable& picks, Role role) {
  return std::ranges::count_if(
      picks, [&](const PickRow& pick) { return pick.PickLine.SideRole() == role; });
}

WeekTest TestWeek(Games season, DateCode start, const ConfigRecord& settings,
                  const std::function<Progress(DateCode)>& begin_day) {
  constexpr int kDays = 7;
  WeekTest test{{start, start}, {}};
  DateCode date = start;
  for (int day = 0; day < kDays; ++day, date = NextDay(date)) {
    const PicksTable picks = SituationPicks(season, date, settings, begin_day(date));
    test.Tallies = TallyPicks(picks, kDearPickEmMoney, test.Tallies);
    // Set inside the loop, because the date itself moves on once more after the seventh day.
    test.Dates.End = date;
  }
  return test;
}

}  // namespace tarnwick
