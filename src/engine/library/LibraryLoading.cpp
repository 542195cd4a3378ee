#include "engine/library/LibraryLoading.h"

#include "engine/library/BuiltinLibrary.h"
#include "engine/library/ExternalLibraryFile.h"

namespace dunaro {

void BuildLibrary(ProgramState& s, Dialogs& dialogs) {
    buildInternalLibrary(s.library);
    int count = s.library.LibCount;
    ReadExternalLibrary(s, dialogs, count);
    WriteLibraryExport(s, dialogs);
}

LibraryReadOutcome loadLibraryReadOnly(ProgramState& s, Dialogs& dialogs, const std::string& path) {
    buildInternalLibrary(s.library);
    int count = s.library.LibCount;
    return readLibraryFile(s, dialogs, count, path.empty() ? s.externalLibraryPath() : path);
}

}  // namespace dunaro
