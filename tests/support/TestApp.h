#pragma once
// The window logic wired to fakes: program state, fake main window, the details window without a
// display (TextHolder), and recording canvases for the gear plot and the alpha chart.
#include <stdexcept>
#include <string>
#include <utility>

#include "logic/main/AircraftSelection.h"
#include "engine/library/BuiltinLibrary.h"
#include "logic/state/ProgramState.h"
#include "support/FakeMainView.h"
#include "support/RecordingCanvas.h"
#include "logic/ports/AppContext.h"
#include "logic/main/Grids.h"
#include "logic/ports/OutputView.h"

namespace dunaro::testing {

struct TestApp {
    ProgramState state;
    FakeMainView view;
    TextHolder output;
    RecordingCanvas gear;
    RecordingCanvas alphaCurves;
    AppContext ctx{state, view, output, gear, &alphaCurves};

    // Puts a library into the state and its group names into lstACGroup, nothing selected yet.
    void useLibrary(AircraftLibrary lib) {
        state.library = std::move(lib);
        for (int g = 1; g <= state.library.LibGroupCount; ++g) view.listAdd(ListId::lstACGroup, state.library.LibGroupName[g]);
    }
    // The built-in library in the lists and both grids set up, as after start-up.
    void useBuiltinLibrary() {
        buildInternalLibrary(state.library);
        view.listClear(ListId::lstACGroup);
        for (int g = 1; g <= state.library.LibGroupCount; ++g) view.listAdd(ListId::lstACGroup, state.library.LibGroupName[g]);
        SetupGrids(ctx);
    }
    // Makes the named aircraft current through the lists, as a user's clicks do.
    void select(const std::string& name) {
        const int record = findRecordByName(state.library, name);
        if (record == 0) throw std::invalid_argument("no aircraft " + name);
        selectRecordFromCode(ctx, record);
    }
};

}  // namespace dunaro::testing
