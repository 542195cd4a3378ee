#pragma once
// The window logic wired to fakes: program state, fake main window, hidden output text and a
// recording gear canvas.
#include <utility>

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

    // Puts a library into the state and its group names into lstACGroup, nothing selected yet.
    void useLibrary(AircraftLibrary lib) {
        state.library = std::move(lib);
        for (int g = 1; g <= state.library.LibGroupCount; ++g) view.listAdd(ListId::lstACGroup, state.library.LibGroupName[g]);
    }
};

}  // namespace dunaro::testing
