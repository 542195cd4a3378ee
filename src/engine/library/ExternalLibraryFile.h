#pragma once
// The external library file: the user's own aircraft, kept in a text file next to the program and
// shown as the group "External Library"; and the plain-text export of the whole library.
//
// The file, as written (lines end with CR LF, numbers always with "." as decimal point):
//   DUNAROFormat1
//   information lines (free text) ...
//   Start Data
//   per aircraft: name (the whole line); gross weight; number of main gears; percent of gross
//   weight on all main gears for ACN and for thickness; NTires; NTires lines of TX TY; tire
//   pressure; contact area; X grid origin, maximum, count; Y grid origin, maximum, count.
// Each number is right-justified in a field of 12 characters. After the name the reader takes the
// numbers field by field (separated by spaces, tabs, commas or line ends), so a hand-made file
// with the numbers laid out differently but in the same order reads as well. The older "Format1"
// file has no information lines and no "Start Data" line, starts each aircraft with the name of a
// unit system on a line of its own and gives TY before TX.
#include <string>

#include "logic/ports/Dialogs.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

inline constexpr const char* kLibFileBaseStandard = "DUNAROaircraft";
inline constexpr const char* kLibFileBaseOld = "AircraftLibrary";
inline constexpr const char* kLibFileExtension = ".Ext";
inline constexpr const char* kLibFormatCurrent = "DUNAROFormat1";
inline constexpr const char* kLibFormatOld = "Format1";
inline constexpr const char* kLibraryExportName = "DUNARO Aircraft Data.txt";

// The base name of the external library file in appFolder (which ends with a separator):
// "DUNAROaircraft", or "AircraftLibrary" when only a file of that older name is there.
std::string chooseLibFileBase(const std::string& appFolder);

// How a read of the external library file ended. Only Complete rewrites the file.
enum class LibraryReadOutcome {
    Complete,         // every aircraft read
    NoFile,           // the file does not exist
    EmptyFile,
    NoStartMarker,    // the "Start Data" line is missing
    TooManySections,  // the library is full; the aircraft that fitted are kept
    BadTireCount,     // an aircraft with more than 24 (or fewer than 0) tires; the ones before it are kept
    CutShort,         // the last aircraft ends before its data does; it is dropped
    ReadError,        // the file cannot be read, or a field is not a number; the aircraft before are kept
};

// Appends the aircraft of the external library file (AppFolder + LibFileBase + ".Ext") to the
// library after record count and returns the new last record number in count; LibCount follows
// count. Sets LibFormatTag and LibHeaderText from the file. When every aircraft has been read the
// file is rewritten in the current format (WriteExternalLibrary); after any problem it is left
// as it is, so nothing of the user's is lost. Every problem is shown through dialogs.
LibraryReadOutcome ReadExternalLibrary(ProgramState& s, Dialogs& dialogs, int& count);

// The same read from any library file, which is never rewritten (for reading without changing
// the file, as the command line does).
LibraryReadOutcome readLibraryFile(ProgramState& s, Dialogs& dialogs, int& count, const std::string& path);

// Rewrites the external library file from the records of the "External Library" group
// (LibGroupFirst(LibExternalGroup) .. LibCount), with the information text read from a
// "DUNAROFormat1" file or else the standard one. The old file is replaced only once the new one is
// complete. Failures are shown through FileErrorAnswer (Retry repeats); false when the file could
// not be written.
bool WriteExternalLibrary(const ProgramState& s, Dialogs& dialogs);

// Writes the text export "DUNARO Aircraft Data.txt" of records 1..LibCount into AppFolder, as
// safely as the library file. False, after a message, when it could not be written.
bool WriteLibraryExport(const ProgramState& s, Dialogs& dialogs);

}  // namespace dunaro
