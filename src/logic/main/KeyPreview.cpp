#include "logic/main/KeyPreview.h"

namespace dunaro {

int MainWindowKeyPress(AppContext& ctx, int character) {
    if (character == kEscapeCharacter) ctx.state.StopRequested = true;
    return 0;
}

}  // namespace dunaro
