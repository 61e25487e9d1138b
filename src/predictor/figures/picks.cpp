/*
 * Turns two predicted scores per game into a table of picks. Both models go through RankedPicks,
 * which gathers the date's games and those played before it, calls the model's own lambda for each
 * game, and sorts once at the end. The over-or-under call stands apart from this and works on a
 * single game.
 */
#include "predictor/figures/picks.h"

#include <iterator>

#include "predictor/figures/past_games.h"
#include "predictor/figures/power_model.h"
#include "predictor/figures/situation_handicapper.h"
#include "shared/season/parallel_quicksort.h"
#include "shared/text/numbers.h"

namespace tarnwick {
namespace {

void SortPicks(PicksTable& picks) {
  ParallelQuicksort(picks, &PickRow::Margin, SortOrder::LargestFirst);
}

// Ranks what pick(game, past games) makes of each game of the date.
PicksTable RankedPicks(Games season, DateCode date, const Progress& progress, auto pick) {
  const std::vector<GameRecord> day = DayGameRecords(season, date);
  const PastGames past(season, date);
  PicksTable picks;
  for (const GameRecord& game : day) {
    picks.push_back(pick(game, past));
    progress(std::ssize(picks), std::ssize(day));
  }
  SortPicks(picks);
  return picks;
}

}  // namespace

PickRow MakePick(const GameRecord& game, BySide<float> predicted_scores) {
  for (const ClubGame& club : BothSides(game)) {
    const float own = predicted_scores[club.OwnSide()];
    const float other = predicted_scores[Other(club.OwnSide())];
    if (own > other) {
      return {.Margin = own - other,
              .WinnerName = club.Own().Team,
              .WinnerScore = own,
              .LoserName = club.Opp().Team,
              .LoserScore = other,
              .PickLine = club.OwnPrice(),
              .WinnerRuns = club.RF(),
              .LoserRuns = club.RA()};
    }
  }
  return {};
}

PicksTable SituationPicks(Games season, DateCode date, const ConfigRecord& settings,
                          const Progress& progress) {
  return RankedPicks(season, date, progress, [&](const GameRecord& game, const PastGames& past) {
    const auto [fav, dog] = SituationHandicapper(game, past, settings);
    return MakePick(game, {fav.PredictedScore, dog.PredictedScore});
  });
}

PicksTable PowerPicks(Games season, DateCode date, int games_to_use, const Progress& progress) {
  // The league totals depend only on the date, so they are built once and shared by all its games.
  const LeagueGroups leagues(season, date);
  return RankedPicks(season, date, progress, [&](const GameRecord& game, const PastGames& past) {
    const BySide<PowerForecast> forecast = PowerModel(game, past, leagues.Of(game), games_to_use);
    PickRow pick = MakePick(game, {forecast.Fav.PowerRating, forecast.Dog.PowerRating});
    pick.TopPick = MarkTopPick(forecast);
    return pick;
  });
}

// Predicted scores of 4.5 and 4.0 against a posted 9 give Under by 0.5. With nothing posted the
// comparison is with 0, so a positive total is Over by its full amount.
TotalCall CallTotal(const GameRecord& game, BySide<float> predicted_scores) {
  const double total =
      static_cast<double>(predicted_scores.Fav) + static_cast<double>(predicted_scores.Dog);
  const auto posted = static_cast<double>(NumericValue(game.OU));
  if (total < posted) return {TotalCall::Kind::Under, Single(posted - total)};
  if (total > posted) return {TotalCall::Kind::Over, Single(total - posted)};
  return {};
}

}  // namespace tarnwick
