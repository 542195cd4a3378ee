#pragma once
// The desktop program put together: the program state, the main window and the details window,
// the context the window logic works on, and the connections from the window events to the logic.
#include <string>

#include "state/ProgramState.h"
#include "ui/main/AppContext.h"
#include "ui/qt/QtMainWindow.h"
#include "ui/qt/QtOutputWindow.h"

namespace dunaro {

class DesktopProgram {
public:
    DesktopProgram();

    // Start-up on the screen the main window opens on: sizes the window, takes the layout
    // reference, runs the program's start-up (library, grids, first aircraft), centres, arranges
    // and shows the window. appFolder is the program's own folder.
    void start(const std::string& appFolder);

    QtMainWindow& mainWindow() { return main_; }
    QtOutputWindow& outputWindow() { return output_; }
    ProgramState& state() { return state_; }
    AppContext& context() { return ctx_; }

private:
    void connectEvents();

    ProgramState state_;
    QtOutputWindow output_;
    QtMainWindow main_;
    AppContext ctx_;
};

}  // namespace dunaro
