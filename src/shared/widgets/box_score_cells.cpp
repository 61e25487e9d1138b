/*
 * Lays out one side's figures at fixed offsets from a starting column, so that both halves of a
 * game can share the code. The offsets must match the widths of the headings drawn above them.
 */
#include "shared/widgets/box_score_cells.h"

#include <algorithm>

#include "shared/season/sums.h"

namespace tarnwick {

void DrawBattingCells(const RowPen& row, int column, const TeamSide& side) {
  // The average is worked out here from hits and at-bats: 2 of 8 is .250. Without at-bats the
  // quotient is absent.
  row.Figure(column, "##", side.BatAB)
      .Figure(column + 3, "##", side.BatR)
      .Figure(column + 6, "##", side.BatH)
      .Figure(column + 9, "##", side.BatRBI)
      .Figure(column + 13, "##", side.BatBB)
      .Figure(column + 16, "##", side.BatSO)
      .Figure(column + 19, ".###", Quotient(side.BatH, side.BatAB), ".000");
}

void DrawPitchingCells(const RowPen& row, int column, const TeamSide& side) {
  // Strikes below 0, possible in a damaged file, count as 0 in the share of strikes: 60 of 90
  // pitches give .667.
  row.Figure(column, "##.#", side.PitIP)
      .Figure(column + 5, "##", side.PitH)
      .Figure(column + 8, "##", side.PitR)
      .Figure(column + 11, "##", side.PitER)
      .Figure(column + 14, "##", side.PitBB)
      .Figure(column + 17, "##", side.PitSO)
      .Figure(column + 20, "##", side.PitHR)
      .Figure(column + 23, "###", side.PitPT)
      .Figure(column + 27, "###", side.PitST)
      .Figure(column + 31, ".###", Quotient(std::max<int>(side.PitST, 0), side.PitPT), ".000")
      .Figure(column + 36, "##", side.PitBF)
      .Figure(column + 39, ".###", Quotient(side.PitH, side.PitBF), ".000");
}

}  // namespace tarnwick
