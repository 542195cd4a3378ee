#include "logic/main/RigidCommands.h"

#include "logic/main/PccCommands.h"
#include "engine/aircraft/GearLoads.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/RunSupport.h"
#include "logic/main/WheelEditor.h"

namespace dunaro {

RigidAcnInput rigidInputFrom(const ProgramState& s) {
    const CurrentAircraft& a = s.ac;
    RigidAcnInput in;
    in.ACName = a.ACName;
    in.UnitsName = a.UnitsName;
    copyGearLoads(a, in);
    in.RigidCutoff = a.RigidCutoff;
    in.Coverages = a.Coverages;
    in.MarkedWheel = s.MarkedWheel;
    return in;
}

RigidAcnResult ComputeRigidACN(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    const RigidRun run = PrepareRigidRun(rigidInputFrom(s));
    s.MarkedWheel = run.MarkedWheel;
    // The critical wheel is shown marked; the select button changes only its caption while the
    // rigid run is under way.
    PlotGear(ctx);
    SelectWheelClick(ctx);
    v.setCaption(Control::lblXSelected, "");
    v.setCaption(Control::lblYSelected, "");
    ctx.output.setText("");

    WindowRunControl control(ctx);
    const auto publish = [&](int i, const RigidCategoryResult& r) {
        s.results.ACNRigid[i] = r.ACN;
        s.results.CatK[i] = r.k;
        s.results.RigidThickness[i] = r.h;
        FillOutputGrid(ctx);
        v.processEvents();
    };
    RigidAcnResult result = RunRigidCategories(run, control, publish);
    s.RigidDetails = result.RigidDetails;
    return result;
}

void RigidRunClick(AppContext& ctx) {
    static constexpr RunProcedure kRigidRun{&ProgramState::RigidRunning, "Computing Rigid",
                                            Control::cmdACNRigidCompute,  Control::cmdPCCDesign,
                                            "Stop Rigid",                 Control::cmdACNFlexCompute,
                                            "Rigid Computation Finished"};
    runWithLockedWindow(ctx, kRigidRun, [&] { ctx.state.results.clearRigid(); }, [&] {
        if (ctx.state.ac.DesignK != 0) {
            DesignPCCThickness(ctx);
        } else {
            ComputeRigidACN(ctx);
        }
    });
}

}  // namespace dunaro
