#pragma once
// The two labels above the gear plot that show the selected wheel's coordinates: a click on one
// asks for a new longitudinal (X) or lateral (Y) coordinate of that wheel, within +-1000 in, and
// then ends the selection. A coordinate that moved the wheel clears the results, as every wheel
// edit does.
#include "logic/ports/AppContext.h"

namespace dunaro {

// Click of lblXSelected and of lblYSelected. They act only right after a wheel was selected.
void SelectedXClick(AppContext& ctx);
void SelectedYClick(AppContext& ctx);

}  // namespace dunaro
