// What the screens of View Teams call each situation.
#pragma once

#include <array>
#include <string_view>

#include "main/figures/game_log.h"

namespace tarnwick {

struct SituationText {
  TeamViewSituation Situation;
  std::string_view Title;
  std::string_view SearchItem{};  // none if the search does not offer it
};

// In the order of the situation table and of the search.
inline constexpr auto kSituationTexts = std::to_array<SituationText>({
    {TeamViewSituation::AllGames, "All Games", "All Games      "},
    {TeamViewSituation::HomeGames, "Home Games", "Home Games     "},
    {TeamViewSituation::AwayGames, "Away Games", "Away Games     "},
    {TeamViewSituation::NaturalSurface, "Natural Surface", "NAT Surface    "},
    {TeamViewSituation::ArtificialSurface, "Artificial Surface", "ART Surface    "},
    {TeamViewSituation::OutdoorStadium, "Outdoor Stadiums", "Outdoor Stadium"},
    {TeamViewSituation::DomeStadium, "Dome Stadiums", "Dome Stadium   "},
    {TeamViewSituation::OwnRightHander, "RH Starting Pitchers"},
    {TeamViewSituation::OwnLeftHander, "LH Starting Pitchers"},
    {TeamViewSituation::VsRightHander, "VS RH Starting Pitchers", "VS RH Pitchers  "},
    {TeamViewSituation::VsLeftHander, "VS LH Starting Pitchers", "VS LH Pitchers  "},
    {TeamViewSituation::VsEast, "VS East Division", "East Division  "},
    {TeamViewSituation::VsCent, "VS Cent Division", "Cent Division  "},
    {TeamViewSituation::VsWest, "VS West Division", "West Division  "},
    {TeamViewSituation::AsFavorite, "AS Favorite", "AS Favorite    "},
    {TeamViewSituation::AsUnderdog, "AS Underdog", "AS Underdog    "},
});

}  // namespace tarnwick
