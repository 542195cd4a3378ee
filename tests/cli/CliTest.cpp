// The command line as scripts use it: names, JSON keys and exit statuses are a contract.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/Golden.h"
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

TEST(Cli, AcnJsonHasFourCategoriesPerPavement) {
    const auto run = runProgram(cli("acn D-100 --json --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["aircraft"], "D-100");
    ASSERT_EQ(j["flexible"].size(), 4u);
    ASSERT_EQ(j["rigid"].size(), 4u);
    EXPECT_EQ(j["flexible"][0]["category"], "D");
    EXPECT_EQ(j["flexible"][0]["cbr"], 3);
    EXPECT_EQ(j["rigid"][3]["k"], 552.58);
    EXPECT_GT(j["flexible"][3]["acn"].get<double>(), 0);
    // Coverages other than the standard compute thicknesses but no ACN.
    const auto other = nlohmann::json::parse(runProgram(cli("acn D-100 --flexible --coverages 5000 --json --library /dev/null")).out);
    EXPECT_EQ(other["flexible"][1]["acn"], 0);
    EXPECT_GT(other["flexible"][1]["thickness_in"].get<double>(), 0);
    EXPECT_FALSE(other.contains("rigid"));
}

TEST(Cli, BatchKeepsLibraryOrder) {
    const auto run = runProgram(cli("acn --all --csv --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("name,flex_acn_D", 0), 0u);
    EXPECT_LT(run.out.find("\n\"S-50\","), run.out.find("\n\"S-30\","));
    EXPECT_LT(run.out.find("\n\"B747-400\","), run.out.find("\n\"P-3\","));
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 136);
}

TEST(Cli, ThicknessForADesignCbr) {
    const auto run = runProgram(cli("thickness D-100 --cbr 10 --json --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["flexible"]["cbr"], 10);
    EXPECT_GT(j["flexible"]["thickness_in"].get<double>(), 0);
    const auto pcc = nlohmann::json::parse(runProgram(cli("thickness B747-400 --k 200 --json --library /dev/null")).out);
    EXPECT_EQ(pcc["rigid"]["method"], "table");
    EXPECT_GT(pcc["rigid"]["thickness_in"].get<double>(), 10);
    EXPECT_EQ(runProgram(cli("thickness D-100 --cbr 81 --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("thickness D-100 --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("acn D-100 --alpha 2 --library /dev/null")).status, 2);
}

// The numbers of the whole built-in library as reviewed: a change in the aircraft data, the CBR
// curve, the alpha factors, the influence table or the DSWL coefficients shows here.
TEST(Cli, BatchResultsMatchTheReviewedTables) {
    const struct {
        const char* args;
        const char* golden;
    } batches[] = {
        {"acn --all --csv", "cli/acn-all.csv"},
        {"thickness --all --csv --cbr 10", "cli/thickness-cbr10.csv"},
        {"thickness --all --csv --k 200 --strength 650", "cli/thickness-k200.csv"},
    };
    for (const auto& b : batches) {
        SCOPED_TRACE(b.args);
        const auto run = runProgram(cli(std::string(b.args) + " --library /dev/null"));
        EXPECT_EQ(run.status, 0);
        testing::expectMatchesGolden(run.out, b.golden);
    }
}

std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One external aircraft per text: name, gross weight, main gears, % GW (ACN, thickness), tires,
// the tire coordinates, pressure, contact area and the six grid numbers (zeros: derived).
constexpr const char* kTwinA = "Twin-A\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n150\n0\n0\n0\n0\n0\n0\n0\n";

TEST(Cli, LibraryFileIsReadButNeverRewritten) {
    // An old-format file would be rewritten in the current format by the desktop program.
    const std::string text = std::string("Format1\nEnglish\n") + kTwinA;
    const std::string path = writeFile("cli_old_format.Ext", text);
    const auto run = runProgram(cli("list --json --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["groups"][6]["aircraft"], nlohmann::json::array({"Twin-A"}));
    EXPECT_EQ(readFile(path), text);
}

TEST(Cli, UnreadableLibraryFileExitsWithTwo) {
    // A folder cannot be read as a file; a field that is not a number stops the read.
    EXPECT_EQ(runProgram(cli("list --library \"" + ::testing::TempDir() + "\"")).status, 2);
    const std::string text = std::string("DUNAROFormat1\nStart Data\n") + kTwinA + "Bad\nheavy\n";
    const std::string path = writeFile("cli_bad_field.Ext", text);
    EXPECT_EQ(runProgram(cli("acn --all --csv --library \"" + path + "\"")).status, 2);
    const std::string noMarker = writeFile("cli_no_marker.Ext", std::string("DUNAROFormat1\n") + kTwinA);
    EXPECT_EQ(runProgram(cli("list --library \"" + noMarker + "\"")).status, 2);
    EXPECT_EQ(readFile(path), text);
}

TEST(Cli, CsvKeepsANameWithQuotesAndCommasInOneField) {
    const std::string path = writeFile("cli_quoted_name.Ext", std::string("DUNAROFormat1\nStart Data\n") +
                                                                 "Twin \"A\", long" + (kTwinA + 6));
    const auto run = runProgram(cli("acn \"Twin \\\"A\\\", long\" --csv --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find('\n') + 1, run.out.find("\"Twin \"\"A\"\", long\","));
}

TEST(Cli, AMissingDefaultLibraryFileIsNotMentioned) {
    // The program alone in a folder: no external library file beside it, as for most scripts.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "cli_alone";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "DUNAROaircraft.Ext");
    const std::filesystem::path copy = folder / "dunaro-cli";
    std::filesystem::copy_file(DUNARO_CLI_PATH, copy, std::filesystem::copy_options::overwrite_existing);
    const auto run = runProgram("( \"" + copy.string() + "\" list 2>&1 )");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("External Aircraft Library"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.rfind("Generic (", 0), 0u) << run.out;
    // A library file named on the command line must be there.
    EXPECT_EQ(runProgram(cli("list --library \"" + (folder / "DUNAROaircraft.Ext").string() + "\"")).status, 2);
}

TEST(Cli, ComputationErrorExitsWithOneAndTheErrorText) {
    // No weight on the gear: the flexible run cannot compute a wheel load.
    const std::string path = writeFile(
        "cli_weightless.Ext", "DUNAROFormat1\nStart Data\nWeightless\n0\n1\n100\n100\n1\n0\n0\n100\n0\n0\n0\n0\n0\n0\n0\n");
    const auto run = runProgram("( " + cli("acn Weightless --flexible --library \"" + path + "\"") + " 2>&1 )");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("An unexpected error has occurred:"), std::string::npos);
}

TEST(Cli, AFlexibleErrorKeepsTheRigidResults) {
    // Twin-A's gear with a response grid of one point in X over ten inches: the flexible run
    // fails, the rigid run does not look at the grid.
    const std::string path = writeFile("cli_one_point.Ext", std::string("DUNAROFormat1\nStart Data\n") + kTwinA +
                                                                "OnePoint\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n150\n0\n"
                                                                "0\n10\n1\n0\n0\n1\n");
    const auto run = runProgram(cli("acn OnePoint --json --library \"" + path + "\""));
    EXPECT_EQ(run.status, 1);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_FALSE(j.contains("flexible"));
    const auto good = nlohmann::json::parse(runProgram(cli("acn Twin-A --rigid --json --library \"" + path + "\"")).out);
    EXPECT_EQ(j.value("rigid", nlohmann::json()), good["rigid"]);
}

TEST(Cli, JsonCarriesANameThatIsNotUtf8) {
    // A library file written in a single-byte code page: "Fl\xfcgel" is not UTF-8.
    const std::string path = writeFile("cli_code_page.Ext", std::string("DUNAROFormat1\nStart Data\nFl\xfcgel") + (kTwinA + 6));
    const auto run = runProgram(cli("list --json --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["groups"][6]["aircraft"][0], "Fl\xef\xbf\xbdgel");
    EXPECT_EQ(runProgram(cli("acn Fl\xfcgel --json --library \"" + path + "\"")).status, 0);
}

TEST(Cli, AnAircraftWithoutWheelsHasNoCentroid) {
    const std::string path = writeFile("cli_no_wheels.Ext",
                                       "DUNAROFormat1\r\nStart Data\r\nNo Wheels\r\n1000\r\n1\r\n100 100\r\n0\r\n"
                                       "100\r\n10\r\n0 0 0\r\n0 0 0\r\n");
    const auto run = runProgram(cli("show \"No Wheels\" --json --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(run.out)["centroid"].is_null());
}

TEST(Cli, ShowGivesAFractionalMainGearCountAsItIs) {
    const std::string path =
        writeFile("cli_fraction_gears.Ext", "DUNAROFormat1\nStart Data\nHalf\n100000\n2.5\n95\n95\n2\n-10\n0\n10\n0\n"
                                            "150\n0\n0\n0\n0\n0\n0\n0\n");
    const auto run = runProgram(cli("show Half --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("2.5"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace dunaro
