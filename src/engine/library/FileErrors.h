#pragma once
// File errors of the external library file and the text export: the error numbers, the message
// table that tells the user what went wrong, and the translation of the operating system's
// failures into those numbers.
#include <optional>
#include <string>
#include <system_error>

namespace dunaro {

enum FileErrorNumber : int {
    kErrTypeMismatch = 13,       // a field that should hold a number holds something else
    kErrIllegalFileName = 52,
    kErrFileNotFound = 53,
    kErrFileAccess = 54,         // the file cannot be opened for that type of access
    kErrFileAlreadyOpen = 55,
    kErrDiskFull = 57,
    kErrPastEndOfFile = 62,      // input past end of file
    kErrBadFileName = 64,
    kErrDiskUnavailable = 68,
    kErrDiskNotReady = 71,
    kErrPathFileAccess = 75,     // any other failure of the file system
    kErrPathNotFound = 76,
};

// The text of the "File Error" box for a file error, and whether the user may retry; none for a
// number that has no message of its own (the caller then shows its own).
struct FileErrorMessage {
    std::string text;
    bool offersRetry = false;
};
std::optional<FileErrorMessage> fileErrorMessage(int errorNumber, const std::string& path);

// The file error number for an operating-system failure on path. A missing file is 53 when its
// folder exists and 76 ("path doesn't exist") when the folder does not; failures without a
// message of their own give 75.
int fileErrorNumber(const std::error_code& error, const std::string& path);

}  // namespace dunaro
