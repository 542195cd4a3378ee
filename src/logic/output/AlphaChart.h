#pragma once
// The alpha curves chart of the details window: the load-repetition factor against coverages
// (10^0 to 10^6) for every wheel count from 1 to 24, drawn with the functions of a flexible run.
#include "logic/ports/AppContext.h"
#include "logic/output/DetailsWindow.h"

namespace dunaro {

// Draws the whole chart on picAlphaCurves (ctx.alphaCurves; nothing without one) in its own
// scale: the coverage and alpha grids with their labels and titles, the 24 curves and their
// labels. The curves are the revised 2006 ones while the main window's "'06 Alphas" box is
// ticked, else the design-chart ones; the box is read again for every point, and the revised
// curves let pending events run as they are computed. Nothing in the program state changes.
void GraphAlphaCurves(AppContext& ctx);

// Click of cmdGraphAlpha ("Show Alpha"): the chart takes the text box's place, is cleared and
// drawn afresh, and stays until an option button or "Unit Conversions" brings the text back.
void ShowAlphaClick(AppContext& ctx, DetailsWindow& window);

// Click of picAlphaCurves: the chart's image replaces the clipboard's contents.
void AlphaCurvesClick(AppContext& ctx);

}  // namespace dunaro
