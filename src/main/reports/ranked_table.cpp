/*
 * Ranks clubs by a chosen column and lets the user browse the ranking. The outer loop keeps the
 * chosen column and division; the inner one sorts once, scrolls, and hands back a key it does not
 * handle itself. Sorting moves small rows of key and club index, while the table stays as its
 * caller filled it.
 */
#include "main/reports/ranked_table.h"

#include <cstddef>
#include <limits>

#include "main/reports/report_kit.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr std::size_t kTeamsOnPage = 10;

// All clubs, then each division by its code.
constexpr std::size_t kDivisionGroups = 7;
// Not a division code: Rank takes the other groups, 1 to 6, as DivisionCode values.
constexpr std::size_t kAllTeams = 0;

struct RankedRow {
  // A copy for sorting; the printed text stays in the table's cells.
  float Key;
  std::size_t Team;
};

std::vector<RankedRow> Rank(const RankedTable& table, std::size_t column, std::size_t group) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The infinity that sorts last in the given order stands in for a missing key: largest first,
  // 5.2, none, 4.1 becomes 5.2, 4.1, none.
  const float last = table.Order == SortOrder::LargestFirst ? -kInfinity : kInfinity;
  std::vector<RankedRow> rows;
  for (std::size_t team = 0; team < table.Teams.size(); ++team) {
    if (group == kAllTeams || table.Teams[team].Division == static_cast<DivisionCode>(group)) {
      rows.push_back({table.Cells[column][team].Key.value_or(last), team});
    }
  }
  ParallelQuicksort(rows, &RankedRow::Key, table.Order);
  return rows;
}

void DrawHeads(Screen& screen, const RankedTable& table, std::size_t current) {
  screen.Write(kPrompt, {{1, 3, "(► OR ◄ Change Highlighted Stat)"_cp437},
                         {1, 67, kScrollHint},
                         {23, 2, "(TAB) to Change"},
                         kReportExitHint});
  const RowPen row = screen.Row(2, kPrompt);
  row.Text(2, "#").Text(5, "Team").Text(9, table.Caption);
  for (const ColumnHead& head : table.Heads) row.Text(head.Column, head.Text);
  const ColumnHead& head = table.Heads[current];
  // The second text overwrites the first; if empty, the plain head remains.
  row.In(kHighlight).Text(head.Column, head.Text).Text(head.Column, head.HighlightedText);
}

void DrawPage(Screen& screen, const RankedTable& table, const std::vector<RankedRow>& rows,
              const Window& window) {
  window.ForEachVisible(rows, [&](int slot, std::size_t index, const RankedRow& ranked) {
    const RowPen row = screen.Row(4 + 2 * slot);
    // Counts through the whole group, not the page: index 10 is rank 11.
    const std::size_t rank = index + 1;
    row.In(kNote).Figure(2, rank < 100 ? "##" : "###", rank);
    row.Text(5, table.Teams[ranked.Team].Name);
    for (std::size_t column = 0; column < table.Heads.size(); ++column) {
      row.Text(table.Heads[column].Column, table.Cells[column][ranked.Team].Text);
    }
  });
}

// Scrolls one ranking; returns the key that asks for another or leaves.
Key BrowseRanking(Console& console, const RankedTable& table, std::size_t column,
                  std::size_t group) {
  // A new ranking also gets a new window, so it doesn't inherit the old scroll position.
  const std::vector<RankedRow> rows = Rank(table, column, group);
  Window window(kTeamsOnPage);
  while (true) {
    table.Grid.Draw(console);
    DrawHeads(console, table, column);
    DrawPage(console, table, rows, window);
    const Key key = console.PollKey();
    if (key == Key::Escape || key == Key::Tab || HorizontalStep(key) != 0) return key;
    window.Scroll(key, rows.size());
  }
}

}  // namespace

RankedCell CountCell(Count count) {
  return {Picture("###").Format(count), static_cast<float>(count)};
}

// The empty value is passed on as the key, so "--.--" ranks last.
RankedCell PerGameCell(std::optional<float> value) {
  return {value ? Picture("##.##").Format(value) : "--.--", value};
}

// Needs at least one column that ranks.
void ShowRankedTable(Console& console, const RankedTable& table) {
  std::vector<std::size_t> ranking_columns;
  for (std::size_t column = 0; column < table.Heads.size(); ++column) {
    if (table.Heads[column].Ranks) ranking_columns.push_back(column);
  }
  // Indexes ranking_columns, not Heads: if head 1 doesn't rank, position 1 means head 2.
  Cursor stat(ranking_columns.size());
  Cursor group(kDivisionGroups);
  while (true) {
    const Key key = BrowseRanking(console, table, ranking_columns[stat.Index()], group.Index());
    if (key == Key::Escape) return;
    if (key == Key::Tab) group.Move(1);
    stat.Move(HorizontalStep(key));
  }
}

}  // namespace tarnwick
