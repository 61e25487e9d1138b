/*
 * Invents a season of games and pitchers for a list of teams. SimulateSeason gives each team a
 * Club with random strengths, then goes through the calendar, where Pairing says who meets whom
 * and StageGame picks the starters, posts the lines and plays the game. All chance comes from one
 * Dice with a fixed seed, so a throw added, removed or moved changes what is drawn after it. Games
 * must be staged in date order, because GamesPlayed and RestedBy carry over from one to the next.
 */
#include "tools/simulated_season.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "shared/season/money.h"
#include "shared/text/numbers.h"
#include "shared/text/strings.h"
#include "tools/ball_game.h"
#include "tools/dice.h"

namespace tarnwick {
namespace {

constexpr std::size_t kRotation = 5;
constexpr int kHomeEdge = 8;
constexpr int kUnplayedDays = 3;

struct Starter {
  PitcherRecord Pitcher;
  int Strength;
  std::size_t RestedBy = 0;  // the first game of his club that he may start
};

struct Club {
  TeamRecord Team;
  int Bats = 0;
  int Bullpen = 0;
  std::vector<Starter> Staff{};  // the rotation, then those who fill in
  std::size_t GamesPlayed = 0;
};

Name InventName(const std::vector<PitcherRecord>& taken, Dice& dice) {
  constexpr auto kHeads = std::to_array<std::string_view>(
      {"Ald",   "Bram", "Cald",  "Dorr",  "Elk",  "Fenn", "Garr",  "Hask",
       "Ives",  "Jarr", "Kett",  "Lund",  "Marl", "Norr", "Oster", "Pell",
       "Quill", "Rusk", "Stall", "Thorn", "Ulm",  "Vand", "Wex"});
  constexpr auto kTails =
      std::to_array<std::string_view>({"ano", "berg", "by", "dale", "ero", "ez", "ford", "gate",
                                       "holm", "ick", "man", "owski", "ridge", "ton", "way"});
  constexpr std::string_view kInitials = "ABCDEFGHJKLMNPRSTW";
  while (true) {
    std::string text = Join(dice.OneOf(kInitials), ". ");
    text += dice.OneOf(kHeads);
    text += dice.OneOf(kTails);
    const Name name(text);
    // The list holds the pitchers of all clubs founded so far, so names are unique across both
    // leagues. There are 18 * 23 * 15 = 6210 combinations to draw from, and the loop would not end
    // if all were taken.
    if (std::ranges::find(taken, name, &PitcherRecord::Name) == taken.end()) return name;
  }
}

Club FoundClub(const TeamRecord& team, std::vector<PitcherRecord>& pitchers, Dice& dice) {
  Club club{team};
  club.Bats = dice.Between(-18, 18) + (team.League == LeagueCode::American ? 6 : -4);
  club.Bullpen = dice.Between(-12, 12);
  // The first five form the rotation and the last two are the fill-ins, which NextStarter tells
  // apart by position. With a base of 24, a bullpen of 10 and a throw of -4, a pitcher gets 24 + 5
  // - 4 = 25.
  for (const int base : {24, 12, 2, -6, -14, -22, -22}) {
    const Name name = InventName(pitchers, dice);
    pitchers.push_back({name, team.Name, dice.Percent(28) ? 'L' : 'R'});
    club.Staff.push_back({pitchers.back(), base + club.Bullpen / 2 + dice.Between(-14, 14)});
  }
  return club;
}

// Now and then someone fills in, but he too rests for a whole turn of the rotation.
const Starter& NextStarter(Club& club, Dice& dice) {
  const std::size_t game = club.GamesPlayed++;
  const std::span<Starter> fill_ins = std::span(club.Staff).subspan(kRotation);
  Starter& fill_in = dice.OneOf(fill_ins);
  // The throw comes before the test for rest, so each call uses the same number of throws whether
  // or not the fill-in is rested.
  const bool fills_in = dice.Percent(10) && fill_in.RestedBy <= game;
  // The turn follows the game number, so game 7 belongs to Staff[2]. If someone fills in, the
  // regular starter misses that turn and the others keep theirs.
  Starter& starter = fills_in ? fill_in : club.Staff[game % kRotation];
  starter.RestedBy = game + kRotation;
  return starter;
}

Lineup TakeField(Club& club, TeamSide& side, int edge, Dice& dice) {
  const Starter& starter = NextStarter(club, dice);
  side.Team = club.Team.Name;
  side.Division = club.Team.Division;
  side.Pitcher = starter.Pitcher.Name;
  side.Arm = starter.Pitcher.Arm;
  // The lineup points to side, so the game record must stay in place while the lineup is in use.
  return {&side, club.Bats + edge, starter.Strength, club.Bullpen};
}

// The bookmaker knows the strengths, but not exactly. Returns true if the visitors are favoured.
bool PostLines(GameRecord& game, const Lineup& home, const Lineup& away, Dice& dice) {
  const auto attack = [](const Lineup& batters, const Lineup& fielders) {
    // The starter counts for two thirds of the pitching and the bullpen for one third: bats of 10
    // against 15 and 6 give 10 - 36 / 3 = -2.
    return batters.Bats - (2 * fielders.Starter + fielders.Bullpen) / 3;
  };
  const int edge = attack(home, away) - attack(away, home) + dice.Between(-8, 8);
  // The price grows faster than the edge and comes in steps of five: an edge of 20 gives 30 + 5 +
  // 5 = 40, so 140, which is posted as -140.
  const int line = 100 + (std::abs(edge) * 3 / 2 + edge * edge / 80 + 5) / 5 * 5;
  game.Line = std::abs(edge) <= 1 ? kPickEm : LineText(NumberText(-std::clamp(line, 110, 265)));

  const int halves = 17 + (attack(home, away) + attack(away, home)) / 11 + dice.Between(0, 1);
  game.OU = TotalText(halves);
  // One game in a hundred has no lines at all, but the edge still decides which club is the
  // favourite.
  if (dice.Percent(1)) game.Line = game.OU = kNoLine;
  return edge < 0;
}

GameRecord StageGame(DateCode date, Club& home, Club& away, bool is_played, Dice& dice) {
  GameRecord game;
  game.Date = date;
  // The hosts fill the favourite's side for now, whoever is favoured.
  game.FavSite = SiteCode::Home;
  game.Surface = home.Team.Surface;
  game.Stadium = home.Team.Stadium;
  const Lineup hosts = TakeField(home, game.Fav, kHomeEdge / 2, dice);
  const Lineup visitors = TakeField(away, game.Dog, -kHomeEdge / 2, dice);
  const bool visitors_favoured = PostLines(game, hosts, visitors, dice);
  if (is_played) PlayBallGame(hosts, visitors, dice);
  // This must wait until the game is played, because hosts and visitors point to the two sides and
  // would otherwise add to each other's lines.
  if (visitors_favoured) game.ExchangeSides();
  return game;
}

// Home and away of one pairing in a round robin: the last club stands still and the others circle.
std::pair<std::size_t, std::size_t> Pairing(std::size_t clubs, std::size_t series,
                                            std::size_t pair) {
  // The clubs on the circle meet so that their positions add up to twice the round, modulo the
  // circle. That gives each club one opponent only if the circle is odd, hence the even number of
  // clubs. With 4 clubs in series 1, pair 0 is club 3 at home to club 1, and pair 1 is club 0 at
  // home to club 2.
  const std::size_t circle = clubs - 1;
  const std::size_t round = series % circle;
  const std::size_t first = (round + pair) % circle;
  const std::size_t second = pair == 0 ? circle : (round + circle - pair) % circle;
  // Adding the number of finished circles swaps home and away when the same two clubs meet again.
  // Pair 0 goes by the round, so that the club standing still changes between home and away.
  const bool first_at_home = ((pair == 0 ? round : pair) + series / circle) % 2 == 0;
  return first_at_home ? std::pair(first, second) : std::pair(second, first);
}

}  // namespace

SimulatedSeason SimulateSeason(std::span<const TeamRecord> teams, SeasonPlan plan) {
  Dice dice(1995);
  SimulatedSeason season;
  std::array<std::vector<Club>, 2> leagues;
  for (const TeamRecord& team : teams) {
    leagues[team.League == LeagueCode::American ? 0 : 1].push_back(
        FoundClub(team, season.Pitchers, dice));
  }

  const int days = plan.GamesPerClub / 9 * 10;
  DateCode date = plan.OpeningDay;
  for (int day = 0; day < days; ++day, date = NextDay(date)) {
    for (std::vector<Club>& clubs : leagues) {
      // The leagues rest on different days, and both days fall between two series: after three
      // games for one league and after six for the other.
      const int day_off = &clubs == &leagues.front() ? 3 : 6;
      if (clubs.empty() || day % 10 == day_off) continue;
      // All clubs of a league play on the same days, so the first one's count holds for all. It is
      // read before the pairs are staged, because staging a game raises it.
      const std::size_t series = clubs.front().GamesPlayed / 3;
      for (std::size_t pair = 0; pair < clubs.size() / 2; ++pair) {
        const auto [home, away] = Pairing(clubs.size(), series, pair);
        season.Games.push_back(
            StageGame(date, clubs[home], clubs[away], day < days - kUnplayedDays, dice));
      }
    }
  }
  return season;
}

}  // namespace tarnwick
