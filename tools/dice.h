#pragma once

#include <cstdint>
#include <random>

namespace tarnwick {

// The same throws with every standard library, which the library's distributions do not promise.
// Throw at most once in an expression, since compilers differ in their order of evaluation.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int Between(int lowest, int highest) {
    return lowest + static_cast<int>(engine_() % static_cast<std::uint32_t>(highest - lowest + 1));
  }

  bool Percent(int chance) { return Between(0, 99) < chance; }

  auto& OneOf(auto& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace tarnwick
