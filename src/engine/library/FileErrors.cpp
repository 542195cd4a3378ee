/*
 * Turns operating-system failures into file error numbers, and those numbers into wording for the
 * user. A failure goes through fileErrorNumber first, which folds many errno values into a few
 * numbers; its result can then be passed to fileErrorMessage. Neither function keeps state, so the
 * numbers are all that links them.
 */
#include "engine/library/FileErrors.h"

#include <cerrno>
#include <filesystem>

namespace dunaro {

std::optional<FileErrorMessage> fileErrorMessage(int errorNumber, const std::string& path) {
    switch (errorNumber) {
    case kErrIllegalFileName:
    case kErrBadFileName: return FileErrorMessage{path + " path or file name is illegal."};
    case kErrFileNotFound: return FileErrorMessage{"Cannot find " + path + "."};
    case kErrFileAccess: return FileErrorMessage{"Can't open " + path + " for that type of access."};
    case kErrFileAlreadyOpen: return FileErrorMessage{path + " is already open."};
    case kErrDiskFull: return FileErrorMessage{"The disk is full."};
    case kErrPastEndOfFile:
        return FileErrorMessage{path + " has a nonstandard end-of-file marker," + "or an attempt was made to read beyond " +
                                "the end-of-file marker."};
    // The only entry that sets offersRetry; the others keep its default of false.
    case kErrDiskUnavailable: return FileErrorMessage{"The disk appears to be unavailable.", true};
    case kErrDiskNotReady: return FileErrorMessage{"The disk is not ready."};
    case kErrPathNotFound: return FileErrorMessage{"The path for " + path + " doesn't exist."};
    // Numbers 13 and 75, among others, end here.
    default: return std::nullopt;
    }
}

int fileErrorNumber(const std::error_code& error, const std::string& path) {
    // An error value has its errno meaning only in these two categories; the same value from
    // another category could match a case below by chance.
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return kErrPathFileAccess;
    switch (error.value()) {
    case ENOENT: {
        // The file itself is missing only when the folder it should be in is there.
        std::error_code ignored;
        // A bare file name has an empty parent, meaning the current folder, so it gives 53 rather
        // than 76.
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
    // A used-up quota or a file size limit counts as a full disk too.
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
