#include "engine/library/FileErrors.h"

#include <cerrno>
#include <filesystem>

namespace dunaro {

FileErrorAction FileErrorAnswer(Dialogs& dialogs, int errorNumber, const std::string& path) {
    std::string text;
    Buttons buttons = Buttons::Ok;
    switch (errorNumber) {
    case kErrIllegalFileName:
    case kErrBadFileName: text = path + " path or file name is illegal."; break;
    case kErrFileNotFound: text = "Cannot find " + path + "."; break;
    case kErrFileAccess: text = "Can't open " + path + " for that type of access."; break;
    case kErrFileAlreadyOpen: text = path + " is already open."; break;
    case kErrDiskFull: text = "The disk is full."; break;
    case kErrPastEndOfFile:
        text = path + " has a nonstandard end-of-file marker," + "or an attempt was made to read beyond " +
               "the end-of-file marker.";
        break;
    case kErrDiskUnavailable:
        text = "The disk appears to be unavailable.";
        buttons = Buttons::RetryCancel;
        break;
    case kErrDiskNotReady: text = "The disk is not ready."; break;
    case kErrPathNotFound: text = "The path for " + path + " doesn't exist."; break;
    default: return FileErrorAction::Unknown;
    }
    const Answer answer = dialogs.messageBox("File Error", text, buttons, Icon::Exclamation);
    return answer == Answer::Retry ? FileErrorAction::Repeat : FileErrorAction::Stop;
}

int fileErrorNumber(const std::error_code& error, const std::string& path) {
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return kErrPathFileAccess;
    switch (error.value()) {
    case ENOENT: {
        // The file itself is missing only when the folder it should be in is there.
        std::error_code ignored;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        const bool folderThere = parent.empty() || std::filesystem::is_directory(parent, ignored);
        return folderThere ? kErrFileNotFound : kErrPathNotFound;
    }
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kErrFileAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kErrDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP: return kErrIllegalFileName;
    case EBUSY:
    case ETXTBSY: return kErrFileAlreadyOpen;
    case ENODEV:
    case ENXIO:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ESTALE:
    case ETIMEDOUT: return kErrDiskUnavailable;  // a removable or network disk that may come back
    case EIO: return kErrDiskNotReady;
    default: return kErrPathFileAccess;
    }
}

}  // namespace dunaro
