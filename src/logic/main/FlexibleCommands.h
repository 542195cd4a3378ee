#pragma once
// The flexible-pavement commands of the main window: "ACN &Flexible" (also the stop button while
// the engine runs), "AC Thickness" in Pavement Thickness mode, and the "'06 Alphas" check box.
#include "engine/analysis/Analysis.h"
#include "logic/ports/AppContext.h"

namespace dunaro {

// Runs the flexible analysis on the current aircraft and writes its results back: per computed
// category the shared results and the alpha used, at the end the alpha used (unless the run was
// stopped), the output grid and FlexDetails.
// A run-time error leaves it at once (no details text) and reaches the caller.
FlexibleAnalysis RunFlexible(AppContext& ctx);

// Click of cmdACNFlexCompute: runs the computation with the window locked, or, while it runs,
// asks it to stop.
void FlexibleRunClick(AppContext& ctx);

// Click of cmdACDesign: the flexible thickness for the design CBR.
void AcThicknessClick(AppContext& ctx);

// Click of chkNew06Alphas: the revised alpha factors on or off; results of the other family go.
void New06AlphasClick(AppContext& ctx);

}  // namespace dunaro
