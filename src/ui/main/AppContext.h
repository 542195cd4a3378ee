#pragma once
// What every window event handler works on: the program state and the ports of the two windows.
#include "state/ProgramState.h"
#include "ui/main/Canvas.h"
#include "ui/main/MainView.h"
#include "ui/output/OutputView.h"

namespace dunaro {

struct AppContext {
    ProgramState& state;
    MainView& view;
    OutputView& output;
    Canvas& gear;  // the gear plot picGear
    Canvas* alphaCurves = nullptr;  // the alpha chart picAlphaCurves of frmACN; none without a window
};

}  // namespace dunaro
