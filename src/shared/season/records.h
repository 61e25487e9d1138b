// The records of the data files. A coded field can hold any value, since a file may be damaged.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "shared/season/date_code.h"
#include "shared/text/fixed_text.h"

namespace tarnwick {

using Name = FixedText<14>;     // of a club or a pitcher
using LineText = FixedText<4>;  // a money line or a total

enum class SiteCode : std::int16_t { Unknown, Home, Away };
enum class SurfaceCode : std::int16_t { Unknown, Natural, Artificial };
enum class StadiumCode : std::int16_t { Unknown, Outdoor, Dome };
enum class LeagueCode : std::int16_t { Unknown, American, National };
enum class DivisionCode : std::int16_t { Unknown, AlEast, AlCent, AlWest, NlEast, NlCent, NlWest };

constexpr SiteCode Opposite(SiteCode site) {
  if (site == SiteCode::Home) return SiteCode::Away;
  return site == SiteCode::Away ? SiteCode::Home : SiteCode::Unknown;
}

constexpr LeagueCode LeagueOf(DivisionCode division) {
  return division <= DivisionCode::AlWest ? LeagueCode::American : LeagueCode::National;
}

// One club's half of a game: its score, its batting line and its starting pitcher's line.
struct TeamSide {
  Name Team;
  DivisionCode Division{};
  Name Pitcher;
  char Arm = ' ';  // 'R' or 'L' once the pitcher is entered
  std::int16_t Runs = 0;
  std::int16_t BatAB = 0;
  std::int16_t BatR = 0;
  std::int16_t BatH = 0;
  std::int16_t BatRBI = 0;
  std::int16_t BatBB = 0;
  std::int16_t BatSO = 0;
  float PitIP = 0;  // as a box score writes it: 6.2 is six innings and two outs
  std::int16_t PitH = 0;
  std::int16_t PitR = 0;
  std::int16_t PitER = 0;
  std::int16_t PitBB = 0;
  std::int16_t PitSO = 0;
  std::int16_t PitHR = 0;
  std::int16_t PitPT = 0;  // pitches
  std::int16_t PitST = 0;  // strikes
  std::int16_t PitBF = 0;  // batters faced
};

struct GameRecord {
  int TotalRuns() const { return Fav.Runs + Dog.Runs; }
  float TotalInnings() const { return Fav.PitIP + Dog.PitIP; }

  bool IsPlayedGame() const { return TotalRuns() > 0; }
  bool IsBoxScoreGame() const { return IsPlayedGame() && Fav.BatAB > 0 && Dog.BatAB > 0; }
  bool IsPitchedGame() const { return Fav.PitIP > 0 && Dog.PitIP > 0; }

  // Makes the underdog the favourite. Each club stays where it plays.
  void ExchangeSides() {
    std::swap(Fav, Dog);
    FavSite = Opposite(FavSite);
  }

  std::int16_t Reserved = 0;
  DateCode Date{};
  SiteCode FavSite{};
  SurfaceCode Surface{};
  StadiumCode Stadium{};
  TeamSide Fav;  // the home team until lines are entered
  LineText Line;
  LineText OU;
  TeamSide Dog;
};

// Games in the order of their file, which is the order of the season.
using Games = std::span<const GameRecord>;

struct TeamRecord {
  tarnwick::Name Name;
  SurfaceCode Surface{};
  StadiumCode Stadium{};
  LeagueCode League{};
  DivisionCode Division{};
};

struct PitcherRecord {
  tarnwick::Name Name;
  tarnwick::Name Team;
  char Arm = ' ';
};

struct ConfigRecord {
  std::int16_t Year = 0;
  std::array<std::int16_t, 9> GameCounts{};  // a window for each situation; the last is spare
  std::array<char, 32> Reserved{};
  float FavAdvantage = 0;
  float DogAdvantage = 0;
  float HomeAdvantage = 0;
};

struct FlagRecord {
  std::int16_t ReturnFlag = 0;  // 1: the predictor has just started the main program
};

}  // namespace tarnwick
