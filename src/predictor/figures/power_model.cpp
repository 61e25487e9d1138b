/*
 * Rates both clubs of a game in runs. Recent box scores are summed per club, the sums give a
 * predicted count for each batting stat, and the league's runs per unit of that stat turn the
 * count into a term. The rating is the mean of the terms that could be formed. League totals are
 * gathered separately, from games before the date only.
 */
#include "predictor/figures/power_model.h"

#include <algorithm>
#include <functional>

namespace tarnwick {
namespace {

// A stat that is skipped here stays 0 for both clubs, and Rate() then leaves it out.
void PredictStats(BySide<PowerForecast>& forecast) {
  for (std::size_t k = 0; k < kBattingStats.size(); ++k) {
    const BattingStat stat = kBattingStats[k];
    // The favourite's offence and the underdog's defence decide for both clubs.
    if (forecast.Fav.TeamTotals.Own.*stat <= 0 || forecast.Dog.TeamTotals.Opp.*stat <= 0) continue;
    for (const Side side : kSides) {
      const BoxSums<Batting>& own = forecast[side].TeamTotals;
      const BoxSums<Batting>& opponent = forecast[Other(side)].TeamTotals;
      forecast[side].PredictedStat[k] =
          MeanOfRates(own.Own.*stat, own.Games, opponent.Opp.*stat, opponent.Games);
    }
  }
}

// With 9 hits predicted and a league total of 900 runs on 1800 hits, the term is 9 * 900 / 1800 =
// 4.5 runs. Terms without data are not counted in the divisor, so they do not pull the rating
// down; with no terms at all the rating is 0.
void Rate(PowerForecast& own, const PowerForecast& opponent, const LeagueTotals& league) {
  double sum = 0;
  int term_count = 0;
  for (std::size_t k = 0; k < kBattingStats.size(); ++k) {
    const BattingStat stat = kBattingStats[k];
    // A club is credited with the strike-outs of its opponent's batters, not with its own.
    const float predicted = (stat == &Batting::SO ? opponent : own).PredictedStat[k];
    if (predicted <= 0 || league.Runs <= 0 || league.Counts.*stat <= 0) continue;
    own.PowerTerm[k] = Single(static_cast<double>(predicted) * static_cast<double>(league.Runs) /
                              static_cast<double>(league.Counts.*stat));
    sum += static_cast<double>(own.PowerTerm[k]);
    ++term_count;
  }
  // The sum is kept as a single before it is divided.
  own.PowerRating = Quotient(Single(sum), term_count).value_or(0);
}

// The comparison is strict, so a term that is 0 for both clubs is enough to rule out a top pick.
bool Dominates(const PowerForecast& own, const PowerForecast& opponent) {
  return own.PowerRating > opponent.PowerRating &&
         std::ranges::equal(own.PowerTerm, opponent.PowerTerm, std::greater{});
}

}  // namespace

LeagueGroups::LeagueGroups(Games season, DateCode date) {
  for (const GameRecord& game : season) {
    if (game.Date >= date || !game.IsBoxScoreGame()) continue;
    LeagueTotals& totals = totals_[GroupOf(game)];
    totals.Runs += game.TotalRuns();
    totals.Counts.Add(game.Fav);
    totals.Counts.Add(game.Dog);
  }
}

std::size_t LeagueGroups::GroupOf(const GameRecord& game) {
  // Slot 1 takes every game whose favourite is not in the American League.
  return LeagueOf(game.Fav.Division) == LeagueCode::American ? 0 : 1;
}

BySide<PowerForecast> PowerModel(const GameRecord& game, const PastGames& past,
                                 const LeagueTotals& league, int games_to_use) {
  BySide<PowerForecast> forecast;
  for (const ClubGame& today : BothSides(game)) {
    ForEachRecent(
        past.Of(today.Own().Team), games_to_use,
        [](const ClubGame& earlier) { return earlier.Game().IsBoxScoreGame(); },
        [&](const ClubGame& earlier) { forecast[today.OwnSide()].TeamTotals.Add(earlier); });
  }
  // The order matters: the predictions need the totals of both clubs, and Rate() reads the
  // opponent's predicted strike-outs, so each step is finished for both before the next.
  PredictStats(forecast);
  for (const Side side : kSides) Rate(forecast[side], forecast[Other(side)], league);
  return forecast;
}

bool MarkTopPick(const BySide<PowerForecast>& forecast) {
  return Dominates(forecast.Fav, forecast.Dog) || Dominates(forecast.Dog, forecast.Fav);
}

}  // namespace tarnwick
