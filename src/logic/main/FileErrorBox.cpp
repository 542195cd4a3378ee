/*
 * Turns file errors into a question to the user and, when a file is being written, repeats the
 * attempt for as long as the answer is Retry.
 */
#include "logic/main/FileErrorBox.h"

#include "engine/library/FileErrors.h"
#include "engine/library/TextFile.h"

namespace dunaro {

FileErrorAction FileErrorAnswer(Dialogs& dialogs, int errorNumber, const std::string& path) {
    const auto message = fileErrorMessage(errorNumber, path);
    if (!message) return FileErrorAction::Unknown;
    const Answer answer = dialogs.messageBox("File Error", message->text,
                                             message->offersRetry ? Buttons::RetryCancel : Buttons::Ok, Icon::Exclamation);
    return answer == Answer::Retry ? FileErrorAction::Repeat : FileErrorAction::Stop;
}

bool writeFileAnswering(Dialogs& dialogs, const std::string& path, const std::string& text) {
    for (;;) {
        // Each pass hands over the whole text again and takes a fresh error, so a retry that fails
        // for another reason shows the message for that reason.
        const std::error_code error = replaceFile(path, text);
        if (!error) return true;
        const int number = fileErrorNumber(error, path);
        const FileErrorAction action = FileErrorAnswer(dialogs, number, path);
        if (action == FileErrorAction::Repeat) continue;
        // After Stop the user has already seen a box; for Unknown none has been shown yet, so the
        // number is reported here.
        if (action == FileErrorAction::Unknown)
            dialogs.messageBox("File Error", "Error # " + std::to_string(number) + " occurred writing" + kCrLf +
                                                 "file " + path + ".",
                               Buttons::Ok);
        return false;
    }
}

}  // namespace dunaro
