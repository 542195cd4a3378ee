/*
 * Disables the main window's controls for the length of a run, enables them afterwards, and turns
 * an exception into a message box.
 */
#include "ui/main/RunSupport.h"

#include <new>
#include <stdexcept>

#include "state/ComputationError.h"

namespace dunaro {

namespace {

// The program's own error is tested first and keeps its details; other exceptions are mapped to
// one, with the error's own text in the last case.
ComputationError asComputationError(const std::exception& error) {
    if (const auto* e = dynamic_cast<const ComputationError*>(&error)) return *e;
    if (dynamic_cast<const std::out_of_range*>(&error)) return makeError(kErrSubscript, "DUNARO");
    if (dynamic_cast<const std::bad_alloc*>(&error)) return ComputationError(7, "DUNARO", "Out of memory");
    return ComputationError(kErrInvalidCall, "DUNARO", error.what());
}

}  // namespace

void lockWindowForRun(MainView& view, Control otherRunButton) {
    for (Control c : {Control::fraCompMode, Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdExit,
                      Control::lstACGroup, Control::lstLibFile, otherRunButton})
        view.setEnabled(c, false);
}

// The button given to lockWindowForRun as otherRunButton is not enabled here; the caller does
// that, as PccThicknessClick does for cmdACDesign.
void unlockWindowAfterRun(MainView& view) {
    for (Control c : {Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdExit, Control::lstACGroup,
                      Control::lstLibFile, Control::fraCompMode})
        view.setEnabled(c, true);
}

void reportUnexpectedError(AppContext& ctx, const std::exception& error) {
    // The program keeps no file open between statements, so there is nothing to close here.
    ctx.view.messageBox("Unexpected Error", unexpectedErrorText(asComputationError(error)), Buttons::Ok);
}

}  // namespace dunaro
