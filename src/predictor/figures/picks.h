// From predicted scores to a day's ranked picks.
#pragma once

#include <vector>

#include "shared/season/club_game.h"
#include "shared/season/progress.h"

namespace tarnwick {

// As it stands here, it is the row of a game that came out even.
struct PickRow {
  bool IsPlayed() const { return WinnerRuns + LoserRuns > 0; }
  Outcome Result() const { return OutcomeOf(WinnerRuns, LoserRuns); }

  float Margin = 0;
  Name WinnerName{"Equal"};
  float WinnerScore = 0;
  Name LoserName{};
  float LoserScore = 0;
  Price PickLine{};
  int WinnerRuns = 0;  // the final score of the club that was picked to win
  int LoserRuns = 0;
  bool TopPick = false;
};

// Largest margin first.
using PicksTable = std::vector<PickRow>;

PickRow MakePick(const GameRecord& game, BySide<float> predicted_scores);

PicksTable SituationPicks(Games season, DateCode date, const ConfigRecord& settings,
                          const Progress& progress);

PicksTable PowerPicks(Games season, DateCode date, int games_to_use, const Progress& progress);

// The predicted runs of a game against its posted total, which is 0 if there is none.
struct TotalCall {
  enum class Kind { Under, Over, Equal };

  Kind Call = Kind::Equal;
  float Margin = 0;
};

TotalCall CallTotal(const GameRecord& game, BySide<float> predicted_scores);

}  // namespace tarnwick
