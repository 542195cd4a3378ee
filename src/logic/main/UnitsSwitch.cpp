/*
 * Makes the check box the single source of the display units and redraws what depends on them. The
 * state's units are replaced first, since the labels and grids that follow are written from the
 * state.
 */
#include "logic/main/UnitsSwitch.h"

#include "engine/core/NumberFormat.h"
#include "logic/main/Grids.h"
#include "logic/main/WheelEditor.h"

namespace dunaro {

void ApplyUnits(AppContext& ctx) {
    ProgramState& s = ctx.state;
    s.Metric = ctx.view.isChecked(Control::chkUnitsConversion);
    s.units = s.Metric ? UnitSystem::metric() : UnitSystem::english();
    // An empty caption means no selected wheel is being shown, so SelectedX and SelectedY, kept in
    // inches, are not written out.
    if (!ctx.view.caption(Control::lblXSelected).empty()) {
        const UnitSystem& u = s.units;
        ctx.view.setCaption(Control::lblXSelected,
                            "X Sel. = " + formatNumber(s.SelectedX * u.LengthFactor, "#,##0.00") + " " + u.LengthUnit);
        ctx.view.setCaption(Control::lblYSelected,
                            "Y Sel. = " + formatNumber(s.SelectedY * u.LengthFactor, "#,##0.00") + " " + u.LengthUnit);
    }
    // The pointer labels keep the last position over the plot, now in the new units.
    if (!ctx.view.caption(Control::lblXcoord).empty()) ShowPointerPosition(ctx);
    SetupGrids(ctx);
    FillParmGrid(ctx);
    FillOutputGrid(ctx);
}

}  // namespace dunaro
