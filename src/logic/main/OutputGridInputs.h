#pragma once
// The design values of the Pavement Thickness mode, typed after a click on a title cell of the
// output grid: the CBR (column 1) for the flexible design and k (column 4) for the rigid design.
#include "logic/ports/AppContext.h"

namespace dunaro {

// Click of grdOutput on the given cell.
void OutputGridClick(AppContext& ctx, int row, int col);

}  // namespace dunaro
