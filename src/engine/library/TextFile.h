#pragma once
// Whole-file reading and safe replacement of the program's own text files, reporting the
// operating system's failure as it is (FileErrors.h turns it into a message).
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace dunaro {

// Why readWholeFile refuses a file that the operating system would let it read.
enum class ReadRefusal {
    NotARegularFile = 1,  // a pipe, a device or a socket: it may block for ever or never end
    TooLarge,             // more bytes than the caller can take
};
std::error_code make_error_code(ReadRefusal refusal);

}  // namespace dunaro

template <>
struct std::is_error_code_enum<dunaro::ReadRefusal> : std::true_type {};

namespace dunaro {

// Reads the whole file into content. Only a regular file is read, of at most maxBytes; the file
// is opened without waiting for a writer, so a pipe is refused at once. The null device reads as
// an empty file ("--library /dev/null": no external aircraft). A folder gives EISDIR.
std::error_code readWholeFile(const std::string& path, std::string& content, size_t maxBytes);

// Replaces the file at path by content: writes a new file beside it, flushes it to the disk and
// renames it over the old one, so the old file stays whole until the new one is complete. The new
// file keeps the permissions of the old one. On failure nothing at path has changed and the
// partial new file is removed.
std::error_code replaceFile(const std::string& path, std::string_view content);

}  // namespace dunaro
