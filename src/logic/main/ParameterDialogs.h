#pragma once
// The edit dialogs of the parameter grid: a click on a row asks for a new value of that row's
// parameter, checks its range and clears the results the parameter affects.
#include "logic/ports/AppContext.h"

namespace dunaro {

// Click of grdParms on the given row.
void ParmGridClick(AppContext& ctx, int row);

}  // namespace dunaro
