#pragma once
// The whole library for reading only: the built-in aircraft followed by those of a library file.
#include <string>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/library/ExternalLibraryFile.h"

namespace dunaro {

struct LoadedLibrary {
    AircraftLibrary library;
    LibraryFileContents file;  // how the read of the file ended; its aircraft are in the library
};

// The built-in library with the aircraft of the library file at path appended to the
// "External Library" group, as the program's start-up reads them. No file is written.
LoadedLibrary loadLibrary(const std::string& path);

// The program's own external library file in appFolder (which ends with a separator).
std::string externalLibraryPath(const std::string& appFolder);

}  // namespace dunaro
