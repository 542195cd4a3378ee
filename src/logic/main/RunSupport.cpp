/*
 * Wraps a computation in the window work around it: inputs gathered from the program state,
 * controls locked, results redrawn, controls released. A thickness command enters through
 * runDesignCommand, which sets the tire pressure and calls the run function it was given;
 * runWithLockedWindow does the locking and calls compute. The flag that RunProcedure::running
 * points to links two clicks on a run button: the first sets it, and a second finds it set and
 * requests a stop.
 */
#include "logic/main/RunSupport.h"

#include "engine/core/ComputationError.h"
#include "engine/aircraft/GearLoads.h"
#include "engine/core/LineEnd.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/ResultsOnScreen.h"

namespace dunaro {

AnalysisAircraft analysisAircraftOf(const ProgramState& s) {
    AnalysisAircraft a;
    a.gear = s.ac;
    a.acnMode = s.ACNMode;
    a.record = s.library[s.CurAC];
    a.externalGroup = s.CurGroup == s.library.LibExternalGroup;
    a.gearEdited = s.GearEdited;
    a.markedWheel = s.MarkedWheel;
    return a;
}

AnalysisSettings analysisSettingsOf(const ProgramState& s) { return settingsOf(s.ac, s.New06Alphas); }

void lockWindowForRun(MainView& view, Control otherRunButton) {
    for (Control c : {Control::fraCompMode, Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdExit,
                      Control::lstACGroup, Control::lstLibFile, otherRunButton})
        view.setEnabled(c, false);
}

void unlockWindowAfterRun(MainView& view) {
    for (Control c : {Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdExit, Control::lstACGroup,
                      Control::lstLibFile, Control::fraCompMode})
        view.setEnabled(c, true);
}

void runWithLockedWindow(AppContext& ctx, const RunProcedure& p, const std::function<void()>& clearResults,
                         const std::function<RunOutcome()>& compute) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    // Reached by re-entry: the engine's yield processes window events inside compute(), so the
    // second click runs nested in the first call. It must return before touching captions or
    // results, which the outer call restores.
    if (s.*p.running) {
        s.StopRequested = true;
        return;
    }
    v.setCaption(Control::lblMessage, p.computingText);
    const std::string savedCaption = v.caption(p.runButton);
    // In thickness mode the stop text goes on thicknessButton, while the caption saved and put
    // back here is runButton's; runDesignCommand resets the other one.
    v.setCaption(s.ACNMode ? p.runButton : p.thicknessButton, p.stopCaption);
    lockWindowForRun(v, p.otherRunButton);
    clearResults();
    FillOutputGrid(ctx);
    // A stop counts only while the run is under way: one asked for before it (Esc while nothing
    // ran, or a stop click after the last run's last check) is dropped.
    s.StopRequested = false;
    s.*p.running = true;
    RunOutcome outcome;
    try {
        // Catching the error around this call keeps control in the function, so the flag is
        // cleared and the window unlocked after a failure too.
        outcome = compute();
    } catch (const std::exception& e) {
        reportUnexpectedError(ctx, e);
    }
    // The details window shows the run's report, not the last of its progress texts.
    showRunReport(ctx, p.running == &ProgramState::FlexRunning ? Pavement::Flexible : Pavement::Rigid);
    FillParmGrid(ctx);
    FillOutputGrid(ctx);
    PlotGear(ctx);
    s.*p.running = false;
    // unlockWindowAfterRun leaves out otherRunButton, which lockWindowForRun disabled, so ACN mode
    // enables it here.
    if (s.ACNMode) {
        v.setEnabled(p.runButton, true);
        v.setEnabled(p.otherRunButton, true);
    }
    v.setCaption(Control::lblMessage, outcome.stopped ? p.stoppedText : p.finishedText);
    v.setCaption(p.runButton, savedCaption);
    unlockWindowAfterRun(v);
    if (!outcome.faults.empty()) {
        std::string text;
        // The break goes in front of every fault but the first: two faults give two lines with no
        // blank line at either end.
        for (const std::string& fault : outcome.faults) text += (text.empty() ? "" : kCrLf) + fault;
        v.messageBox(p.faultTitle, text, Buttons::Ok, Icon::Exclamation);
    }
}

void runDesignCommand(AppContext& ctx, const DesignCommand& c, double designValue, const std::function<void()>& run) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    v.setEnabled(Control::fraCompMode, false);
    v.setEnabled(Control::chkUnitsConversion, false);
    if (designValue == 0) {
        v.messageBox(c.missingTitle, c.missingText, Buttons::Ok);
    } else if (const DerivedPressure p = pressureFromContactArea(s.ac, s.ac.NWheels); !p.ok()) {
        // Nothing is computed with a pressure that cannot be derived.
        v.messageBox(c.caption, "The tire pressure cannot be derived from the tire contact area: " + p.fault + ".",
                     Buttons::Ok, Icon::Exclamation);
    } else {
        // Set before run(), because the analysis takes its gear from s.ac.
        s.ac.TirePressure = p.psi;
        v.setEnabled(c.otherButton, false);
        run();
        v.setEnabled(c.otherButton, true);
        v.setEnabled(c.button, true);
    }
    // The two refusals above get here without the run procedure's unlocking, so the mode frame is
    // released here as well.
    v.setEnabled(Control::fraCompMode, true);
    v.setEnabled(Control::chkUnitsConversion, true);
    v.setCaption(c.button, c.caption);
}

void reportUnexpectedError(AppContext& ctx, const std::exception& error) { reportUnexpectedError(ctx.view, error); }

void reportUnexpectedError(Dialogs& dialogs, const std::exception& error) {
    // The program keeps no file open between statements, so there is nothing to close here.
    dialogs.messageBox("Unexpected Error", unexpectedErrorText(asComputationError(error)), Buttons::Ok);
}

}  // namespace dunaro
