#pragma once
// Texts of the program made for a terminal.
#include <string>
#include <string_view>

namespace dunaro::cli {

// CR LF line ends become plain line feeds.
inline std::string withLineFeeds(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
    return out;
}

}  // namespace dunaro::cli
