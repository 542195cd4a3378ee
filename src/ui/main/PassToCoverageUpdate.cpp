/*
 * Passes the update on to FillParmGrid with the same context.
 */
#include "ui/main/PassToCoverageUpdate.h"

#include "ui/main/Grids.h"

namespace dunaro {

void UpdatePassToCoverage(AppContext& ctx) { FillParmGrid(ctx); }

}  // namespace dunaro
