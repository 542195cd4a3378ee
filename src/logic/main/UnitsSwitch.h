#pragma once
#include "logic/ports/AppContext.h"

namespace dunaro {

// Click of the " Metric" check box: switches the display units (stored values never change) and
// rewrites the selected-wheel labels and both grids in the new units.
void ApplyUnits(AppContext& ctx);

}  // namespace dunaro
