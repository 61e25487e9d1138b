#pragma once

namespace tarnwick {

struct MonthAndDay {
  int Month;
  int Day;
};

// In the user's time zone.
MonthAndDay Today();

}  // namespace tarnwick
