#include "logic/main/LibraryFiles.h"

#include <filesystem>

#include "engine/library/BuiltinLibrary.h"
#include "engine/library/FileErrors.h"
#include "engine/library/TextFile.h"
#include "logic/main/FileErrorBox.h"

namespace dunaro {

namespace {

void showNotice(Dialogs& dialogs, const LibraryNotice& notice) {
    dialogs.messageBox(notice.title, notice.text, Buttons::Ok);
}

constexpr const char* kWriteElsewhereTitle = "Writing the External Library";

// While the library holds only part of its file, rewriting the file would lose the aircraft that
// were not read: the file is left as it is, and the user may write the library as the program
// holds it to another file instead (a name without a folder is taken in the program's folder).
// True when it was written there.
bool writeToAnotherFile(const ProgramState& s, Dialogs& dialogs, const std::string& text) {
    const std::string path = s.externalLibraryPath();
    const Answer answer = dialogs.messageBox(
        "External Library Not Read Completely",
        "The external library file " + path + kCrLf + "was not read completely at start-up: " + s.LibFileUnread + "." +
            kCrLf + kCrLf + "The file is left unchanged, so that none of its aircraft are lost." + kCrLf + kCrLf +
            "Do you want to write the external library with this change" + kCrLf + "to another file?",
        Buttons::YesNo, Icon::Exclamation);
    if (answer != Answer::Yes) return false;
    const std::string name = dialogs.inputBox("Enter the name of the file to write the external library to." +
                                                  std::string(kCrLf) + kCrLf + "A name without a folder is taken in" +
                                                  kCrLf + s.AppFolder + ".",
                                              kWriteElsewhereTitle);
    if (name.empty()) return false;
    const std::string other = name.front() == '/' ? name : s.AppFolder + name;
    std::error_code ignored;
    if (std::filesystem::equivalent(other, path, ignored)) {
        dialogs.messageBox(kWriteElsewhereTitle,
                           other + " is the external library file," + kCrLf + "which is left unchanged.", Buttons::Ok,
                           Icon::Exclamation);
        return false;
    }
    if (std::filesystem::exists(other, ignored) &&
        dialogs.messageBox(kWriteElsewhereTitle,
                           "File " + other + " exists." + kCrLf + kCrLf + "Do you want to replace it?",
                           Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    return writeFileAnswering(dialogs, other, text);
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
    s.LibFileUnread = file.unread;
    s.library.LibCount = count;
    appendExternalAircraft(s.library, file.aircraft);
    count = s.library.LibCount;
    return file.outcome;
}

LibraryReadOutcome ReadExternalLibrary(ProgramState& s, Dialogs& dialogs, int& count) {
    const LibraryReadOutcome outcome = readLibraryFile(s, dialogs, count, s.externalLibraryPath());
    // Rewritten only after a complete read, so the file always ends up in the current format. A
    // rewrite that fails has said so in its box and changed nothing: the file keeps its old
    // text, which reads the same, and the start goes on.
    if (outcome == LibraryReadOutcome::Complete) WriteExternalLibrary(s, dialogs);
    return outcome;
}

bool WriteExternalLibrary(const ProgramState& s, Dialogs& dialogs) {
    const std::string text = externalLibraryText(s.library, s.LibFormatTag, s.LibHeaderText);
    if (s.LibFileUnread.empty()) return writeFileAnswering(dialogs, s.externalLibraryPath(), text);
    return writeToAnotherFile(s, dialogs, text);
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
    // A failed export has said so in its box; the export is only a copy for the user to read,
    // written anew at every start, so the start goes on.
    WriteLibraryExport(s, dialogs);
}

}  // namespace dunaro
