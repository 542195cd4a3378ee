#pragma once
// Whole-file reading and safe replacement of the program's own text files, reporting the
// operating system's failure as it is (FileErrors.h turns it into a message).
#include <string>
#include <string_view>
#include <system_error>

namespace dunaro {

// Reads the whole file into content.
std::error_code readWholeFile(const std::string& path, std::string& content);

// Replaces the file at path by content: writes a new file beside it, flushes it to the disk and
// renames it over the old one, so the old file stays whole until the new one is complete. The new
// file keeps the permissions of the old one. On failure nothing at path has changed and the
// partial new file is removed.
std::error_code replaceFile(const std::string& path, std::string_view content);

}  // namespace dunaro
