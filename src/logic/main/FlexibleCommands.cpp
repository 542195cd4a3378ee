/*
 * Runs the flexible-pavement analysis for the main window and keeps the shared program state and
 * the display in step with it. The thickness command goes through the same click handler as the
 * ACN button, and that handler runs the analysis inside the window lock. Results are written to
 * the state first and the grids are filled from the state afterwards, so the order of these steps
 * matters. Switching the alpha family computes nothing; it clears the results and redraws.
 */
#include "logic/main/FlexibleCommands.h"

#include "logic/main/AircraftSelection.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/ResultsOnScreen.h"
#include "logic/main/RunSupport.h"

namespace dunaro {

FlexibleAnalysis RunFlexible(AppContext& ctx) {
    ProgramState& s = ctx.state;
    WindowRunControl control(ctx);
    // Receives the analysis while it is still running. Index i means the same category in the
    // engine's array and in the shared result arrays. The parameter grid, which shows the alpha
    // used, is refreshed for category 1 only.
    const auto publish = [&](int i, const FlexibleAnalysis& r) {
        s.results.ACNFlex[i] = r.category[i].acn;
        s.results.CatCBR[i] = r.category[i].foundCBR;
        s.results.FlexThickness[i] = r.category[i].thicknessIn;
        s.ac.AlphaUsed = r.alphaUsed;
        if (i == 1) FillParmGrid(ctx);
    };
    FlexibleAnalysis result = analyzeFlexible(analysisAircraftOf(s), analysisSettingsOf(s), control, publish);
    // The alpha of a run whose categories all lay beyond the CBR curve is shown all the same.
    if (!result.stopped) s.ac.AlphaUsed = result.alphaUsed;
    FillOutputGrid(ctx);
    // Stored for a stopped run as well. An exception from the analysis leaves before this line,
    // but categories published until then have already been written to the results.
    s.FlexDetails = result.details;
    return result;
}

void FlexibleRunClick(AppContext& ctx) {
    static constexpr RunProcedure kFlexibleRun{&ProgramState::FlexRunning,     "Computing Flexible",
                                               Control::cmdACNFlexCompute,       Control::cmdACDesign,
                                               "Stop Flexible",                  Control::cmdACNRigidCompute,
                                               "Flexible Computation Finished",  "Flexible Computation Stopped",
                                               "Flexible Computation"};
    // The first callable discards the flexible results only, so the rigid ones are left alone; the
    // second does the run and reduces it to an outcome.
    runWithLockedWindow(ctx, kFlexibleRun, [&] { discardResults(ctx, {Pavement::Flexible}); }, [&] {
        const FlexibleAnalysis result = RunFlexible(ctx);
        return runOutcomeOf(result, result.categories);
    });
}

void AcThicknessClick(AppContext& ctx) {
    static constexpr DesignCommand kAcThickness{"AC Thickness", Control::cmdACDesign, Control::cmdPCCDesign,
                                                "Input CBR Value Required",
                                                "Click on the CBR title box in the output grid to input CBR value!"};
    runDesignCommand(ctx, kAcThickness, ctx.state.ac.DesignCBR, [&] { FlexibleRunClick(ctx); });
}

void New06AlphasClick(AppContext& ctx) {
    ProgramState& s = ctx.state;
    s.New06Alphas = ctx.view.isChecked(Control::chkNew06Alphas);
    if (s.New06Alphas) {
        // Two paragraphs with no line breaks inside them: the box wraps them at its own width,
        // and a line end inside a paragraph would break a wrapped line a second time.
        const std::string text =
            std::string("In December 2006, ICAO accepted revisions to the \"alpha factor\" multiplier for "
                        "flexible pavement thickness design. The revised alpha factors affect the required "
                        "pavement thickness and the Aircraft Classification Number (ACN) as determined "
                        "by airplane manufacturers and the DUNARO computer program. Until official ICAO "
                        "documentation incorporates the revisions, users are advised to confirm use of "
                        "the revised '06 alpha factors.") +
            kCrLf + kCrLf +
            "The TRELL will not change its flexible pavement design standard to take up "
            "the revised '06 alpha factors, because it intends to adopt the layered elastic "
            "design procedure of its Halvorin program for flexible pavement design. "
            "However, the revised alpha factors may be used for pavement evaluations and "
            "PCN determination conducted under the TRELL's pavement strength reporting "
            "standard.";
        ctx.view.messageBox("Use of Revised '06 Alpha Factors", text, Buttons::Ok, Icon::Information);
    }
    // The alpha of the last run may belong to the other family, so the input alpha replaces it
    // until the next run. This and the clearing must come before PlotGear, which draws the ACN
    // graph and ends by filling the parameter grid.
    s.ac.AlphaUsed = s.ac.InputAlpha;
    ClearResults(ctx);
    PlotGear(ctx);
    FillOutputGrid(ctx);
    // Both pavements' results were cleared: neither report stays on screen.
    discardDetails(ctx, {Pavement::Flexible, Pavement::Rigid});
}

}  // namespace dunaro
