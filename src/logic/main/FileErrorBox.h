#pragma once
// The "File Error" box of the external library file and the text export.
#include <string>

#include "logic/ports/Dialogs.h"

namespace dunaro {

// What the caller of FileErrorAnswer does next.
enum class FileErrorAction {
    Repeat,   // the user chose Retry: repeat the failed operation
    Stop,     // the user acknowledged the message: close the file and give up
    Unknown,  // no message for this number: the caller shows its own
};

// Shows the message for a file error (title "File Error", exclamation icon) and returns what the
// caller does next.
FileErrorAction FileErrorAnswer(Dialogs& dialogs, int errorNumber, const std::string& path);

// Replaces the file by text (safely: TextFile.h), asking through FileErrorAnswer what to do after a
// failure; true when the file was written.
bool writeFileAnswering(Dialogs& dialogs, const std::string& path, const std::string& text);

}  // namespace dunaro
