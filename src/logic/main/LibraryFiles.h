#pragma once
// The library files as the program shows them: the external library file read at start-up and
// rewritten after every change of the "External Library" group, and the text export, each
// problem told to the user in its box.
#include <string>

#include "engine/library/ExternalLibraryFile.h"
#include "logic/ports/Dialogs.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

// Appends the aircraft of the library file at path to the library after record count and returns
// the new last record number in count; LibCount follows count. Sets LibFormatTag and LibHeaderText
// from the file, and LibFileUnread to why aircraft of the file were not read. Every problem is shown through dialogs (a "File Error" box may offer Retry, which
// reads again); the aircraft read before a problem are kept. The file is never written.
LibraryReadOutcome readLibraryFile(ProgramState& s, Dialogs& dialogs, int& count, const std::string& path);

// The same for the external library file (AppFolder + LibFileBase + ".Ext"). When every aircraft
// has been read the file is rewritten in the current format (WriteExternalLibrary); after any
// problem it is left as it is, so nothing of the user's is lost.
LibraryReadOutcome ReadExternalLibrary(ProgramState& s, Dialogs& dialogs, int& count);

// Rewrites the external library file from the records of the "External Library" group. The old
// file is replaced only once the new one is complete. Failures are shown through FileErrorAnswer
// (Retry repeats); false when the file could not be written. While the group holds only part of
// the file (LibFileUnread) the file is not rewritten: a box says why and offers to write the
// library to another file instead; true only when it was written there.
bool WriteExternalLibrary(const ProgramState& s, Dialogs& dialogs);

// Writes the text export "DUNARO Aircraft Data.txt" of records 1..LibCount into AppFolder, as
// safely as the library file. False, after a message, when it could not be written.
bool WriteLibraryExport(const ProgramState& s, Dialogs& dialogs);

// The program's start: the new files that interrupted rewrites left removed, built-in aircraft,
// the external file (rewritten in the current format when it was read completely), then the
// text export of the whole library.
void BuildLibrary(ProgramState& s, Dialogs& dialogs);

}  // namespace dunaro
