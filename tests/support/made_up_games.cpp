/*
 * Builds game records for the tests from a few readable values. Each Game method fills part of one
 * GameRecord and returns the builder, so calls can be chained, and the finished record is taken by
 * conversion. Later calls overwrite earlier ones where they touch the same fields, as BoxScore,
 * Score and Numbered do with the runs. The helpers above the class members work on one side at a
 * time.
 */
#include "tests/support/made_up_games.h"

#include <cstdint>

namespace tarnwick {
namespace {

// Arithmetic on short values yields int, so each result has to be narrowed explicitly.
std::int16_t Short(int value) {
  return static_cast<std::int16_t>(value);
}

TeamSide Club(std::string_view name) {
  TeamSide side;
  side.Team = Name(name);
  side.Division = DivisionCode::AlWest;
  if (name == "Boston") side.Division = DivisionCode::AlEast;
  if (name == "Atlanta") side.Division = DivisionCode::NlEast;
  return side;
}

// Here r is what the side scored and a what it allowed. Both should be at least 1, as RBI and ER
// are one less, and r at most 10 to keep the strikeouts from going negative. With 5 and 3 the side
// gets 35 at bats, 9 hits and 5 hits allowed. Runs is left to Score.
void FillBoxScore(TeamSide& side, int r, int a) {
  side.BatAB = Short(30 + r);
  side.BatR = Short(r);
  side.BatH = Short(r + 4);
  side.BatRBI = Short(r - 1);
  side.BatBB = 3;
  side.BatSO = Short(10 - r);
  side.PitIP = 6.2F;
  side.PitH = Short(a + 2);
  side.PitR = Short(a);
  side.PitER = Short(a - 1);
  side.PitBB = 2;
  side.PitSO = 5;
  side.PitHR = 1;
  side.PitPT = Short(120 + a);
  side.PitST = Short(100 + a);
  side.PitBF = Short(25 + a);
}

void NumberBoxScore(TeamSide& s, int next, float innings) {
  // The order of this list decides which number each field gets.
  for (std::int16_t* count :
       {&s.Runs, &s.BatAB, &s.BatR, &s.BatH, &s.BatRBI, &s.BatBB, &s.BatSO, &s.PitH, &s.PitR,
        &s.PitER, &s.PitBB, &s.PitSO, &s.PitHR, &s.PitPT, &s.PitST, &s.PitBF}) {
    *count = Short(next++);
  }
  // Starting from 10, at bats go from 11 to 61 and pitches from 23 to 123. That keeps hits below
  // at bats and strikes below pitches, and the moved numbers stay clear of the ranges 10 to 25 and
  // 40 to 55.
  s.BatAB = Short(s.BatAB + 50);
  s.PitIP = innings;
  s.PitPT = Short(s.PitPT + 100);
}

}  // namespace

Game::Game(int date, std::string_view favorite, std::string_view underdog) {
  record_.Date = static_cast<DateCode>(date);
  record_.FavSite = SiteCode::Home;
  record_.Surface = SurfaceCode::Natural;
  record_.Stadium = StadiumCode::Outdoor;
  record_.Fav = Club(favorite);
  record_.Dog = Club(underdog);
}

Game& Game::Lines(std::string_view line, std::string_view total) {
  record_.Line = LineText(line);
  record_.OU = LineText(total);
  return *this;
}

Game& Game::Away() {
  record_.FavSite = SiteCode::Away;
  return *this;
}

Game& Game::OnTurf() {
  record_.Surface = SurfaceCode::Artificial;
  return *this;
}

Game& Game::InDome() {
  record_.Stadium = StadiumCode::Dome;
  return OnTurf();
}

Game& Game::Starters(std::string_view favorite, std::string_view underdog) {
  record_.Fav.Arm = favorite[0];
  // The name starts behind the arm and one blank; substr throws if the text has fewer than two
  // characters.
  record_.Fav.Pitcher = Name(favorite.substr(2));
  record_.Dog.Arm = underdog[0];
  record_.Dog.Pitcher = Name(underdog.substr(2));
  return *this;
}

// Sets the runs alone, so a game can have a result without a box score.
Game& Game::Score(int favorite, int underdog) {
  record_.Fav.Runs = Short(favorite);
  record_.Dog.Runs = Short(underdog);
  return *this;
}

Game& Game::BoxScore(int favorite, int underdog) {
  // The same two numbers with their roles exchanged, so one side's runs allowed equal the other's
  // runs scored.
  FillBoxScore(record_.Fav, favorite, underdog);
  FillBoxScore(record_.Dog, underdog, favorite);
  return Score(favorite, underdog);
}

Game& Game::Numbered() {
  NumberBoxScore(record_.Fav, 10, 6.2F);
  NumberBoxScore(record_.Dog, 40, 5.1F);
  return *this;
}

// The games differ on purpose: 403 is a pick'em lost away, 404 a tie without a box score, 405 has
// no line, and 406 has a line and starters but no result. Boston is the underdog in 402 and 404
// and the favourite in the rest.
std::vector<GameRecord> SmallSeason() {
  // clang-format off
  return {
    Game(401, "Boston", "Seattle").Lines("-150", "8.5") .Starters("R Ames", "L Cole").BoxScore(5, 3).OnTurf(),
    Game(402, "Seattle", "Boston").Lines("-200", "9.0") .Starters("L Cole", "L Byrd").BoxScore(2, 7).InDome(),
    Game(403, "Boston", "Texas")  .Lines("PK", "10.0")  .Starters("R Ames", "R Dunn").BoxScore(1, 4).Away(),
    Game(404, "Texas", "Boston")  .Lines("-110", "")    .Starters("R Dunn", "L Byrd").Score(2, 2),
    Game(405, "Boston", "Seattle").Lines("", "7.0")     .Starters("R Ames", "L Cole").BoxScore(6, 8),
    Game(406, "Boston", "Seattle").Lines("-130", "8.0") .Starters("R Ames", "L Cole"),
  };
  // clang-format on
}

}  // namespace tarnwick
