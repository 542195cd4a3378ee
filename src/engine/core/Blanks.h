#pragma once
// Blanks (spaces and tabs) around a field of a text.
#include <string_view>

namespace dunaro {

// The text without the spaces and tabs at its start and end.
inline std::string_view trimmedBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace dunaro
