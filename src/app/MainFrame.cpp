/*
 * Switches between ACN and thickness mode: the mode flags are set first, then the current aircraft
 * is selected again and the grids are refilled under the new mode.
 */
#include "app/MainFrame.h"

#include "library/AircraftSelection.h"
#include "ui/main/Grids.h"

namespace dunaro {

void SwitchMode(AppContext& ctx, int index) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    v.setCaption(Control::lblMessage, "");
    s.ModeJustChanged = true;
    // Index 1 gives thickness mode with 12 parameter rows; other values give ACN mode with 11.
    s.ACNMode = index != 1;
    s.ParmRows = s.ACNMode ? 11 : 12;
    v.setEnabled(Control::cmdACNFlexCompute, s.ACNMode);
    v.setEnabled(Control::cmdACNRigidCompute, s.ACNMode);
    v.setEnabled(Control::cmdACDesign, !s.ACNMode);
    v.setEnabled(Control::cmdPCCDesign, !s.ACNMode);

    AircraftClick(ctx);
    s.ModeJustChanged = false;

    s.ac.PctGWMainGears = s.library[s.CurAC].PctGWMainGears[s.ACNMode ? 1 : 2];
    SetupGrids(ctx);
    FillParmGrid(ctx);
}

bool QueryUnload(AppContext&) { return true; }

}  // namespace dunaro
