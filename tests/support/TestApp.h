#pragma once
// The window logic wired to fakes: program state, fake main window, hidden output text and a
// recording gear canvas.
#include "state/ProgramState.h"
#include "support/FakeMainView.h"
#include "support/RecordingCanvas.h"
#include "ui/main/AppContext.h"
#include "ui/output/OutputView.h"

namespace dunaro::testing {

struct TestApp {
    ProgramState state;
    FakeMainView view;
    TextHolder output;
    RecordingCanvas gear;
    AppContext ctx{state, view, output, gear};
};

}  // namespace dunaro::testing
