#pragma once
// The rigid-pavement commands of the main window: "ACN &Rigid" (also the stop button while it
// runs) and, in Pavement Thickness mode, "PCC Thickness" through the same run procedure.
#include "engine/analysis/Analysis.h"
#include "logic/ports/AppContext.h"

namespace dunaro {

// The rigid ACN of the current aircraft for the four standard categories: the critical wheel is
// chosen (and marked when none was), the gear redrawn, and each finished category published to
// the output grid; RigidDetails holds the report at the end. A run-time error reaches the caller.
RigidAnalysis ComputeRigidACN(AppContext& ctx);

// Click of cmdACNRigidCompute: the rigid ACN (or, with a design k, the concrete thickness design)
// with the window locked; while a run is under way it only asks the run to stop.
void RigidRunClick(AppContext& ctx);

}  // namespace dunaro
