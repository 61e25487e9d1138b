#pragma once

#include "predictor/figures/picks.h"
#include "shared/text/listing.h"

namespace tarnwick {

// For the printer and the picks file alike. Games that came out even are left out.
Listing PicksListing(const PicksTable& picks, DateCode date);

}  // namespace tarnwick
