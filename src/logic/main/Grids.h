#pragma once
// The contents of the parameter grid grdParms and the output grid grdOutput.
#include "logic/ports/AppContext.h"

namespace dunaro {

// Row numbers of the parameter grid.
namespace ParmRow {
constexpr int GrossWeight = 0, PctGW = 1, NMainGears = 2, NWheels = 3, Tire = 4, InputAlpha = 5, AlphaUsed = 6,
              Coverages = 7, FlexAnnDep = 8, RigAnnDep = 9, RigidCutoff = 10, ConcreteStrength = 11;
}

// Rows, columns, widths, alignment, captions and row numbers of both grids, sized to their contents.
void SetupGrids(AppContext& ctx);
// The values of the parameter grid (and, once both pass-to-coverage ratios are known, the
// captions of the two annual-departure rows).
void FillParmGrid(AppContext& ctx);
// Rows 1 to 4 of the output grid; a result of 0 ("not computed") is an empty cell.
void FillOutputGrid(AppContext& ctx);

}  // namespace dunaro
