#include "logic/main/KeyPreview.h"

namespace dunaro {

int MainWindowKeyPress(AppContext& ctx, int character) {
    // Only a run under way can be stopped; an Esc while nothing runs is not kept for the next run.
    ProgramState& s = ctx.state;
    if (character == kEscapeCharacter && (s.FlexRunning || s.RigidRunning)) s.StopRequested = true;
    return 0;
}

}  // namespace dunaro
