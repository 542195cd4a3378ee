#pragma once
// The frame of the main window: the computational mode switch and closing.
#include "logic/ports/AppContext.h"

namespace dunaro {

// Click of optCalcMode: index 0 "ACN Computation", 1 "Pavement Thickness".
void SwitchMode(AppContext& ctx, int index);

// Close request of the main window (its close box or "E&xit"): offers to save a changed gear;
// false when the user cancelled and the window stays open.
bool QueryUnload(AppContext& ctx);

}  // namespace dunaro
