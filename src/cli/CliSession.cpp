#include "cli/CliSession.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "cli/TerminalText.h"
#include "engine/library/FileErrors.h"
#include "engine/library/LibraryLoading.h"

namespace dunaro::cli {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void printNotice(const std::string& title, const std::string& text) {
    std::cerr << (title.empty() ? std::string() : title + ":\n") << withLineFeeds(text) << '\n';
}

}  // namespace

Session::Session(const std::string& appFolder, const std::string& libraryFile, bool metric)
    : units(metric ? UnitSystem::metric() : UnitSystem::english()) {
    if (!libraryFile.empty() && !std::filesystem::exists(libraryFile))
        throw UsageError("cannot read the library file " + libraryFile);
    const std::string path = libraryFile.empty() ? externalLibraryPath(appFolder) : libraryFile;
    LoadedLibrary loaded = loadLibrary(path);
    library = std::move(loaded.library);
    const LibraryFileContents& file = loaded.file;
    // A missing default file is the normal case for a script: the built-in library, without a word.
    if (file.outcome == LibraryReadOutcome::NoFile && libraryFile.empty()) return;
    if (file.fileError != 0) {
        const auto message = fileErrorMessage(file.fileError, path);
        const LibraryNotice unknown = readErrorNotice(file.fileError, path);
        printNotice(message ? "File Error" : unknown.title, message ? message->text : unknown.text);
    }
    if (file.notice) printNotice(file.notice->title, file.notice->text);
    // A file that cannot be read, or whose aircraft cannot be read, is bad input: no result is
    // given from a library that silently lacks the user's aircraft. An empty file leaves the
    // built-in library, as in the window.
    if (file.outcome == LibraryReadOutcome::ReadError || file.outcome == LibraryReadOutcome::NoStartMarker)
        throw UsageError("cannot read the library file " + path);
}

int Session::findAircraft(const std::string& name) const {
    if (const int exact = findRecordByName(library, name)) return exact;
    int found = 0;
    for (int r = 1; r <= library.LibCount; ++r) {
        if (groupOfRecord(library, r) == 0 || lower(library[r].ACName) != lower(name)) continue;
        if (found != 0) throw UsageError("the aircraft name \"" + name + "\" is ambiguous; give it with its letter case");
        found = r;
    }
    if (found == 0) throw UsageError("no aircraft named \"" + name + "\" in the library (see dunaro-cli list)");
    return found;
}

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()).string() + "/";
}

}  // namespace dunaro::cli
