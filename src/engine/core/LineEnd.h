#pragma once
// The line end of every report, message and file text the program writes.

namespace dunaro {

inline constexpr const char* kCrLf = "\r\n";

}  // namespace dunaro
