#pragma once
// The notice in lblMessage for a gear whose contact radius, grid or pass-to-coverage ratios cannot
// be computed (no wheels, a zero tire pressure, contact area or main gear count, ...). The plot is
// redrawn after every change, so a message box would come back on each redraw; the label shows a
// cause once, when it first appears, and is emptied again when the cause is gone.
#include <string>

#include "logic/ports/AppContext.h"

namespace dunaro {

// The outcome of the last gear geometry: its fault message, or empty when it was computed.
void noteGeometryFault(AppContext& ctx, const std::string& fault);
// The outcome of the last pass-to-coverage computation, likewise. A geometry fault is the cause
// of most of these and is shown in preference.
void notePassToCoverageFault(AppContext& ctx, const std::string& fault);

}  // namespace dunaro
