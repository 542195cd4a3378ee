// The folders of src/ include each other in one direction only: the build makes a layer unable to
// see the headers of a layer above it, and this test keeps the folders inside a layer free of
// cycles as well.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dunaro {
namespace {

namespace fs = std::filesystem;

using FolderGraph = std::map<std::string, std::set<std::string>>;

// Folder (relative to src/) -> the folders its files include.
FolderGraph includeGraph() {
    const fs::path src = fs::path(DUNARO_SOURCE_DIR) / "src";
    FolderGraph graph;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string folder = fs::relative(entry.path().parent_path(), src).generic_string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // #include "folder/Header.h"
            constexpr std::string_view kInclude = "#include \"";
            const size_t at = line.find(kInclude);
            if (at == std::string::npos || line.find_first_not_of(" \t") != at) continue;
            const size_t start = at + kInclude.size(), end = line.find('"', start);
            const size_t slash = line.rfind('/', end);
            if (end == std::string::npos || slash == std::string::npos || slash < start) continue;
            const std::string target = line.substr(start, slash - start);
            if (target != folder) graph[folder].insert(target);
        }
    }
    return graph;
}

// A cycle through folder, as the list of folders on it, or empty.
std::vector<std::string> cycleFrom(const FolderGraph& g, const std::string& folder, std::vector<std::string>& path,
                                   std::set<std::string>& done) {
    for (size_t i = 0; i < path.size(); ++i)
        if (path[i] == folder) return {path.begin() + static_cast<long>(i), path.end()};
    if (done.count(folder)) return {};
    path.push_back(folder);
    if (const auto it = g.find(folder); it != g.end())
        for (const std::string& next : it->second)
            if (auto cycle = cycleFrom(g, next, path, done); !cycle.empty()) return cycle;
    path.pop_back();
    done.insert(folder);
    return {};
}

TEST(Layering, NoTwoFoldersIncludeEachOther) {
    const FolderGraph g = includeGraph();
    ASSERT_TRUE(g.count("logic/main")) << "no includes found under " << DUNARO_SOURCE_DIR;
    std::set<std::string> done;
    for (const auto& [folder, targets] : g) {
        std::vector<std::string> path;
        const auto cycle = cycleFrom(g, folder, path, done);
        std::string text;
        for (const std::string& f : cycle) text += f + " -> ";
        EXPECT_TRUE(cycle.empty()) << "include cycle: " << text << cycle.front();
    }
}

TEST(Layering, EachLayerIncludesOnlyTheLayersBelowIt) {
    const std::map<std::string, std::set<std::string>> allowed = {
        {"engine", {"engine"}}, {"logic", {"engine", "logic"}}, {"cli", {"engine", "cli"}}, {"qt", {"engine", "logic", "qt"}}};
    const auto layerOf = [](const std::string& folder) { return folder.substr(0, folder.find('/')); };
    for (const auto& [folder, targets] : includeGraph())
        for (const std::string& target : targets)
            EXPECT_TRUE(allowed.at(layerOf(folder)).count(layerOf(target))) << folder << " includes " << target;
}

}  // namespace
}  // namespace dunaro
