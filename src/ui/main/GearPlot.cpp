/*
 * Clears the gear picture through the canvas in the context.
 */
#include "ui/main/GearPlot.h"

namespace dunaro {

void PlotGear(AppContext& ctx) { ctx.gear.clear(); }

}  // namespace dunaro
