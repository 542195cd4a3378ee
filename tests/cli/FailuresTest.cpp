// The command line's failures as scripts meet them: results that cannot be written, aircraft that
// fail within a batch, a check whose code's category computes when another does not, and the
// records it warns of. Names, columns, keys and exit statuses are a contract.
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempFiles.h"

namespace dunaro {
namespace {

using testing::runProgram;

using testing::readWholeFile;
using testing::writeTempFile;

std::string cli(const std::string& args) { return std::string("\"") + DUNARO_CLI_PATH + "\" " + args; }

// The fields of a CSV line, a quoted one ("" for a quote inside) as one.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
        else if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One external aircraft per text: name, gross weight, main gears, % GW (ACN, thickness), tires,
// the tire coordinates, pressure, contact area and the six grid numbers (zeros: derived).
// Twin-A computes everywhere; Flat has no tire pressure (no contact area, no ACN or ACR); Tiny, a
// single wheel of a ten-thousandth of a pound, needs no slab the rigid search tries on subgrade D.
constexpr const char* kTwinA = "Twin-A\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n150\n0\n0\n0\n0\n0\n0\n0\n";
constexpr const char* kFlat = "Flat\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
constexpr const char* kTiny = "Tiny\n0.0001\n1\n100\n100\n1\n0\n0\n180\n0\n0\n0\n0\n0\n0\n0\n";

std::string library(const std::string& name, const std::string& aircraft) {
    return " --library \"" + writeTempFile(name, "DUNAROFormat1\nStart Data\n" + aircraft) + "\"";
}

// The message of a run alone, standard output dropped (or redirected by `output`).
testing::ProgramRun messageOf(const std::string& args, const std::string& output = ">/dev/null") {
    return runProgram("( " + cli(args) + " 2>&1 " + output + " )");
}

// Results that cannot be written (a full disk, a closed standard output) are a failure with a
// message; a reader that went away (SIGPIPE) ends the program quietly, as it always has.
TEST(CliFailures, ResultsThatCannotBeWrittenExitWithOne) {
    const std::string commands[] = {
        "list --library /dev/null",
        "show B737-800 --json --library /dev/null",
        "acn --all --csv --library /dev/null",
        "acn D-100 --library /dev/null",
        "acr B737-800 --json --library /dev/null",
        "thickness --all --csv --cbr 10 --library /dev/null",
        "check B737-800 D-100 --code 80/F/B/W/T --json --library /dev/null",
        "curve D-100 --csv --library /dev/null",
        std::string("evaluate \"") + DUNARO_TEST_DATA_DIR + "/evaluation/five-aircraft.json\" --json --library /dev/null",
        "acn --help",
    };
    for (const std::string& args : commands) {
        for (const char* output : {">/dev/full", ">&-"}) {
            SCOPED_TRACE(args + " " + output);
            const auto run = messageOf(args, output);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out.rfind("dunaro-cli: the results could not be written to standard output", 0), 0u) << run.out;
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        }
        const std::string status = ::testing::TempDir() + "cli_pipe_status";
        const std::string errors = ::testing::TempDir() + "cli_pipe_errors";
        runProgram("( " + cli(args) + " 2>\"" + errors + "\"; echo $? >\"" + status + "\" ) | head -c 1 >/dev/null");
        EXPECT_EQ(readWholeFile(errors), "") << args;
        const std::string exit = readWholeFile(status);
        EXPECT_TRUE(exit == "0\n" || exit == "141\n") << args << ": " << exit;  // quiet, or ended by SIGPIPE
    }
}

// Every batch keeps every aircraft of the library in library order and names the error of a
// failed one: "error" as the last CSV column with empty cells where no number was computed, an
// "error" key in JSON; the exit status is then 1.
TEST(CliFailures, BatchesKeepAFailedAircraftWithItsError) {
    const std::string lib = library("cli_batch.Ext", std::string(kTwinA) + kFlat + kTiny);
    const struct {
        const char* args;
        size_t columns;  // of the CSV, "error" included
        std::vector<size_t> emptyFlat;  // fields of Flat's row (1-based after the name) that are empty
    } csvCases[] = {
        {"acn --all --csv", 18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"acr --all --csv", 18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"thickness --all --csv --cbr 10", 5, {1, 2, 3}},
        {"thickness --all --csv --k 200", 6, {1, 2, 3, 4}},
    };
    for (const auto& c : csvCases) {
        SCOPED_TRACE(c.args);
        const auto run = runProgram(cli(std::string(c.args) + lib));
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 1u + 135 + 3);
        EXPECT_EQ(lines[0].substr(lines[0].rfind(',')), ",error");
        for (const std::string& line : lines) EXPECT_EQ(fieldsOf(line).size(), c.columns) << line;
        const std::vector<std::string> twin = fieldsOf(lines[136]), flat = fieldsOf(lines[137]);
        EXPECT_EQ(twin.front(), "Twin-A");
        EXPECT_EQ(twin.back(), "") << "no error for Twin-A: " << lines[136];
        EXPECT_EQ(flat.front(), "Flat");
        for (size_t f : c.emptyFlat) EXPECT_EQ(flat[f], "") << f << ": " << lines[137];
        EXPECT_NE(flat.back(), "") << "an error for Flat: " << lines[137];
    }
    // Tiny's rigid ACN of D is empty, its others are numbers, its error names the category.
    const std::vector<std::string> tiny = fieldsOf(linesOf(runProgram(cli("acn --all --csv" + lib)).out)[138]);
    EXPECT_EQ(tiny[0], "Tiny");
    EXPECT_EQ(tiny[5], "");
    EXPECT_NE(tiny[6], "");
    EXPECT_EQ(tiny.back().rfind("rigid pavement: Category D (k 73.68 pci) not computed: the slab would be thinner", 0), 0u)
        << tiny.back();
    // A pavement not asked for is empty, not 0.
    const std::vector<std::string> flexibleOnly = fieldsOf(linesOf(runProgram(cli("acr --all --flexible --csv" + lib)).out)[1]);
    for (size_t f : {5u, 6u, 7u, 8u, 13u, 14u, 15u, 16u}) EXPECT_EQ(flexibleOnly[f], "") << f;
    EXPECT_NE(flexibleOnly[1], "");

