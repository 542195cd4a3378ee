#pragma once
// Filling the library: the built-in aircraft, then the user's external library file.
#include <string>

#include "engine/library/ExternalLibraryFile.h"
#include "logic/ports/Dialogs.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

// The program's start: built-in aircraft, the external file (rewritten in the current format
// when it was read completely), then the text export of the whole library.
void BuildLibrary(ProgramState& s, Dialogs& dialogs);

// The same library for reading only: no file is written. path is the external library file to
// read; empty means the program's own file in AppFolder. Returns how the read of that file ended.
LibraryReadOutcome loadLibraryReadOnly(ProgramState& s, Dialogs& dialogs, const std::string& path);

}  // namespace dunaro
