#pragma once
// The concrete slab thickness design of the Pavement Thickness mode: the "PCC Thickness" command
// and the design run on the current aircraft.
#include "engine/analysis/Analysis.h"
#include "logic/ports/AppContext.h"

namespace dunaro {

// Designs the slab thickness for the design k with the progress bar moving; stores the thickness
// in the first result entry, and the gear classification in the aircraft's record. The design
// stops when RigidRunning is cleared by the stop button; nothing is stored then.
SlabAnalysis DesignPCCThickness(AppContext& ctx);

// Click of cmdPCCDesign: asks for a design k when none is given; otherwise derives the tire
// pressure from the contact area and runs the rigid run procedure; while a design runs it is
// the design's stop button.
void PccThicknessClick(AppContext& ctx);

}  // namespace dunaro
