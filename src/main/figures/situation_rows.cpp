/*
 * Builds the situation report with one row for each entry of kRowRules, in that order. Each
 * admitted game is priced once and added to every row whose rule takes it. Rows therefore overlap:
 * one game can count under All Games, Home Favorite and Dome Stadium Games at once.
 */
#include "main/figures/situation_rows.h"

#include <array>
#include <cstddef>

namespace tarnwick {
namespace {

struct RowRule {
  std::string_view Label;
  // A plain function pointer, so a rule can capture nothing and must decide from the game alone.
  bool (*Takes)(const GameRecord&);
};

template <char FavArm, char DogArm>
bool HasArms(const GameRecord& game) {
  // An arm other than the two asked for, on either side, keeps the game out of the row.
  return game.Fav.Arm == FavArm && game.Dog.Arm == DogArm;
}

constexpr auto kRowRules = std::to_array<RowRule>({
    {"All Games", [](auto&) { return true; }},
    {"Home Favorite", [](auto& game) { return game.FavSite == SiteCode::Home; }},
    {"Away Favorite", [](auto& game) { return game.FavSite == SiteCode::Away; }},
    {"Natural Surface Games", [](auto& game) { return game.Surface == SurfaceCode::Natural; }},
    {"Artificial Surface Games",
     [](auto& game) { return game.Surface == SurfaceCode::Artificial; }},
    {"Outdoor Stadium Games", [](auto& game) { return game.Stadium == StadiumCode::Outdoor; }},
    {"Dome Stadium Games", [](auto& game) { return game.Stadium == StadiumCode::Dome; }},
    {"RH-Fav VS RH-Dog", HasArms<'R', 'R'>},
    {"RH-Fav VS LH-Dog", HasArms<'R', 'L'>},
    {"LH-Fav VS RH-Dog", HasArms<'L', 'R'>},
    {"LH-Fav VS LH-Dog", HasArms<'L', 'L'>},
});

}  // namespace

std::vector<SituationReportRow> SumSituationRows(Games season) {
  std::vector<SituationReportRow> rows;
  rows.reserve(kRowRules.size());
  for (const RowRule& rule : kRowRules) rows.push_back({rule.Label, {}});
  for (const GameRecord& game : season) {
    if (!FavDogRecord::Admits(game)) continue;
    FavDogRecord result;
    result.Add(game, kDimeLineMoney);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The rows were filled from kRowRules in order, so index i means the same row in both.
      if (kRowRules[i].Takes(game)) rows[i].Results.Add(result);
    }
  }
  return rows;
}

}  // namespace tarnwick
