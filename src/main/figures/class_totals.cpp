/*
 * Adds up runs, batting and pitching over the games of one class in a single pass. A game has to
 * pass both the data test and the class test. It then adds one to the game count but two sides to
 * Batters and Starters, so those sums cover both clubs of each game.
 */
#include "main/figures/class_totals.h"

namespace tarnwick {
namespace {

bool IsOfClass(const GameRecord& game, StatClass stat_class) {
  const auto within = [&](LeagueCode league) {
    return LeagueOf(game.Fav.Division) == league && LeagueOf(game.Dog.Division) == league;
  };
  using enum StatClass;
  switch (stat_class) {
    case AllGames: return true;
    case NaturalSurface: return game.Surface == SurfaceCode::Natural;
    case ArtificialSurface: return game.Surface == SurfaceCode::Artificial;
    case OutdoorStadium: return game.Stadium == StadiumCode::Outdoor;
    case DomeStadium: return game.Stadium == StadiumCode::Dome;
    case AmericanLeague: return within(LeagueCode::American);
    case NationalLeague: return within(LeagueCode::National);
  }
  return false;
}

}  // namespace

ClassTotals SumClass(Games season, StatClass stat_class) {
  ClassTotals totals;
  for (const GameRecord& game : season) {
    // At-bats on one side are enough: the other side is then added too, even if it has none.
    const bool counts = game.IsPlayedGame() && game.Fav.BatAB + game.Dog.BatAB > 0;
    if (!counts || !IsOfClass(game, stat_class)) continue;
    ++totals.Games;
    totals.Runs += game.TotalRuns();
    for (const ClubGame& side : BothSides(game)) {
      totals.Batters.Add(side.Own());
      totals.Starters.Add(side.Own());
    }
  }
  return totals;
}

}  // namespace tarnwick
