/*
 * Picks one club's games in a chosen situation and adds them up. BuildGameLog takes from each game
 * record the side that is the club's, and both totals then run over that log instead of the
 * season. IsInSituation serves the first choice as well as the later narrowing, so the two read a
 * situation alike. Unplayed games stay in the log and are passed over only when summing.
 */
#include "main/figures/game_log.h"

namespace tarnwick {
namespace {

bool IsInSituation(const ClubGame& game, LeagueCode league, TeamViewSituation situation,
                   const Name& chosen) {
  const auto faces = [&](DivisionCode american, DivisionCode national) {
    // With American, VsEast asks for AlEast, otherwise for NlEast, so an opponent from the other
    // league does not match.
    return game.Opp().Division == (league == LeagueCode::American ? american : national);
  };
  using enum TeamViewSituation;
  switch (situation) {
    case AllGames: return true;
    case HomeGames: return game.Site() == SiteCode::Home;
    case AwayGames: return game.Site() == SiteCode::Away;
    case NaturalSurface: return game.Game().Surface == SurfaceCode::Natural;
    case ArtificialSurface: return game.Game().Surface == SurfaceCode::Artificial;
    case OutdoorStadium: return game.Game().Stadium == StadiumCode::Outdoor;
    case DomeStadium: return game.Game().Stadium == StadiumCode::Dome;
    case OwnRightHander: return game.Own().Arm == 'R';
    case OwnLeftHander: return game.Own().Arm == 'L';
    case VsRightHander: return game.Opp().Arm == 'R';
    case VsLeftHander: return game.Opp().Arm == 'L';
    case VsEast: return faces(DivisionCode::AlEast, DivisionCode::NlEast);
    case VsCent: return faces(DivisionCode::AlCent, DivisionCode::NlCent);
    case VsWest: return faces(DivisionCode::AlWest, DivisionCode::NlWest);
    case AsFavorite: return game.OwnPrice().SideRole() == Role::Favorite;
    case AsUnderdog: return game.OwnPrice().SideRole() == Role::Underdog;
    case VsOpponent: return game.Opp().Team == chosen;
    case WithPitcher: return game.Own().Pitcher == chosen;
  }
  return false;
}

}  // namespace

GameLog BuildGameLog(Games season, const LogFilter& filter) {
  GameLog log;
  if (filter.Team.IsBlank()) return log;  // an empty place of the team pick
  for (const GameRecord& record : season) {
    for (const ClubGame& game : BothSides(record)) {
      if (game.Own().Team == filter.Team &&
          IsInSituation(game, filter.League, filter.Situation, filter.Chosen)) {
        log.push_back(game);
        break;
      }
    }
  }
  return log;
}

StatTotals SumStatTotals(const GameLog& log) {
  StatTotals totals;
  for (const ClubGame& game : log) {
    if (!game.Game().IsPlayedGame()) continue;
    totals.Results.Add(game, kUsualMoney);
    if (game.Own().BatAB > 0) totals.Batters.Add(game);
    if (game.Own().PitIP > 0) totals.Starters.Add(game);
    // Pitch counts have their own sum because a game can have innings without them; such a game
    // adds to Starters and not here.
    if (game.Own().PitPT > 0) totals.PitchCounts.Add(game);
  }
  return totals;
}

Record SituationRecord(const GameLog& log, LeagueCode league, TeamViewSituation situation) {
  Record record;
  for (const ClubGame& game : log) {
    // No chosen name reaches this test, so VsOpponent and WithPitcher have nothing to compare
    // with; ask only for situations that need no name.
    if (game.Game().IsPlayedGame() && IsInSituation(game, league, situation, Name())) {
      record.Add(game, kDearPickEmMoney);
    }
  }
  return record;
}

}  // namespace tarnwick
