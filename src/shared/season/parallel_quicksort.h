// The one way in which tables are ranked.
//
// It is not stable, and the order in which it leaves equal keys decides which picks count among a
// day's top three. Its steps are therefore part of the figures: no other sort may stand in for it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tarnwick {

enum class SortOrder { LargestFirst, SmallestFirst };

namespace quicksort_steps {

// Both ends belong to the range.
struct Range {
  std::size_t Low;
  std::size_t High;
};

void ExchangePass(auto& rows, Range range, auto belongs_behind) {
  for (std::size_t end = range.Low + 1; end <= range.High; ++end) {
    for (std::size_t k = end; k > range.Low; --k) {
      if (belongs_behind(rows[k - 1], rows[k])) std::swap(rows[k - 1], rows[k]);
    }
  }
}

// Returns the left and the right part, which may share a row.
std::pair<Range, Range> Partition(auto& rows, Range range, auto belongs_behind) {
  std::size_t i = range.Low;
  std::size_t j = range.High;
  do {
    if (belongs_behind(rows[i], rows[j])) {
      std::swap(rows[i], rows[j]);
      ++i;
      while (i < j && !belongs_behind(rows[i], rows[j])) ++i;
      if (i < j) std::swap(rows[i], rows[j]);
    }
    --j;
  } while (i < j);
  return {{range.Low, i}, {j + 1, range.High}};
}

}  // namespace quicksort_steps

template <class Row>
using SortKey = float Row::*;

template <class Row>
void ParallelQuicksort(std::vector<Row>& rows, SortKey<Row> key, SortOrder order) {
  using quicksort_steps::Range;
  constexpr std::size_t kShortRange = 9;
  if (rows.size() < 2) return;

  const auto belongs_behind = [&](const Row& a, const Row& b) {
    return order == SortOrder::LargestFirst ? a.*key < b.*key : a.*key > b.*key;
  };
  std::vector<Range> pending{{0, rows.size() - 1}};
  while (!pending.empty()) {
    const Range range = pending.back();
    pending.pop_back();
    if (range.Low == range.High) continue;
    if (range.High - range.Low < kShortRange) ExchangePass(rows, range, belongs_behind);
    const auto [left, right] = Partition(rows, range, belongs_behind);
    const bool left_first = left.High - left.Low < right.High - right.Low;
    pending.push_back(left_first ? right : left);
    pending.push_back(left_first ? left : right);
  }
}

}  // namespace tarnwick
