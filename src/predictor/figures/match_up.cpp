/*
 * Sums up the recent form of both sides of a game from their past games, taken newest first. For a
 * whole day, each game yields two records of box-score sums; for one club, a log keeps the games
 * themselves along with their results. Both paths share one test of which past games count, by
 * club alone or by today's starter as well.
 */
#include "predictor/figures/match_up.h"

#include <iterator>

namespace tarnwick {
namespace {

bool Concerns(MatchUpOf subject, const ClubGame& past, const ClubGame& today) {
  return subject == MatchUpOf::Teams || past.Own().Pitcher == today.Own().Pitcher;
}

LastGamesRecord RecentForm(const ClubGame& today, const PastGames& past, MatchUpOf subject,
                           int limit) {
  LastGamesRecord form;
  ForEachRecent(
      past.Of(today.Own().Team), limit,
      [&](const ClubGame& game) {
        // A game that fails this test does not use up `limit`: with a limit of 5, the scan passes
        // over it and goes further back for a fifth game.
        return Concerns(subject, game, today) && game.Game().IsBoxScoreGame();
      },
      [&](const ClubGame& game) {
        form.Results.Add(game, kUsualMoney);
        form.Batters.Add(game);
        form.Starters.Add(game.Own());
      });
  return form;
}

}  // namespace

std::vector<MatchUpGame> MatchUpGames(Games day, const PastGames& past, MatchUpOf subject,
                                      int games_to_use, const Progress& progress) {
  std::vector<MatchUpGame> games;
  games.reserve(day.size());
  for (const GameRecord& game : day) {
    const auto [fav, dog] = BothSides(game);
    games.push_back({game,
                     {RecentForm(fav, past, subject, games_to_use),
                      RecentForm(dog, past, subject, games_to_use)}});
    progress(std::ssize(games), std::ssize(day));
  }
  return games;
}

MatchUpLog RecentLog(const ClubGame& today, const PastGames& past, MatchUpOf subject, int limit) {
  MatchUpLog log{today.Own().Team, today.Own().Pitcher, {}, {}};
  // Under the same limit this can cover other games than RecentForm, which passes over those
  // without a box score.
  ForEachRecent(
      past.Of(today.Own().Team), limit,
      [&](const ClubGame& game) { return Concerns(subject, game, today); },
      [&](const ClubGame& game) {
        log.Entries.push_back(game);
        log.Results.Add(game, kUsualMoney);
      });
  return log;
}

}  // namespace tarnwick
