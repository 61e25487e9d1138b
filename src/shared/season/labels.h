// The words for a game's coded fields. A code that means nothing has an empty label.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shared/season/club_game.h"
#include "shared/season/records.h"
#include "shared/text/strings.h"

namespace tarnwick {

// `labels` are those of the codes 1, 2 and so on.
template <class Code>
constexpr std::string_view LabelOf(Code code, std::initializer_list<std::string_view> labels) {
  const auto index = static_cast<std::size_t>(code) - 1;
  return index < labels.size() ? labels.begin()[index] : std::string_view();
}

constexpr std::string_view SiteLabel(SiteCode site) {
  return LabelOf(site, {"HOME", "Away"});
}

constexpr std::string_view ShortSurfaceLabel(SurfaceCode surface) {
  return LabelOf(surface, {"NAT", "ART"});
}

constexpr std::string_view LongSurfaceLabel(SurfaceCode surface) {
  return LabelOf(surface, {"Natural", "Artificial"});
}

constexpr std::string_view DivisionName(DivisionCode division) {
  return LabelOf(division, {"AL-East", "AL-Cent", "AL-West", "NL-East", "NL-Cent", "NL-West"});
}

// A tie has none.
constexpr std::string_view ResultLabel(Outcome outcome) {
  if (outcome == Outcome::Tie) return {};
  return outcome == Outcome::Win ? "Win " : "Loss";
}

// The club's name, in capitals if it is the home team.
inline std::string ClubLabel(const ClubGame& game) {
  const std::string_view name = game.Own().Team;
  return game.Site() == SiteCode::Home ? UpperCase(name) : std::string(name);
}

// "(R) Name"
inline std::string StarterLabel(const TeamSide& side) {
  return Join('(', side.Arm, ") ", side.Pitcher);
}

}  // namespace tarnwick
