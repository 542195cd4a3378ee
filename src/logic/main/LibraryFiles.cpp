#include "logic/main/LibraryFiles.h"

#include "engine/library/BuiltinLibrary.h"
#include "engine/library/FileErrors.h"
#include "engine/library/TextFile.h"
#include "logic/main/FileErrorBox.h"

namespace dunaro {

namespace {

void showNotice(Dialogs& dialogs, const LibraryNotice& notice) {
    dialogs.messageBox(notice.title, notice.text, Buttons::Ok);
}

// Replaces the file by text, asking through FileErrorAnswer what to do after a failure.
bool writeFileAnswering(Dialogs& dialogs, const std::string& path, const std::string& text) {
    for (;;) {
        const std::error_code error = replaceFile(path, text);
        if (!error) return true;
        const int number = fileErrorNumber(error, path);
        const FileErrorAction action = FileErrorAnswer(dialogs, number, path);
        if (action == FileErrorAction::Repeat) continue;
        if (action == FileErrorAction::Unknown)
            dialogs.messageBox("File Error", "Error # " + std::to_string(number) + " occurred writing" + kCrLf +
                                                 "file " + path + ".",
                               Buttons::Ok);
        return false;
    }
}

}  // namespace

LibraryReadOutcome readLibraryFile(ProgramState& s, Dialogs& dialogs, int& count, const std::string& path) {
    LibraryFileContents file;
    for (;;) {
        file = parseLibraryFile(path, kLibraryCapacity - count);
        if (file.fileError == 0) break;
        const FileErrorAction action = FileErrorAnswer(dialogs, file.fileError, path);
        if (action == FileErrorAction::Repeat) continue;
        if (action == FileErrorAction::Unknown) showNotice(dialogs, readErrorNotice(file.fileError, path));
        break;
    }
    // The format and information text are those of a file whose first line was read.
    if (file.fileError == 0 && file.outcome != LibraryReadOutcome::NoFile && file.outcome != LibraryReadOutcome::EmptyFile) {
        s.LibFormatTag = file.formatTag;
        s.LibHeaderText = file.headerText;
    }
    if (file.notice) showNotice(dialogs, *file.notice);
    s.library.LibCount = count;
    appendExternalAircraft(s.library, file.aircraft);
    count = s.library.LibCount;
    return file.outcome;
}

LibraryReadOutcome ReadExternalLibrary(ProgramState& s, Dialogs& dialogs, int& count) {
    const LibraryReadOutcome outcome = readLibraryFile(s, dialogs, count, s.externalLibraryPath());
    // Rewritten only after a complete read, so the file always ends up in the current format.
    if (outcome == LibraryReadOutcome::Complete) WriteExternalLibrary(s, dialogs);
    return outcome;
}

bool WriteExternalLibrary(const ProgramState& s, Dialogs& dialogs) {
    return writeFileAnswering(dialogs, s.externalLibraryPath(),
                              externalLibraryText(s.library, s.LibFormatTag, s.LibHeaderText));
}

bool WriteLibraryExport(const ProgramState& s, Dialogs& dialogs) {
    return writeFileAnswering(dialogs, s.AppFolder + kLibraryExportName, libraryExportText(s.library));
}

void BuildLibrary(ProgramState& s, Dialogs& dialogs) {
    // New files of a rewrite that never finished (the program killed part-way) are removed
    // before the files are read and written again.
    removeStaleTemporaries(s.externalLibraryPath());
    removeStaleTemporaries(s.AppFolder + kLibraryExportName);
    buildInternalLibrary(s.library);
    int count = s.library.LibCount;
    ReadExternalLibrary(s, dialogs, count);
    WriteLibraryExport(s, dialogs);
}

}  // namespace dunaro
