/*
 * Predicts the score of each club from eight overlapping samples of its past games. Each sample is
 * tallied within its own window, then a club's runs scored are paired with its opponent's runs
 * allowed in the same situation. The mean over the usable situations is the predicted score, which
 * is last scaled by the configured advantages.
 */
#include "predictor/figures/situation_handicapper.h"

namespace tarnwick {
namespace {

bool Resembles(const ClubGame& past, const ClubGame& today, Situation situation) {
  using enum Situation;
  switch (situation) {
    case AllGames: return true;
    case SiteGames:
      // Tells whether the club played at the same kind of site, without looking up its own. A club
      // that is today's underdog with the favourite at home is away; a past game in which it was
      // the favourite and away differs in both respects, so false == false makes it a match.
      return (past.OwnSide() == today.OwnSide()) == (past.Game().FavSite == today.Game().FavSite);
    case SurfaceGames: return past.Game().Surface == today.Game().Surface;
    case StadiumGames: return past.Game().Stadium == today.Game().Stadium;
    case OppDivisionGames: return past.Opp().Division == today.Opp().Division;
    case OppArmGames: return past.Opp().Arm == today.Opp().Arm;
    case HeadHeadGames: return past.Opp().Team == today.Opp().Team;
    case StarterGames: return past.Own().Pitcher == today.Own().Pitcher;
  }
  return false;
}

std::array<SituationTally, kSituations> PastGameScan(const ClubGame& today, const PastGames& past,
                                                     const ConfigRecord& settings) {
  const std::span<const ClubGame> games = past.Of(today.Own().Team);
  std::array<SituationTally, kSituations> tallies{};
  for (std::size_t k = 0; k < kSituations; ++k) {
    // Each situation scans the full list afresh, so one game can count in several tallies, and a
    // window of 0 leaves its tally empty.
    ForEachRecent(
        games, settings.GameCounts[k],
        [&](const ClubGame& game) { return Resembles(game, today, static_cast<Situation>(k)); },
        [&tally = tallies[k]](const ClubGame& game) {
          ++tally.Games;
          tally.RunsFor += game.RF();
          tally.RunsAgainst += game.RA();
        });
  }
  return tallies;
}

// Sets the club's scores from its own tallies and its opponent's, before any advantage.
void Score(SituationForecast& own, const SituationForecast& opponent) {
  double sum = 0;
  int situations_used = 0;
  for (std::size_t k = 0; k < kSituations; ++k) {
    const SituationTally& offence = own.Tallies[k];
    const SituationTally& defence = opponent.Tallies[k];
    // Both clubs need games here, as each side's rate is divided by its own number of games. A
    // skipped situation keeps the score 0 but is not averaged in: scores of 4 and 5 with six
    // skipped give 4.5.
    if (offence.Games == 0 || defence.Games == 0) continue;
    own.SituationScores[k] =
        MeanOfRates(offence.RunsFor, offence.Games, defence.RunsAgainst, defence.Games);
    sum += static_cast<double>(own.SituationScores[k]);
    ++situations_used;
  }
  own.PredictedScore = Quotient(sum, situations_used).value_or(0);
}

}  // namespace

BySide<SituationForecast> SituationHandicapper(const GameRecord& game, const PastGames& past,
                                               const ConfigRecord& settings) {
  const BySide<float> advantage{settings.FavAdvantage, settings.DogAdvantage};
  BySide<SituationForecast> forecast;
  for (const ClubGame& today : BothSides(game)) {
    forecast[today.OwnSide()].Tallies = PastGameScan(today, past, settings);
  }
  // A second loop is needed because Score() reads the opponent's tallies, which must be filled in
  // first.
  for (const ClubGame& today : BothSides(game)) {
    const Side side = today.OwnSide();
    Score(forecast[side], forecast[Other(side)]);
    // The factors multiply: a score of 4.0 with a side factor of 1.1 and a home factor of 1.05
    // becomes 4.62. The scores of the single situations stay unscaled.
    forecast[side].PredictedScore *= advantage[side];
    if (today.Site() == SiteCode::Home) forecast[side].PredictedScore *= settings.HomeAdvantage;
  }
  return forecast;
}

}  // namespace tarnwick
