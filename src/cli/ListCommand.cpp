/*
 * Prints the names of the library's aircraft by group; one JSON array is built first and both
 * output forms are taken from it, so they agree in content and order.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"

namespace dunaro::cli {

int runList(const CommonOptions& opt) {
    const Session session(executableFolder(), opt.libraryFile, opt.metric);
    const AircraftLibrary& lib = session.library;
    nlohmann::json groups = nlohmann::json::array();
    for (int g = 1; g <= lib.LibGroupCount; ++g) {
        nlohmann::json names = nlohmann::json::array();
        // Groups and records count from 1, and the last record of a group is included.
        for (int r = lib.LibGroupFirst[g]; r <= lib.groupLast(g); ++r) names.push_back(lib[r].ACName);
        groups.push_back({{"name", lib.LibGroupName[g]}, {"first_record", lib.LibGroupFirst[g]}, {"aircraft", names}});
    }
    if (opt.json) {
        std::cout << jsonText(nlohmann::json{{"groups", groups}}) << '\n';
        return 0;
    }
    for (const auto& group : groups) {
        // The text form writes names byte for byte; only jsonText replaces bytes that are not
        // UTF-8.
        std::cout << group["name"].get<std::string>() << " (" << group["aircraft"].size() << " aircraft)\n";
        for (const auto& name : group["aircraft"]) std::cout << "  " << name.get<std::string>() << '\n';
    }
    return 0;
}

}  // namespace dunaro::cli
