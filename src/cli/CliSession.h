#pragma once
// What every command works on: the library as the desktop program loads it (without writing any
// file), the display units of the text output, and the lookup of an aircraft by name.
#include <stdexcept>
#include <string>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/units/UnitSystem.h"

namespace dunaro::cli {

// Bad usage or bad input: exit status 2 with a one-line message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Session {
    AircraftLibrary library;
    UnitSystem units;

    // Loads the library; libraryFile empty means the external file next to the executable.
    Session(const std::string& appFolder, const std::string& libraryFile, bool metric);

    // The record of the aircraft named name (exact name, else the one name equal without regard to
    // letter case); throws UsageError when there is none.
    int findAircraft(const std::string& name) const;
};

// The folder of the running executable, followed by a separator.
std::string executableFolder();

}  // namespace dunaro::cli
