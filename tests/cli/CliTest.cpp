// The command line as scripts use it: names, JSON keys and exit statuses are a contract.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"

namespace dunaro {
namespace {

using testing::runProgram;

std::string cli(const std::string& args) {
    // An empty library file name would mean the one next to the executable; the tests read none.
    return std::string("\"") + DUNARO_CLI_PATH + "\" " + args;
}

TEST(Cli, ListGivesTheGroupsInLibraryOrder) {
    const auto run = runProgram(cli("list --json --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    const auto& groups = j.at("groups");
    ASSERT_EQ(groups.size(), 7u);
    EXPECT_EQ(groups[0]["name"], "Generic");
    EXPECT_EQ(groups[0]["first_record"], 1);
    EXPECT_EQ(groups[0]["aircraft"][0], "S-50");
    EXPECT_EQ(groups[3]["name"], "McDonnell Douglas");
    EXPECT_EQ(groups[3]["first_record"], 92);
    EXPECT_EQ(groups[6]["name"], "External Library");
    EXPECT_EQ(groups[6]["first_record"], 136);
    EXPECT_TRUE(groups[6]["aircraft"].empty());
}

TEST(Cli, ShowGivesTheRecordAndTheDerivedGear) {
    const auto run = runProgram(cli("show B747-400 --json --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["name"], "B747-400");
    EXPECT_EQ(j["group"], "Boeing");
    EXPECT_EQ(j["gear_id_letter"], "J");
    EXPECT_EQ(j["gross_weight_lb"], 877000);
    EXPECT_EQ(j["tires"].size(), 4u);
    EXPECT_EQ(j["tracks"].size(), 8u);
    EXPECT_EQ(j["evaluation_points"].size(), 8u);
}

TEST(Cli, BadInputExitsWithTwo) {
    EXPECT_EQ(runProgram(cli("show \"No Such Aircraft\" --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("show S-50 --library /nonexistent/file.Ext")).status, 2);
    EXPECT_EQ(runProgram(cli("frobnicate")).status, 2);
}

}  // namespace
}  // namespace dunaro
