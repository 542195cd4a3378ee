#pragma once
// Start-up of the program, in its fixed order: state, units, the application folder and file
// names, the library (built-in aircraft, external file, text export), the grids, and the first
// selection ("Generic", "S-50").
#include <string>

#include "logic/ports/AppContext.h"

namespace dunaro {

// The whole start-up of the desktop program; appFolder is the program's own folder.
void startProgram(AppContext& ctx, const std::string& appFolder);

// The steps before the library is built: ACN mode, English units, the application folder and
// the external library file's name.
void prepareState(AppContext& ctx, const std::string& appFolder);

// The steps after it: both grids set up, the group list filled and the first aircraft of the
// first group selected.
void showLibrary(AppContext& ctx);

// The help file shown by the help command.
std::string helpFilePath(const ProgramState& s);

}  // namespace dunaro
