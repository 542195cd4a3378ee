#pragma once
// The JSON text of a command's result. Aircraft names come from the user's library file and need
// not be UTF-8; a byte that is not becomes U+FFFD, as the window shows it, instead of failing.
#include <nlohmann/json.hpp>
#include <string>

namespace dunaro::cli {

inline std::string jsonText(const nlohmann::json& j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dunaro::cli
