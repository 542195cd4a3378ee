/*
 * Runs the rigid-pavement computation behind its button and feeds each stage back to the window.
 * RigidRunClick hands the shared run procedure one lambda that clears the old rigid results and
 * one that computes. ComputeRigidACN gives the engine two callbacks that write to the program
 * state and redraw from it, so finished categories show before the analysis returns.
 */
#include "logic/main/RigidCommands.h"

#include "logic/main/PccCommands.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/ResultsOnScreen.h"
#include "logic/main/RunSupport.h"
#include "logic/main/WheelEditor.h"

namespace dunaro {

RigidAnalysis ComputeRigidACN(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    RigidProgress progress;
    progress.prepared = [&](const RigidRun& run) {
        s.MarkedWheel = run.MarkedWheel;
        // The critical wheel is shown marked; the select button changes only its caption while the
        // rigid run is under way.
        PlotGear(ctx);
        SelectWheelClick(ctx);
        v.setCaption(Control::lblXSelected, "");
        v.setCaption(Control::lblYSelected, "");
        ctx.output.setText("");
    };
    progress.category = [&](int i, const RigidCategory& r) {
        // The values go into the state before FillOutputGrid, which receives nothing but ctx.
        // Processing events afterwards lets a stop click in between categories.
        s.results.ACNRigid[i] = r.acn;
        s.results.CatK[i] = r.k;
        s.results.RigidThickness[i] = r.thicknessIn;
        FillOutputGrid(ctx);
        v.processEvents();
    };
    WindowRunControl control(ctx);
    RigidAnalysis result = analyzeRigid(analysisAircraftOf(s), analysisSettingsOf(s), control, progress);
    s.RigidDetails = result.details;
    return result;
}

void RigidRunClick(AppContext& ctx) {
    static constexpr RunProcedure kRigidRun{&ProgramState::RigidRunning,  "Computing Rigid",
                                            Control::cmdACNRigidCompute,   Control::cmdPCCDesign,
                                            "Stop Rigid",                  Control::cmdACNFlexCompute,
                                            "Rigid Computation Finished",  "Rigid Computation Stopped",
                                            "Rigid Computation"};
    runWithLockedWindow(ctx, kRigidRun, [&] { discardResults(ctx, {Pavement::Rigid}); }, [&] {
        // A DesignK of 200 leads to the thickness design, 0 to the ACN categories. The design
        // passes on only its stop flag; with the fault list empty, no fault box follows.
        if (ctx.state.ac.DesignK != 0) return RunOutcome{DesignPCCThickness(ctx).engine.stopped, {}};
        return runOutcomeOf(ComputeRigidACN(ctx), kCategories);
    });
}

}  // namespace dunaro
