#include "logic/main/PassToCoverageUpdate.h"

#include "engine/aircraft/PassToCoverage.h"
#include "logic/main/GearFaultNotice.h"
#include "logic/main/Grids.h"

namespace dunaro {

namespace {

// The coverage integrals let pending window events run; nothing here can be stopped.
struct WindowEvents final : RunControl {
    explicit WindowEvents(MainView& v) : view(v) {}
    void yield() override { view.processEvents(); }
    bool stopRequested() override { return false; }
    void acknowledgeStop() override {}
    bool stillRunning() override { return true; }
    void setProgressText(std::string_view) override {}
    void appendProgressText(std::string_view) override {}
    MainView& view;
};

}  // namespace

void UpdatePassToCoverage(AppContext& ctx) {
    CurrentAircraft& a = ctx.state.ac;
    PassToCoverageInput in;
    in.NWheels = a.NWheels;
    in.WheelX = a.WheelX;
    in.WheelY = a.WheelY;
    in.ContactRadius = a.ContactRadius;
    in.Coverages = a.Coverages;
    WindowEvents events(ctx.view);
    const PassToCoverageResult r = computePassToCoverage(in, events);

    a.FlexCtoPMax = r.FlexCtoPMax;
    a.RigidCtoPMax = r.RigidCtoPMax;
    notePassToCoverageFault(ctx, r.fault);
    // A gear without wheels leaves the previous ratios, departures and grid on screen.
    if (r.status == PassToCoverageResult::Status::NoWheels) return;
    if (r.status == PassToCoverageResult::Status::Computed) {
        a.FlexPtoC = r.FlexPtoC;
        a.RigidPtoC = r.RigidPtoC;
        a.FlexAnnualDepartures = r.FlexAnnualDepartures;
        a.RigidAnnualDepartures = r.RigidAnnualDepartures;
    }
    FillParmGrid(ctx);
}

}  // namespace dunaro
