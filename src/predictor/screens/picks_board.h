#pragma once

#include <string_view>

#include "predictor/figures/picks.h"
#include "shared/widgets/context.h"

namespace tarnwick {

// What differs between the two predictors' boards.
struct PicksBoardOptions {
  Color Background;
  std::string_view Title;
  std::string_view PicksFile;
};

// Until ESC. TAB switches between the picks, which F1 prints and F2 writes to the picks file, and
// their results, which F3 analyses.
void PicksBoard(Context& context, const PicksTable& picks, DateCode date,
                const PicksBoardOptions& options);

}  // namespace tarnwick
