// Games against their posted totals.
#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "shared/season/sums.h"

namespace tarnwick {

// None for a game that is not played, or whose total is not a number above 0.
enum class OUResult { None, Under, Over, Push };

OUResult OUResultOf(const GameRecord& game);

struct OUBucket {
  std::string_view Label;
  float Lowest;
  float Highest = Lowest;
};

inline constexpr float kAnyTotal = std::numeric_limits<float>::max();

// A total that is no multiple of one half counts only in "Overall" and at the two ends.
inline constexpr auto kOUBuckets = std::to_array<OUBucket>({
    {"Overall", 0, kAnyTotal},
    {"5.0 -", 0, 5},
    {"5.5", 5.5},
    {"6.0", 6},
    {"6.5 ", 6.5},
    {"7.0", 7},
    {"7.5", 7.5},
    {"8.0", 8},
    {"8.5", 8.5},
    {"9.0", 9},
    {"9.5", 9.5},
    {"10.0", 10},
    {"10.5", 10.5},
    {"11.0", 11},
    {"11.5", 11.5},
    {"12.0", 12},
    {"12.5", 12.5},
    {"13.0 +", 13, kAnyTotal},
});

// The games that are neither under nor over are pushes.
struct OUBucketTally {
  Count Games = 0;
  Count Unders = 0;
  Count Overs = 0;
};

using OUTallies = std::array<OUBucketTally, kOUBuckets.size()>;

OUTallies SumOverUnder(Games season);

}  // namespace tarnwick
