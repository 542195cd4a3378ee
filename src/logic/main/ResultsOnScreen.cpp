/*
 * Keeps the output grid and the details text in step with the stored results, with reportOf
 * mapping a pavement type to its report string.
 */
#include "logic/main/ResultsOnScreen.h"

#include "logic/main/Grids.h"

namespace dunaro {

namespace {

std::string& reportOf(ProgramState& s, Pavement p) { return p == Pavement::Flexible ? s.FlexDetails : s.RigidDetails; }

}  // namespace

void discardDetails(AppContext& ctx, std::initializer_list<Pavement> pavements) {
    for (Pavement p : pavements) {
        std::string& report = reportOf(ctx.state, p);
        if (report.empty()) continue;
        // Compared before the report is cleared, since afterwards the match would be lost; text
        // that belongs to something else stays.
        if (ctx.output.text() == report) ctx.output.setText("");
        report.clear();
    }
}

void discardResults(AppContext& ctx, std::initializer_list<Pavement> pavements) {
    for (Pavement p : pavements) {
        if (p == Pavement::Flexible) ctx.state.results.clearFlexible();
        else ctx.state.results.clearRigid();
    }
    discardDetails(ctx, pavements);
    // Follows the clearing above, so the grid is refilled from the emptied results.
    FillOutputGrid(ctx);
}

void showRunReport(AppContext& ctx, Pavement pavement) {
    ctx.output.selectPavementType(pavement == Pavement::Flexible ? 0 : 1);
    ctx.output.setText(reportOf(ctx.state, pavement));
}

}  // namespace dunaro
