#pragma once
// What every window event handler works on: the program state and the ports of the two windows.
#include "logic/state/ProgramState.h"
#include "logic/ports/Canvas.h"
#include "logic/ports/MainView.h"
#include "logic/ports/OutputView.h"

namespace dunaro {

struct AppContext {
    ProgramState& state;
    MainView& view;
    OutputView& output;
    Canvas& gear;  // the gear plot picGear
    Canvas* alphaCurves = nullptr;  // the alpha chart picAlphaCurves of frmACN; none without a window
};

}  // namespace dunaro