    for (const char* args : {"acn --all --json", "acr --all --json", "thickness --all --json --cbr 10",
                             "check --all --code 50/F/B/W/T --json"}) {
        SCOPED_TRACE(args);
        const auto run = runProgram(cli(std::string(args) + lib));
        EXPECT_EQ(run.status, 1);
        const auto list = nlohmann::json::parse(run.out);
        ASSERT_EQ(list.size(), 135u + 3);
        EXPECT_EQ(list[135]["aircraft"], "Twin-A");
        EXPECT_FALSE(list[135].contains("error"));
        EXPECT_EQ(list[136]["aircraft"], "Flat");
        ASSERT_TRUE(list[136].contains("error"));
        EXPECT_FALSE(list[136]["error"].get<std::string>().empty());
        EXPECT_EQ(list[137]["aircraft"], "Tiny");
    }
    // One aircraft that fails keeps its object too.
    const auto one = runProgram(cli("acr Flat --json" + lib));
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(nlohmann::json::parse(one.out), nlohmann::json({{"aircraft", "Flat"}, {"error", "the tire pressure is not a number above 0"}}));
}

// A check needs only the code's category: Tiny's rigid search finds no slab on D, and its check
// on A is computed all the same; the record's other troubles are told, once, on standard error.
TEST(CliFailures, ACheckNeedsOnlyTheCodesCategory) {
    const std::string lib = library("cli_failures_tiny.Ext", kTiny);
    const auto run = runProgram(cli("check Tiny --code \"PCN 1/R/A/W/T\" --json" + lib));
    EXPECT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_GT(j["acn"].get<double>(), 0);
    EXPECT_EQ(j["verdict"], "permitted");
    EXPECT_EQ(runProgram(cli("check Tiny --code \"PCN 1/R/D/W/T\"" + lib)).status, 1);
}

// A record that puts more than its whole weight on its main gears, or half a main gear, is computed
// as it stands, with a warning on standard error.
TEST(CliFailures, AnOddRecordIsComputedWithAWarning) {
    const std::string lib = library("cli_odd.Ext", "Odd\n100000\n0.5\n200\n95\n2\n-10\n0\n10\n0\n150\n0\n0\n0\n0\n0\n0\n0\n");
    const auto run = messageOf("acn Odd" + lib);
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_NE(lines[0].find("the aircraft Odd of the library file "), std::string::npos);
    EXPECT_NE(lines[0].find(" carries 200 % of its gross weight on its main gears; it is computed as it stands"), std::string::npos);
    EXPECT_NE(lines[1].find(" has 0.5 main gears, not a whole number of at least 1; it is computed as it stands"), std::string::npos);
}

// A response grid of the record's own far from its wheels is refused, instead of an ACN near 0
// that every pavement permits.
TEST(CliFailures, AResponseGridThatMissesTheGearIsRefused) {
    const std::string lib = library("cli_far_grid.Ext", "FarGrid\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n150\n0\n"
                                                        "1000\n1100\n9\n1000\n1100\n9\n");
    const auto acn = messageOf("acn FarGrid --flexible" + lib);
    EXPECT_EQ(acn.status, 1);
    EXPECT_NE(acn.out.find("The response grid misses the gear"), std::string::npos) << acn.out;
    const auto check = runProgram(cli("check FarGrid --code 10/F/B/W/T --json" + lib));
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out.find("permitted"), std::string::npos) << check.out;
}

// A file that fills the library exactly (377 aircraft beside the 135 built-in ones) is read whole.
TEST(CliFailures, AFileThatFillsTheLibraryIsReadWhole) {
    std::string full = "DUNAROFormat1\nStart Data\n";
    for (int i = 1; i <= 377; ++i) full += "A" + std::to_string(i) + (kTwinA + 6);
    const auto run = runProgram(cli("list --json --library \"" + writeTempFile("cli_exactly_full.Ext", full) + "\""));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["groups"][6]["aircraft"].size(), 377u);
}

}  // namespace
}  // namespace dunaro
