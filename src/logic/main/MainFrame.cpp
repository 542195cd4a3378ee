#include "logic/main/MainFrame.h"

#include "logic/main/AircraftSelection.h"
#include "logic/main/LibraryCommands.h"
#include "logic/main/Grids.h"

namespace dunaro {

void SwitchMode(AppContext& ctx, int index) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    v.setCaption(Control::lblMessage, "");
    s.ModeJustChanged = true;
    s.ACNMode = index != 1;
    s.ParmRows = s.ACNMode ? 11 : 12;
    v.setEnabled(Control::cmdACNFlexCompute, s.ACNMode);
    v.setEnabled(Control::cmdACNRigidCompute, s.ACNMode);
    v.setEnabled(Control::cmdACDesign, !s.ACNMode);
    v.setEnabled(Control::cmdPCCDesign, !s.ACNMode);

    AircraftClick(ctx);
    s.ModeJustChanged = false;

    s.ac.PctGWMainGears = s.library[s.CurAC].PctGWMainGears[s.ACNMode ? 1 : 2];
    SetupGrids(ctx);
    FillParmGrid(ctx);
}

bool QueryUnload(AppContext& ctx) {
    ProgramState& s = ctx.state;
    // The close box stays usable during a run (Exit does not): the run is stopped first, so the
    // program never ends in the middle of a computation that still writes its results.
    if (s.FlexRunning || s.RigidRunning) {
        ctx.view.messageBox("DUNARO", "A computation is running." + std::string(kCrLf) +
                                          "Stop it before closing the program.",
                            Buttons::Ok, Icon::Exclamation);
        return false;
    }
    // The pressure-or-area pair is chosen by the mode alone here.
    if (!GearChanged(s, s.ACNMode)) return true;
    const Answer answer = ctx.view.messageBox("Save Current Data?",
                                              std::string("Data for the current gear has changed.") + kCrLf + kCrLf +
                                                  "Do you want to save the new data" + kCrLf +
                                                  "before returning to windows?",
                                              Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes) {
        // Unless the gear was stored and written, the program stays open, so nothing is lost: a
        // gear that could not be stored, a file that was not written, and a question of the save
        // (replace the data? the name?) answered No or cancelled.
        if (SaveAircraft(ctx) != SaveOutcome::Saved) return false;
        LoadRecordIntoCurrent(s, s.CurAC);
    }
    return true;
}

}  // namespace dunaro
