#pragma once
// Texts as fields of a comma-separated table.
#include <string>

namespace dunaro {

// The name quoted, a quote inside it doubled, so that any name stays one field.
inline std::string csvName(const std::string& name) {
    std::string field = "\"";
    for (const char ch : name) field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + '"';
}

}  // namespace dunaro
