#pragma once
#include "ui/main/AppContext.h"

namespace dunaro {

// Redraws the gear plot picGear: the current gear seen from above.
void PlotGear(AppContext& ctx);

}  // namespace dunaro
