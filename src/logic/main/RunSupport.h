#pragma once
// What the run commands share: the engines' link to the window while they compute, and the
// error routine that reports an unexpected run-time error and lets the command restore the window.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/analysis/Analysis.h"
#include "engine/core/RunControl.h"
#include "logic/ports/AppContext.h"

namespace dunaro {

// Lets the window events run at the engines' yield points; the stop request is the program
// state's StopRequested (the run button's second click, or Esc), the concrete design's stop is
// RigidRunning cleared by its stop button; progress texts go to the auxiliary window's text box.
class WindowRunControl : public RunControl {
public:
    explicit WindowRunControl(AppContext& ctx) : ctx_(ctx) {}
    void yield() override { ctx_.view.processEvents(); }
    bool stopRequested() override { return ctx_.state.StopRequested; }
    void acknowledgeStop() override { ctx_.state.StopRequested = false; }
    bool stillRunning() override { return ctx_.state.RigidRunning; }
    void setProgressText(std::string_view text) override { ctx_.output.setText(text); }
    void appendProgressText(std::string_view text) override { ctx_.output.setText(ctx_.output.text() + std::string(text)); }

private:
    AppContext& ctx_;
};

// The current aircraft as the analyses take it: the gear on screen, loaded under the current mode,
// with its library record, group, edit flag and marked wheel.
AnalysisAircraft analysisAircraftOf(const ProgramState& s);
// The settings of the current computation: those the current aircraft carries and the '06 alphas.
AnalysisSettings analysisSettingsOf(const ProgramState& s);

// How a computation of the run procedure ended.
struct RunOutcome {
    bool stopped = false;             // the user stopped it
    std::vector<std::string> faults;  // one sentence for each category that could not be computed
};

// The outcome of a flexible or rigid analysis over its categories 1..categories.
template <typename Analysis>
RunOutcome runOutcomeOf(const Analysis& a, int categories) {
    RunOutcome outcome;
    outcome.stopped = a.stopped;
    for (int i = 1; i <= categories; ++i)
        if (!a.category[i].fault.empty()) outcome.faults.push_back(a.category[i].fault);
    return outcome;
}

// The run procedure shared by the flexible and rigid run buttons. While a run is under way
// (running is set) a click only asks it to stop. Otherwise: the status text, "Stop ..." on the
// button of the current mode, the window locked, the old results cleared and shown, the
// computation (a run-time error shows the "Unexpected Error" box and the procedure goes on),
// both grids and the gear redrawn, and the window restored with the button's own caption. The
// status then says whether the run finished or was stopped, and a box names the categories that
// could not be computed and why. A stop request made before the run (Esc, say) does not count.
struct RunProcedure {
    bool ProgramState::*running;  // FlexRunning or RigidRunning
    const char* computingText;    // "Computing Flexible"
    Control runButton;            // the ACN-mode run button, whose caption is kept
    Control thicknessButton;      // the thickness-mode command that shows the stop caption
    const char* stopCaption;      // "Stop Flexible"
    Control otherRunButton;       // the other pavement's run button, locked during the run
    const char* finishedText;     // "Flexible Computation Finished"
    const char* stoppedText;      // "Flexible Computation Stopped"
    const char* faultTitle;       // "Flexible Computation": the box of the categories not computed
};
void runWithLockedWindow(AppContext& ctx, const RunProcedure& p, const std::function<void()>& clearResults,
                         const std::function<RunOutcome()>& compute);

// The two commands of the Pavement Thickness mode, "AC Thickness" and "PCC Thickness": the mode
// frame and the units box are locked; without a design value the user is told where to enter it;
// otherwise the tire pressure is derived from the contact area (nothing is computed when it
// cannot be), the other thickness command is locked and the run procedure runs.
struct DesignCommand {
    const char* caption;          // "AC Thickness"
    Control button;               // cmdACDesign
    Control otherButton;          // cmdPCCDesign
    const char* missingTitle;     // "Input CBR Value Required"
    const char* missingText;      // "Click on the CBR title box ..."
};
void runDesignCommand(AppContext& ctx, const DesignCommand& c, double designValue, const std::function<void()>& run);

// Disables, in this order, the mode frame, the wheel and library frames, Exit, both lists and the
// other pavement's run button; the running command's own button stays enabled as its stop button.
void lockWindowForRun(MainView& view, Control otherRunButton);
// Enables the frames, Exit, the lists and the mode frame again, in this order.
void unlockWindowAfterRun(MainView& view);

// The "Unexpected Error" box for an error caught by a run command: its number, source and
// description. Errors that are not the engines' own are reported with the nearest standard number.
void reportUnexpectedError(AppContext& ctx, const std::exception& error);
// The same box from another window.
void reportUnexpectedError(Dialogs& dialogs, const std::exception& error);

}  // namespace dunaro
