#pragma once
#include "logic/ports/AppContext.h"

namespace dunaro {

// Recomputes the pass-to-coverage ratios and annual departures of the current gear and refills
// the parameter grid; a gear without wheels leaves the previous values on screen.
void UpdatePassToCoverage(AppContext& ctx);

}  // namespace dunaro
