/*
 * Judges games against their posted total and counts the outcomes by the size of that total.
 * OUResultOf screens out the games that cannot be judged, so SumOverUnder can read the total again
 * without testing it.
 */
#include "main/figures/over_under.h"

#include <cstddef>

#include "shared/text/numbers.h"

namespace tarnwick {

OUResult OUResultOf(const GameRecord& game) {
  const float total = NumericValue(game.OU);
  if (!game.IsPlayedGame() || total <= 0) return OUResult::None;
  const auto runs = static_cast<float>(game.TotalRuns());
  // Whole and half totals are exact in a float, so 9 runs on a total of 9 compare as equal.
  if (runs == total) return OUResult::Push;
  return runs < total ? OUResult::Under : OUResult::Over;
}

OUTallies SumOverUnder(Games season) {
  OUTallies tallies{};
  for (const GameRecord& game : season) {
    const OUResult result = OUResultOf(game);
    if (result == OUResult::None) continue;
    const float total = NumericValue(game.OU);
    for (std::size_t i = 0; i < kOUBuckets.size(); ++i) {
      // A total of 5 passes for "Overall" and "5.0 -", while 7.25 passes for "Overall" alone.
      if (total < kOUBuckets[i].Lowest || total > kOUBuckets[i].Highest) continue;
      ++tallies[i].Games;
      if (result == OUResult::Under) ++tallies[i].Unders;
      if (result == OUResult::Over) ++tallies[i].Overs;
    }
  }
  return tallies;
}

}  // namespace tarnwick
