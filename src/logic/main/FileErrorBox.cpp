#include "logic/main/FileErrorBox.h"

#include "engine/library/FileErrors.h"

namespace dunaro {

FileErrorAction FileErrorAnswer(Dialogs& dialogs, int errorNumber, const std::string& path) {
    const auto message = fileErrorMessage(errorNumber, path);
    if (!message) return FileErrorAction::Unknown;
    const Answer answer = dialogs.messageBox("File Error", message->text,
                                             message->offersRetry ? Buttons::RetryCancel : Buttons::Ok, Icon::Exclamation);
    return answer == Answer::Retry ? FileErrorAction::Repeat : FileErrorAction::Stop;
}

}  // namespace dunaro
