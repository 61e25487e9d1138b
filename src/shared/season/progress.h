#pragma once

#include <cstdint>
#include <functional>

namespace tarnwick {

// Told now and then how far a piece of work has come.
using Progress = std::function<void(std::int64_t current, std::int64_t total)>;

inline void NoProgress(std::int64_t /*current*/, std::int64_t /*total*/) {}

}  // namespace tarnwick
