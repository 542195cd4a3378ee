/*
 * Combines built-in and file aircraft in memory, and forms the external file's path.
 */
#include "engine/library/LibraryLoading.h"

#include "engine/library/BuiltinLibrary.h"

namespace dunaro {

LoadedLibrary loadLibrary(const std::string& path) {
    LoadedLibrary loaded;
    buildInternalLibrary(loaded.library);
    // Must follow buildInternalLibrary, because the limit passed is the capacity left after the
    // built-in aircraft.
    loaded.file = parseLibraryFile(path, kLibraryCapacity - loaded.library.LibCount);
    appendExternalAircraft(loaded.library, loaded.file.aircraft);
    return loaded;
}

std::string externalLibraryPath(const std::string& appFolder) {
    return appFolder + chooseLibFileBase(appFolder) + kLibFileExtension;
}

}  // namespace dunaro
