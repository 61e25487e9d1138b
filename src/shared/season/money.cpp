/*
 * Turns a stored line into a role for one side, and from that role works out stakes, winnings and
 * text. Both sides keep the favourite's line, so an underdog's price is derived from it each time.
 */
#include "shared/season/money.h"

#include <cmath>

#include "shared/text/numbers.h"

namespace tarnwick {
namespace {

constexpr int kUnit = 100;

}  // namespace

LineText TotalText(int half_runs) {
  return LineText(NumberText(half_runs / 2) + (half_runs % 2 == 0 ? ".0" : ".5"));
}

Price::Price(const LineText& line, Side side) : line_(line) {
  // A line that matches neither test leaves the role at NoLine, for which stake and money are 0.
  if (const float value = NumericValue(line); value < 0) {
    role_ = side == Side::Fav ? Role::Favorite : Role::Underdog;
    favorite_line_ = static_cast<int>(std::lrint(value));
  } else if (line == kPickEm) {
    role_ = Role::PickEm;
  }
}

int Price::Stake(MoneyRule rule) const {
  switch (role_) {
    case Role::Favorite: return -favorite_line_;
    case Role::Underdog: return kUnit;
    case Role::PickEm: return rule.PickEmLoss;
    case Role::NoLine: break;
  }
  return 0;
}

int Price::UnitMoney(Outcome outcome, MoneyRule rule) const {
  if (role_ == Role::NoLine || outcome == Outcome::Tie) return 0;
  // At -150 with the usual rule, the favourite wins 100 or loses 150, and the underdog wins 140 or
  // loses 100.
  if (outcome == Outcome::Loss) return -Stake(rule);
  return role_ == Role::Underdog ? UnderdogPrice(rule) : kUnit;
}

std::string Price::Text() const {
  return role_ == Role::Underdog ? SignedNumber(UnderdogPrice(kUsualMoney)) : std::string(line_);
}

std::string Price::Label() const {
  return role_ == Role::PickEm ? "Pick" : Text();
}

int Price::UnderdogPrice(MoneyRule rule) const {
  // A line of -210 gives 190 under the wider rule and 200 without it.
  return -favorite_line_ - (rule.WiderFrom200 && favorite_line_ <= -200 ? 20 : 10);
}

}  // namespace tarnwick
