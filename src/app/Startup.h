#pragma once
// Start-up of the program, in its fixed order: state, units, the application folder and file
// names, the library (built-in aircraft, external file, text export), the grids, and the first
// selection ("Generic", "S-50").
#include <string>

#include "ui/main/AppContext.h"

namespace dunaro {

// appFolder is the program's own folder; a separator is appended.
void startProgram(AppContext& ctx, const std::string& appFolder);

// The help file shown by the help command.
std::string helpFilePath(const ProgramState& s);

}  // namespace dunaro
