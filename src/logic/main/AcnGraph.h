#pragma once
#include "logic/ports/AppContext.h"

namespace dunaro {

constexpr Color kGraphGrey = 0x00C0C0C0;      // axes, ticks and texts
constexpr Color kGraphFlexible = 0x005144C4;  // red
constexpr Color kGraphRigid = 0x00C09636;     // blue

// Draws the chart of the computed flexible and rigid ACNs against the subgrade category (D, C, B,
// A at the positions of their standard CBR) over the gear plot, in the user scale that PlotGear
// set. Nothing is drawn while GraphHidden is set; the foreground colour is left as it was.
void GraphACN(AppContext& ctx);

}  // namespace dunaro
