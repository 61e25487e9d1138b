// Favourites against underdogs by the size of the favourite's line.
#pragma once

#include <array>
#include <string_view>

#include "main/figures/fav_dog_record.h"

namespace tarnwick {

struct LineBand {
  bool Holds(int line) const { return Lower <= line && line <= Upper; }

  int Upper;
  int Lower;
  std::array<std::string_view, 2> Labels;
  std::string_view Title;
  MoneyRule SummaryMoney = kUsualMoney;
};

// A line between two bands, such as -117, counts only in the first band.
inline constexpr auto kLineBands = std::to_array<LineBand>({
    {0, -999, {"ALL"}, "All Games  ", kDimeLineMoney},
    {-110, -115, {"-110", "-115"}, "-110 & -115"},
    {-120, -125, {"-120", "-125"}, "-120 & -125"},
    {-130, -135, {"-130", "-135"}, "-130 & -135"},
    {-140, -145, {"-140", "-145"}, "-140 & -145"},
    {-150, -155, {"-150", "-155"}, "-150 & -155"},
    {-160, -165, {"-160", "-165"}, "-160 & -165"},
    {-170, -175, {"-170", "-175"}, "-170 & -175"},
    {-180, -185, {"-180", "-185"}, "-180 & -185"},
    {-190, -195, {"-190", "-195"}, "-190 & -195"},
    {-200, -205, {"-200", "-205"}, "-200 & -205"},
    {-210, -999, {"-210", "  + "}, "-210+      "},
});

using BandRecords = std::array<FavDogRecord, kLineBands.size()>;

BandRecords SumLineBands(Games season, DateRange range);

// Each side's Batting or Pitching, and its runs in the same games.
template <class Line>
struct BandBoxSums {
  void Add(const GameRecord& game) {
    ++Games;
    for (const ClubGame& side : BothSides(game)) {
      Sums[side.OwnSide()].Add(side.Own());
      Runs[side.OwnSide()] += side.RF();
    }
  }

  Count Games = 0;
  BySide<Line> Sums;
  BySide<Count> Runs;
};

// Here every underdog is priced at 10 less than the line, whatever the band.
struct BandDetailTally {
  FavDogRecord Results;
  BandBoxSums<Batting> Batters;
  BandBoxSums<Pitching> Starters;
};

BandDetailTally SumBandDetail(Games season, DateRange range, const LineBand& band);

}  // namespace tarnwick
