// A club's games in a situation, and the totals over them.
#pragma once

#include <vector>

#include "shared/season/club_game.h"
#include "shared/season/sums.h"

namespace tarnwick {

enum class TeamViewSituation {
  AllGames,
  HomeGames,
  AwayGames,
  NaturalSurface,
  ArtificialSurface,
  OutdoorStadium,
  DomeStadium,
  OwnRightHander,
  OwnLeftHander,
  VsRightHander,
  VsLeftHander,
  VsEast,
  VsCent,
  VsWest,
  AsFavorite,
  AsUnderdog,
  VsOpponent,
  WithPitcher,
};

struct LogFilter {
  Name Team;
  LeagueCode League;  // whose divisions East, Cent and West are meant
  TeamViewSituation Situation = TeamViewSituation::AllGames;
  Name Chosen{};  // the opponent or the pitcher, for the situations that need one
};

// In date order, played or not.
using GameLog = std::vector<ClubGame>;

// A game of a club against itself is listed once.
GameLog BuildGameLog(Games season, const LogFilter& filter);

// Each of these counts only the played games that have it entered for the club's own side.
struct StatTotals {
  Record Results;
  BoxSums<Batting> Batters;
  BoxSums<Pitching> Starters;
  BoxSums<Pitching> PitchCounts;
};

StatTotals SumStatTotals(const GameLog& log);

// Over those played games of the log that are also in this situation.
Record SituationRecord(const GameLog& log, LeagueCode league, TeamViewSituation situation);

}  // namespace tarnwick
