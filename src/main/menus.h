#pragma once

#include "shared/program/program.h"

namespace tarnwick {

// All of QZMAIN, from its introduction to its closing image or the hand-over to the predictor.
NextProgram MainStart(Console& console, const DataFolder& folder);

}  // namespace tarnwick
