#include "shared/platform/today.h"

#include <ctime>

namespace tarnwick {

MonthAndDay Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mon + 1, local.tm_mday};
}

}  // namespace tarnwick
