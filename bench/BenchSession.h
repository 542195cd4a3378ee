#pragma once
// The built-in library with the program's own selection, for the benchmarks: an aircraft is made
// current through the lists as a user's click does (gear geometry, default response grid,
// pass-to-coverage), so the engines are timed on exactly the inputs the program gives them.
#include <stdexcept>
#include <string>

#include "logic/main/MainFrame.h"
#include "logic/main/AircraftSelection.h"
#include "engine/library/BuiltinLibrary.h"
#include "logic/main/Grids.h"
#include "logic/ports/HeadlessMainView.h"
#include "logic/ports/NullCanvas.h"
#include "logic/ports/OutputView.h"

namespace dunaro {

class QuietView : public HeadlessMainView {
public:
    Answer messageBox(std::string_view, std::string_view, Buttons, Icon) override { return Answer::Ok; }
    std::string inputBox(std::string_view, std::string_view) override { return {}; }
};

struct BenchSession {
    ProgramState state;
    QuietView view;
    TextHolder output;
    NullCanvas gear;
    AppContext ctx{state, view, output, gear};

    // thicknessMode selects the "Pavement Thickness" columns of the records.
    explicit BenchSession(bool thicknessMode = false) {
        buildInternalLibrary(state.library);
        for (int g = 1; g <= state.library.LibGroupCount; ++g) view.listAdd(ListId::lstACGroup, state.library.LibGroupName[g]);
        SetupGrids(ctx);
        if (thicknessMode) SwitchMode(ctx, 1);
    }
    void select(const std::string& name) {
        const int record = findRecordByName(state.library, name);
        if (record == 0) throw std::runtime_error("no built-in aircraft " + name);
        selectRecordFromCode(ctx, record);
    }
};

}  // namespace dunaro
