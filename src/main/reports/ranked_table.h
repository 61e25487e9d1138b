// The table of the Team Report and the League Leaders: clubs ranked by the highlighted column.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/screen/boxes.h"
#include "shared/screen/console.h"
#include "shared/season/parallel_quicksort.h"
#include "shared/season/sums.h"

namespace tarnwick {

struct RankedCell {
  std::string Text;
  std::optional<float> Key{};  // a club without one ranks behind all that have one
};

RankedCell CountCell(Count count);
RankedCell PerGameCell(std::optional<float> value);

struct ColumnHead {
  int Column;
  std::string_view Text;
  bool Ranks = true;                   // false: Left and Right pass it by
  std::string_view HighlightedText{};  // if it differs
};

// A column, declared once: its head, and how a club's tally gives its cell.
template <class Tally>
struct RankedColumn {
  ColumnHead Head;
  RankedCell (*Cell)(const Tally&);
};

struct RankedTable {
  template <class Tally>
  void AddColumn(const RankedColumn<Tally>& column, const std::vector<Tally>& tallies) {
    Heads.push_back(column.Head);
    std::vector<RankedCell>& cells = Cells.emplace_back();
    cells.reserve(tallies.size());
    for (const Tally& tally : tallies) cells.push_back(column.Cell(tally));
  }

  Frame Grid;
  std::span<const TeamRecord> Teams;
  SortOrder Order;
  std::string_view Caption{};  // behind the head "Team"
  std::vector<ColumnHead> Heads{};
  std::vector<std::vector<RankedCell>> Cells{};  // by column, then in the order of Teams
};

// Until ESC. Left and Right choose the column, and TAB steps through the divisions.
void ShowRankedTable(Console& console, const RankedTable& table);

}  // namespace tarnwick
