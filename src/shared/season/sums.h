// The sums over games from which every report and model is made.
#pragma once

#include <cstdint>
#include <optional>

#include "shared/season/club_game.h"
#include "shared/season/money.h"

namespace tarnwick {

// Wide enough that no file can make a sum wrap.
using Count = std::int64_t;

// A figure is worked out in double precision and rounded once, to the single that is kept.
constexpr float Single(double value) {
  return static_cast<float>(value);
}

// Absent unless the divisor is above 0.
constexpr std::optional<float> Quotient(auto dividend, auto divisor) {
  if (!(divisor > 0)) return std::nullopt;
  return Single(static_cast<double>(dividend) / static_cast<double>(divisor));
}

// Halfway between one club's rate of making something and its opponent's rate of allowing it.
constexpr float MeanOfRates(Count made, Count own_games, Count allowed, Count opponent_games) {
  return Single((static_cast<double>(made) / static_cast<double>(own_games) +
                 static_cast<double>(allowed) / static_cast<double>(opponent_games)) /
                2);
}

// A club's results, and what betting on it in each of those games came to.
struct Record {
  void Add(const ClubGame& game, MoneyRule rule) {
    const Outcome outcome = game.Result();
    ++Games;
    Wins += outcome == Outcome::Win ? 1 : 0;
    Losses += outcome == Outcome::Loss ? 1 : 0;
    RunsFor += game.RF();
    RunsAgainst += game.RA();
    Money += game.OwnPrice().UnitMoney(outcome, rule);
  }

  void Add(const Record& other) {
    Games += other.Games;
    Wins += other.Wins;
    Losses += other.Losses;
    RunsFor += other.RunsFor;
    RunsAgainst += other.RunsAgainst;
    Money += other.Money;
  }

  std::optional<float> PerGame(auto sum) const { return Quotient(sum, Games); }
  std::optional<float> RunsForPerGame() const { return PerGame(RunsFor); }
  std::optional<float> RunsAgainstPerGame() const { return PerGame(RunsAgainst); }

  // A tie counts as a game.
  std::optional<float> WinShare() const { return PerGame(Wins); }

  Count Games = 0;
  Count Wins = 0;
  Count Losses = 0;
  Count RunsFor = 0;
  Count RunsAgainst = 0;
  Count Money = 0;
};

struct Batting {
  void Add(const TeamSide& side) {
    AB += side.BatAB;
    R += side.BatR;
    H += side.BatH;
    RBI += side.BatRBI;
    BB += side.BatBB;
    SO += side.BatSO;
  }

  std::optional<float> Average() const { return Quotient(H, AB); }

  Count AB = 0;
  Count R = 0;
  Count H = 0;
  Count RBI = 0;
  Count BB = 0;
  Count SO = 0;
};

// Of starting pitchers.
struct Pitching {
  void Add(const TeamSide& side) {
    IP += side.PitIP;
    H += side.PitH;
    R += side.PitR;
    ER += side.PitER;
    BB += side.PitBB;
    SO += side.PitSO;
    HR += side.PitHR;
    PT += side.PitPT;
    ST += side.PitST;
    BF += side.PitBF;
  }

  float IP = 0;  // added as the decimals they are written as: 6.2 and 5.2 make 11.4
  Count H = 0;
  Count R = 0;
  Count ER = 0;
  Count BB = 0;
  Count SO = 0;
  Count HR = 0;
  Count PT = 0;
  Count ST = 0;
  Count BF = 0;
};

// The Batting or Pitching of a club, and of its opponents in the same games.
template <class Line>
struct BoxSums {
  void Add(const ClubGame& game) {
    ++Games;
    Own.Add(game.Own());
    Opp.Add(game.Opp());
  }

  Count Games = 0;
  Line Own;
  Line Opp;
};

}  // namespace tarnwick
