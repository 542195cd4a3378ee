/*
 * Keeps two fault texts, one for each computation, and shows one of them in the message label,
 * touching the label only when the text to show changes.
 */
#include "logic/main/GearFaultNotice.h"

namespace dunaro {

namespace {

const std::string& shownFault(const ProgramState& s) {
    return s.GeometryFault.empty() ? s.PassToCoverageFault : s.GeometryFault;
}

void note(AppContext& ctx, std::string ProgramState::*slot, const std::string& fault) {
    ProgramState& s = ctx.state;
    // This is a copy because the assignment below may overwrite the very string that shownFault
    // refers to. Example: clearing the geometry fault while a pass-to-coverage fault stands puts
    // the latter in the label.
    const std::string before = shownFault(s);
    s.*slot = fault;
    const std::string& after = shownFault(s);
    if (after == before) return;
    if (!after.empty()) {
        ctx.view.setCaption(Control::lblMessage, after);
    } else if (ctx.view.caption(Control::lblMessage) == before) {
        // Only our own notice is taken away; a later status text ("Computing Rigid", ...) stays.
        ctx.view.setCaption(Control::lblMessage, "");
    }
}

}  // namespace

void noteGeometryFault(AppContext& ctx, const std::string& fault) { note(ctx, &ProgramState::GeometryFault, fault); }

void notePassToCoverageFault(AppContext& ctx, const std::string& fault) {
    note(ctx, &ProgramState::PassToCoverageFault, fault);
}

}  // namespace dunaro
