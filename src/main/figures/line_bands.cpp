/*
 * Adds up favourites against underdogs by the size of the favourite's line. The summary and the
 * detail both go through ForEachCountedGame, so they agree on which games count. Their money can
 * differ: the summary uses the band's own rule, the detail kDimeLineMoney for any band.
 */
#include "main/figures/line_bands.h"

#include <cstddef>

namespace tarnwick {
namespace {

// Calls visit(game, favourite's line) for each game that the report counts.
void ForEachCountedGame(Games season, DateRange range, auto visit) {
  for (const GameRecord& game : season) {
    if (range.Holds(game.Date) && FavDogRecord::Admits(game)) {
      visit(game, Price(game.Line, Side::Fav).FavoriteLine());
    }
  }
}

}  // namespace

BandRecords SumLineBands(Games season, DateRange range) {
  BandRecords records{};
  ForEachCountedGame(season, range, [&](const GameRecord& game, int line) {
    for (std::size_t i = 0; i < kLineBands.size(); ++i) {
      // There is no break after a match, because bands overlap: -112 counts in ALL and again in
      // -110 & -115.
      if (kLineBands[i].Holds(line)) records[i].Add(game, kLineBands[i].SummaryMoney);
    }
  });
  return records;
}

BandDetailTally SumBandDetail(Games season, DateRange range, const LineBand& band) {
  BandDetailTally tally;
  ForEachCountedGame(season, range, [&](const GameRecord& game, int line) {
    if (!band.Holds(line)) return;
    tally.Results.Add(game, kDimeLineMoney);
    if (game.IsBoxScoreGame()) tally.Batters.Add(game);
    if (game.IsPitchedGame()) tally.Starters.Add(game);
  });
  return tally;
}

}  // namespace tarnwick
