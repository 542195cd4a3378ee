#include "logic/main/PassToCoverageUpdate.h"

#include "engine/aircraft/DerivedQuantities.h"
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
    WindowEvents events(ctx.view);
    const PassToCoverageResult r = updatePassToCoverage(ctx.state.ac, events);
    notePassToCoverageFault(ctx, r.fault);
    // A gear without wheels leaves the previous ratios, departures and grid on screen.
    if (r.status == PassToCoverageResult::Status::NoWheels) return;
    FillParmGrid(ctx);
}

}  // namespace dunaro
