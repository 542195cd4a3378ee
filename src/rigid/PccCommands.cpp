/*
 * Runs the PCC thickness design from the main window: program state is copied into an input, the
 * design works on that copy, and its results are written back to the state and the output grid.
 * The same button starts and stops a run, so the click handler can be entered a second time while
 * its first call is still running.
 */
#include "rigid/PccCommands.h"

#include <algorithm>

#include "rigid/RigidCommands.h"
#include "state/GearLoads.h"
#include "ui/main/Grids.h"
#include "ui/main/RunSupport.h"

namespace dunaro {

PccDesignInput pccInputFrom(const ProgramState& s) {
    const CurrentAircraft& a = s.ac;
    PccDesignInput in;
    in.DesignK = a.DesignK;
    in.ConcreteStrength = a.ConcreteStrength;
    in.Coverages = a.Coverages;
    in.GrossWeight = a.GrossWeight;
    in.PctGWMainGears = a.PctGWMainGears;
    in.NMainGears = a.NMainGears;
    in.TirePressure = a.TirePressure;
    in.NWheels = a.NWheels;
    in.WheelX = a.WheelX;
    in.WheelY = a.WheelY;
    in.GearEdited = s.GearEdited;
    in.record = s.library[s.CurAC];
    in.groupName = s.library.LibGroupName[s.CurGroup];
    in.GearSymmetry = a.GearSymmetry;
    return in;
}

PccDesignResult DesignPCCThickness(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    v.setVisible(Control::Progress_label, true);
    v.setVisible(Control::ProgressBar1, true);
    v.setProgressValue(0);
    WindowRunControl control(ctx);
    // The count may exceed the bar's range: with a maximum of 100, a count of 130 shows 100.
    const auto progress = [&](int count) { v.setProgressValue(std::min(count, v.progressMaximum())); };
    const PccDesignResult result = DesignPCCThickness(pccInputFrom(s), control, progress);
    // Written back before the test for a stop, so a stopped run also keeps its gear flag and
    // record changes.
    s.GearEdited = result.GearEdited;
    result.recordWrites.applyTo(s.library[s.CurAC]);
    if (result.stopped) return result;  // the stop button's handler hides the progress display
    // Without a finished design, the earlier results and the grid stay as they were.
    if (result.designed) {
        s.results.CatK[1] = s.ac.DesignK;
        s.results.RigidThickness[1] = result.thickness;
        FillOutputGrid(ctx);
    }
    v.setVisible(Control::Progress_label, false);
    v.setVisible(Control::ProgressBar1, false);
    return result;
}

void PccThicknessClick(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    v.setEnabled(Control::fraCompMode, false);
    v.setEnabled(Control::chkUnitsConversion, false);
    // The caption tells a stop from a start, which is why it must be set back at the end;
    // otherwise the next click would count as a stop.
    if (v.caption(Control::cmdPCCDesign) == "Stop Rigid") {
        // The running design sees the cleared flag; its own invocation restores the window.
        s.RigidRunning = false;
        return;
    }
    if (s.ac.DesignK == 0) {
        v.messageBox("Input k Value Required", "Click on the k title box in the output grid to input k value!",
                     Buttons::Ok);
    } else if (const DerivedPressure p = pressureFromContactArea(s.ac, s.ac.NWheels); !p.ok()) {
        v.messageBox("PCC Thickness", "The tire pressure cannot be derived from the tire contact area: " + p.fault + ".",
                     Buttons::Ok, Icon::Exclamation);
    } else {
        // Stored before the run starts, because pccInputFrom reads the pressure from the current
        // aircraft.
        s.ac.TirePressure = p.psi;
        v.setEnabled(Control::cmdACDesign, false);
        RigidRunClick(ctx);
        v.setEnabled(Control::cmdACDesign, true);
        v.setEnabled(Control::cmdPCCDesign, true);
    }
    v.setEnabled(Control::fraCompMode, true);
    v.setEnabled(Control::chkUnitsConversion, true);
    v.setCaption(Control::cmdPCCDesign, "PCC Thickness");
    v.setVisible(Control::Progress_label, false);
    v.setVisible(Control::ProgressBar1, false);
}

}  // namespace dunaro
