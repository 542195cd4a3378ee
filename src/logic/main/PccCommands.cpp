/*
 * Runs the slab design and handles the button that both starts and stops it. DesignPCCThickness
 * takes a snapshot of aircraft and settings, lets designSlab work with a progress callback, and
 * copies the outcome back into the program state. PccThicknessClick either clears RigidRunning to
 * stop a run or starts one through runDesignCommand.
 */
#include "logic/main/PccCommands.h"

#include <algorithm>

#include "logic/main/RigidCommands.h"
#include "logic/main/Grids.h"
#include "logic/main/RunSupport.h"

namespace dunaro {

SlabAnalysis DesignPCCThickness(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    v.setVisible(Control::Progress_label, true);
    v.setVisible(Control::ProgressBar1, true);
    v.setProgressValue(0);
    WindowRunControl control(ctx);
    // The count may exceed the bar's maximum, so it is capped there.
    const auto progress = [&](int count) { v.setProgressValue(std::min(count, v.progressMaximum())); };
    const SlabAnalysis result = designSlab(analysisAircraftOf(s), analysisSettingsOf(s), control, progress);
    // The gear flag and the record writes are taken over before the stop test, so they also apply
    // after a stopped design.
    s.GearEdited = result.engine.GearEdited;
    result.engine.recordWrites.applyTo(s.library[s.CurAC]);
    if (result.engine.stopped) return result;  // the stop button's handler hides the progress display
    if (result.engine.designed) {
        s.results.CatK[1] = s.ac.DesignK;
        s.results.RigidThickness[1] = result.thicknessIn;
        FillOutputGrid(ctx);
    }
    v.setVisible(Control::Progress_label, false);
    v.setVisible(Control::ProgressBar1, false);
    return result;
}

void PccThicknessClick(AppContext& ctx) {
    MainView& v = ctx.view;
    // The button's caption tells a stop click from a start click.
    if (v.caption(Control::cmdPCCDesign) == "Stop Rigid") {
        // The running design sees the cleared flag; its own invocation restores the window.
        v.setEnabled(Control::fraCompMode, false);
        v.setEnabled(Control::chkUnitsConversion, false);
        ctx.state.RigidRunning = false;
        return;
    }
    static constexpr DesignCommand kPccThickness{"PCC Thickness", Control::cmdPCCDesign, Control::cmdACDesign,
                                                 "Input k Value Required",
                                                 "Click on the k title box in the output grid to input k value!"};
    runDesignCommand(ctx, kPccThickness, ctx.state.ac.DesignK, [&] { RigidRunClick(ctx); });
    v.setVisible(Control::Progress_label, false);
    v.setVisible(Control::ProgressBar1, false);
}

}  // namespace dunaro
