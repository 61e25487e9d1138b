/*
 * Gathers a tally for each club in one pass over the season, keyed by team name, then copies the
 * tallies out in the order of the team list. Each counted game feeds two tallies, one for each
 * side.
 */
#include "main/figures/club_totals.h"

namespace tarnwick {
namespace {

template <class Tally>
std::vector<Tally> InListOrder(ByClub<Tally>& tallies, std::span<const TeamRecord> teams) {
  std::vector<Tally> listed;
  listed.reserve(teams.size());
  // One entry for each team, whether it played or not, keeps the indexes of the two lists aligned.
  // A club that is missing from the list is left out.
  for (const TeamRecord& team : teams) listed.push_back(tallies[team.Name]);
  return listed;
}

}  // namespace

std::vector<TeamReportTally> SumTeamReport(Games season, std::span<const TeamRecord> teams) {
  ByClub<TeamReportTally> tallies;
  for (const GameRecord& record : season) {
    if (!record.IsPlayedGame()) continue;
    for (const ClubGame& game : BothSides(record)) {
      TeamReportTally& tally = tallies[game.Own().Team];
      tally.Results.Add(game, kUsualMoney);
      tally.GameDivision = game.Own().Division;
    }
  }
  return InListOrder(tallies, teams);
}

std::vector<LeadersTally> SumLeaders(Games season, std::span<const TeamRecord> teams,
                                     Viewpoint viewpoint) {
  ByClub<LeadersTally> tallies;
  for (const GameRecord& record : season) {
    const bool counts = record.IsBoxScoreGame() && record.TotalInnings() > 0;
    if (!counts) continue;
    for (const ClubGame& game : BothSides(record)) {
      // For Against only the key changes: the figures added are still those of game.Own(), so they
      // land with the club they were made against.
      LeadersTally& tally =
          tallies[viewpoint == Viewpoint::For ? game.Own().Team : game.Opp().Team];
      tally.Results.Add(game, kUsualMoney);
      tally.Batters.Add(game.Own());
      tally.Starters.Add(game.Own());
    }
  }
  return InListOrder(tallies, teams);
}

}  // namespace tarnwick
