// What a bet on one side of a game costs and pays, at 100 units a bet.
#pragma once

#include <string>

#include "shared/season/records.h"

namespace tarnwick {

inline constexpr LineText kNoLine("NL  ");
inline constexpr LineText kPickEm("PK  ");

// A total as it is stored: 17 half runs are "8.5 ".
LineText TotalText(int half_runs);

enum class Side { Fav, Dog };
enum class Outcome { Win, Loss, Tie };

constexpr Outcome OutcomeOf(int own_runs, int other_runs) {
  if (own_runs == other_runs) return Outcome::Tie;
  return own_runs > other_runs ? Outcome::Win : Outcome::Loss;
}

// The two points in which the screens' money differs.
struct MoneyRule {
  int PickEmLoss;
  bool WiderFrom200;  // from -200 down the underdog gets 20 less than the line, not 10
};

inline constexpr MoneyRule kUsualMoney{.PickEmLoss = 105, .WiderFrom200 = true};
inline constexpr MoneyRule kDearPickEmMoney{.PickEmLoss = 110, .WiderFrom200 = true};
inline constexpr MoneyRule kDimeLineMoney{.PickEmLoss = 105, .WiderFrom200 = false};

enum class Role { NoLine, PickEm, Favorite, Underdog };

// A game's money line as one of its sides sees it. A line that is neither a negative number nor
// "PK  ", such as one never entered, is no line.
class Price {
 public:
  Price() = default;
  Price(const LineText& line, Side side);

  Role SideRole() const { return role_; }
  bool HasFavorite() const { return role_ == Role::Favorite || role_ == Role::Underdog; }

  // The favourite's line, if the game has a favourite.
  int FavoriteLine() const { return favorite_line_; }

  // What the bettor lays, and so what a loss costs.
  int Stake(MoneyRule rule) const;
  int UnitMoney(Outcome outcome, MoneyRule rule) const;

  // An underdog's price as " 140"; any other line as it is stored.
  std::string Text() const;

  // The same, with a pick'em spelt out as "Pick".
  std::string Label() const;

 private:
  int UnderdogPrice(MoneyRule rule) const;

  LineText line_;
  Role role_ = Role::NoLine;
  int favorite_line_ = 0;
};

}  // namespace tarnwick
