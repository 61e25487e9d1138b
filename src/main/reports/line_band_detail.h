#pragma once

#include "main/figures/line_bands.h"
#include "shared/screen/console.h"

namespace tarnwick {

// One band with its batting and pitching, as averages or as ratios, until ESC.
void LineBandDetail(Console& console, const LineBand& band, const BandDetailTally& tally);

}  // namespace tarnwick
