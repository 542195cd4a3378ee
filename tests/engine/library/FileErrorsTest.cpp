/*
 * Checks fileErrorNumber against a table that pairs an errno value and a path with the expected
 * error number.
 */
#include "engine/library/FileErrors.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace dunaro {
namespace {

TEST(FileErrorNumber, OperatingSystemFailures) {
    // The temp directory exists, so a missing file in it differs from a missing folder: ENOENT
    // must give 53 for the first path and 76 for the second.
    const std::string existingFolder = std::filesystem::temp_directory_path().string();
    const std::string inFolder = existingFolder + "/no-such-library.Ext";
    const std::string inMissingFolder = existingFolder + "/no-such-folder-4711/library.Ext";
    struct Case {
        int error;
        // A reference, so the path strings must outlive the table.
        const std::string& path;
        int number;
    };
    const Case cases[] = {
        {ENOENT, inFolder, 53},        {ENOENT, inMissingFolder, 76}, {ENOTDIR, inFolder, 76},
        {EACCES, inFolder, 54},        {EPERM, inFolder, 54},         {EROFS, inFolder, 54},
        {EISDIR, inFolder, 54},        {ENOSPC, inFolder, 57},        {EDQUOT, inFolder, 57},
        {EFBIG, inFolder, 57},         {ENAMETOOLONG, inFolder, 52},  {EINVAL, inFolder, 52},
        {EBUSY, inFolder, 55},         {ENODEV, inFolder, 68},        {ESTALE, inFolder, 68},
        {EIO, inFolder, 71},           {EMFILE, inFolder, 75},
    };
    // The errno in the failure message identifies the row, except that ENOENT has two.
    for (const Case& c : cases)
        EXPECT_EQ(fileErrorNumber(std::error_code(c.error, std::generic_category()), c.path), c.number) << c.error;
}

}  // namespace
}  // namespace dunaro
