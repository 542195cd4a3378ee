#include "cli/CliSession.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "logic/main/Startup.h"
#include "logic/main/AircraftSelection.h"
#include "engine/library/BuiltinLibrary.h"
#include "logic/main/LibraryFiles.h"
#include "logic/main/UnitsSwitch.h"

namespace dunaro::cli {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

Session::Session(const std::string& appFolder, const std::string& libraryFile, bool metric) {
    prepareState(ctx, appFolder);
    if (!libraryFile.empty() && !std::filesystem::exists(libraryFile))
        throw UsageError("cannot read the library file " + libraryFile);
    // A file that cannot be read, or whose aircraft cannot be read, is bad input: no result is
    // given from a library that silently lacks the user's aircraft. A missing default file or an
    // empty one leaves the built-in library, as in the window.
    buildInternalLibrary(state.library);
    int count = state.library.LibCount;
    const LibraryReadOutcome read =
        readLibraryFile(state, view, count, libraryFile.empty() ? state.externalLibraryPath() : libraryFile);
    if (read == LibraryReadOutcome::ReadError || read == LibraryReadOutcome::NoStartMarker)
        throw UsageError("cannot read the library file " + (libraryFile.empty() ? state.externalLibraryPath() : libraryFile));
    if (metric) {
        view.setChecked(Control::chkUnitsConversion, true);
        ApplyUnits(ctx);
    }
    showLibrary(ctx);
}

Session::Session(const Session& other) : state(other.state), view(other.view) {}

int Session::findAircraft(const std::string& name) const {
    const AircraftLibrary& lib = state.library;
    if (const int exact = findRecordByName(lib, name)) return exact;
    int found = 0;
    for (int r = 1; r <= lib.LibCount; ++r) {
        if (groupOfRecord(lib, r) == 0 || lower(lib[r].ACName) != lower(name)) continue;
        if (found != 0) throw UsageError("the aircraft name \"" + name + "\" is ambiguous; give it with its letter case");
        found = r;
    }
    if (found == 0) throw UsageError("no aircraft named \"" + name + "\" in the library (see dunaro-cli list)");
    return found;
}

void Session::select(int record) { selectRecordFromCode(ctx, record); }

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()).string() + "/";
}

}  // namespace dunaro::cli
