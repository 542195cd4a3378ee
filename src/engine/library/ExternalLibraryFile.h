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
#include <optional>
#include <string>
#include <vector>

#include "engine/aircraft/AircraftRecord.h"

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
    EmptyFile,        // nothing in it, or only a UTF-8 byte-order mark
    NoStartMarker,    // the "Start Data" line is missing
    TooManySections,  // the library is full; the aircraft that fitted are kept
    BadTireCount,     // an aircraft with more than 24 (or fewer than 0) tires; the ones before it are kept
    CutShort,         // the last aircraft ends before its data does; it is dropped
    ReadError,        // the file cannot be read (or is no library file: not a regular file, far too
                      // large), or a field is not a number; the aircraft before are kept
};

// A message for the user about the file: the title and text of a box with an OK button.
struct LibraryNotice {
    std::string title, text;
};

// What a read of a library file found. Nothing is shown or changed: the caller presents the
// notice and takes the aircraft.
struct LibraryFileContents {
    LibraryReadOutcome outcome = LibraryReadOutcome::Complete;
    std::vector<AircraftRecord> aircraft;  // in file order, each with the contact-area rule applied
    std::string formatTag;                 // the first line, trimmed
    std::string headerText;                // the information lines before "Start Data", each with CR LF
    // The file could not be read: the file error number of the operating system's failure, which
    // the "File Error" box explains (0 otherwise). notice is then empty.
    int fileError = 0;
    std::optional<LibraryNotice> notice;  // every other problem worth a word; none for a cut-short end
    // Why aircraft of the file are missing from what was read, in a few words that follow "was not
    // read completely: " ("it has no Start Data marker"). Empty when the aircraft read are all the
    // file holds (Complete, NoFile, EmptyFile), so that writing them back loses nothing of it.
    std::string unread;
};

// Reads the library file at path. room is the number of records the library can still take; a
// file with more aircraft ends the read with TooManySections (the library's capacity is tested
// before the end of the file, so a file that fills the library exactly is reported too). Every
// fault of the file ends the read with its outcome and notice; none is thrown.
LibraryFileContents parseLibraryFile(const std::string& path, int room);

// The box shown when a file error has no message of its own: "Error # n occurred reading ...".
LibraryNotice readErrorNotice(int number, const std::string& path);

// Appends aircraft to the library after record LibCount, the last group's "External Library".
void appendExternalAircraft(AircraftLibrary& lib, const std::vector<AircraftRecord>& aircraft);

// The text of the external library file: the records of the "External Library" group
// (LibGroupFirst(LibExternalGroup) .. LibCount), after the information text read from a
// "DUNAROFormat1" file (formatTag and headerText as read) or else the standard one.
std::string externalLibraryText(const AircraftLibrary& lib, const std::string& formatTag, const std::string& headerText);

// The text export "DUNARO Aircraft Data.txt" of records 1..LibCount.
std::string libraryExportText(const AircraftLibrary& lib);

}  // namespace dunaro
