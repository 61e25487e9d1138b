/*
 * Selects a date's games, and files the earlier played ones under each club that took part.
 */
#include "predictor/figures/past_games.h"

#include <algorithm>
#include <iterator>

namespace tarnwick {

std::vector<GameRecord> DayGameRecords(Games season, DateCode date) {
  std::vector<GameRecord> day;
  std::ranges::copy_if(season, std::back_inserter(day),
                       [&](const GameRecord& game) { return game.Date == date; });
  return day;
}

PastGames::PastGames(Games season, DateCode date) {
  // Walking the season backwards puts each club's newest game first, provided that the season runs
  // in date order.
  std::ranges::for_each(season.rbegin(), season.rend(), [&](const GameRecord& record) {
    if (record.Date >= date || !record.IsPlayedGame()) return;
    for (const ClubGame& game : BothSides(record)) games_[game.Own().Team].push_back(game);
  });
}

std::span<const ClubGame> PastGames::Of(const Name& club) const {
  // A club with no earlier games has no entry and gets an empty span.
  const auto found = games_.find(club);
  if (found == games_.end()) return {};
  return found->second;
}

}  // namespace tarnwick
