#pragma once
#include "logic/ports/AppContext.h"

namespace dunaro {

constexpr Color kGearBackground = 0x00C0FFFF;  // light yellow

// Redraws the gear plot picGear: the current gear seen from above, with its wheels as discs of
// the tire contact radius, the response grid, the centroid mark, the marked wheel's cross and the
// ACN graph; then refreshes the parameter grid. Writes the contact radius and, when the library
// record has no grid of its own, the default grid and the gear's symmetry case into the current
// aircraft. A gear whose contact radius cannot be computed is drawn without what it sizes, and
// lblMessage says why.
void PlotGear(AppContext& ctx);

}  // namespace dunaro
