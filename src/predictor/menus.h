#pragma once

#include "shared/program/program.h"

namespace tarnwick {

// All of QZR-PKS, from its main menu to the hand-back to QZMAIN.
NextProgram PredictorStart(Console& console, const DataFolder& folder);

}  // namespace tarnwick
