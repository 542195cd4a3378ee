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

// Replaces the file at path by content: writes a new file beside it (named path + ".new-PID-N",
// PID the writing process), flushes it to the disk and renames it over the old one, so the old
// file stays whole until the new one is complete. The new file keeps the permissions of the old
// one, always readable and writable by its owner. A path that is a symbolic link is replaced at
// the link's target, in the target's folder, and stays a link. On failure nothing at path has
// changed and the partial new file is removed.
std::error_code replaceFile(const std::string& path, std::string_view content);

// Removes the new files that a replaceFile of path interrupted for good (the program killed
// between creating and renaming one) left beside it: regular files named path + ".new-PID-N"
// whose process no longer runs, is this process (replaceFile removes its own before it returns,
// so such a file is left by an earlier process of the same id) or that are older than an hour
// (the id may since have gone to another process). Other files are never touched.
void removeStaleTemporaries(const std::string& path);

}  // namespace dunaro
