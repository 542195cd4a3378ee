// The command line as scripts use it: names, JSON keys and exit statuses are a contract.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "support/Golden.h"
#include "support/RunProgram.h"
#include "support/TempFiles.h"

namespace dunaro {
namespace {

using testing::runProgram;

using testing::readWholeFile;
using testing::writeTempFile;

// The program path is quoted because the command goes through a shell and a build folder may hold
// spaces. The arguments are appended as they are, so a caller quotes names such as "No Such
// Aircraft" itself.
std::string cli(const std::string& args) {
    // An empty library file name would mean the one next to the executable; the tests read none.
    return std::string("\"") + DUNARO_CLI_PATH + "\" " + args;
}

// An empty library leaves the built-in aircraft as the whole data set, which fixes the counts. The
// records are numbered from 1 across the groups, so the external group starts at 136, after 135
// built-in aircraft, and is listed even when it holds nothing.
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

// Status 2 covers a name that is not in the library, a library file that is not there and an
// unknown command. Computations that fail give 1 instead.
TEST(Cli, BadInputExitsWithTwo) {
    EXPECT_EQ(runProgram(cli("show \"No Such Aircraft\" --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("show S-50 --library /nonexistent/file.Ext")).status, 2);
    EXPECT_EQ(runProgram(cli("frobnicate")).status, 2);
}

// The rows run from category D to A: index 0 is D with CBR 3, and index 3 is A, with k 552.58 on
// the rigid side. A reader that takes index 0 for A gets the categories reversed.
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
    // Here 0 stands for an ACN that is not given at 5,000 coverages, while the thickness is a real
    // result. A category that failed is null instead, so scripts can tell the two apart.
    EXPECT_EQ(other["flexible"][1]["acn"], 0);
    EXPECT_GT(other["flexible"][1]["thickness_in"].get<double>(), 0);
    EXPECT_FALSE(other.contains("rigid"));
}

TEST(Cli, AcrJsonHasTheCategoriesAToDPerPavement) {
    const auto run = runProgram(cli("acr B737-800 --json --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["aircraft"], "B737-800");
    const double moduli[] = {200, 120, 80, 50};
    for (const char* pavement : {"flexible", "rigid"}) {
        ASSERT_EQ(j[pavement].size(), 4u) << pavement;
        for (size_t i = 0; i < 4; ++i) {
            const auto& row = j[pavement][i];
            EXPECT_EQ(row["category"], std::string(1, static_cast<char>('A' + i))) << pavement;
            EXPECT_EQ(row["subgrade_modulus_mpa"], moduli[i]) << pavement;
            EXPECT_GT(row["thickness_mm"].get<double>(), 100) << pavement;
            EXPECT_NEAR(row["acr"].get<double>(), row["dswl_kg"].get<double>() / 50, 1e-9) << pavement;
            // The reference pavement in the evaluation file's form: its layers make up the design
            // thickness, on the category's subgrade.
            const auto& s = row["structure"];
            double total = 0;
            for (const auto& layer : s["layers"]) total += layer["thickness_mm"].get<double>();
            EXPECT_NEAR(total, row["thickness_mm"].get<double>(), 1e-9) << pavement;
            EXPECT_EQ(s["layers"].size(), pavement[0] == 'r' ? 1u : 2u) << pavement;
            EXPECT_EQ(s["subgrade_modulus_mpa"], moduli[i]) << pavement;
            EXPECT_EQ(s["subgrade_poisson"], pavement[0] == 'r' ? 0.40 : 0.35) << pavement;
            EXPECT_EQ(row.size(), 6u) << pavement;
        }
    }
    const auto rigid = nlohmann::json::parse(runProgram(cli("acr B737-800 --rigid --json --library /dev/null")).out);
    EXPECT_FALSE(rigid.contains("flexible"));
    EXPECT_EQ(rigid["rigid"], j["rigid"]);
    EXPECT_EQ(runProgram(cli("acr --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("acr B737-800 --all --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("acr \"No Such Aircraft\" --library /dev/null")).status, 2);
}

TEST(Cli, BatchKeepsLibraryOrder) {
    const auto run = runProgram(cli("acn --all --csv --library /dev/null"));
    ASSERT_EQ(run.status, 0);
    // rfind with start 0 can match only at position 0, so this checks how the output begins; the
    // same form is used below.
    EXPECT_EQ(run.out.rfind("name,flex_acn_D", 0), 0u);
    EXPECT_LT(run.out.find("\n\"S-50\","), run.out.find("\n\"S-30\","));
    EXPECT_LT(run.out.find("\n\"B747-400\","), run.out.find("\n\"P-3\","));
    // One header line and 135 aircraft give 136 line ends, the last row included.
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
    // CBR 81 is one past the upper limit of 80, and the run after it names neither a CBR nor a k
    // to design for.
    EXPECT_EQ(runProgram(cli("thickness D-100 --cbr 81 --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("thickness D-100 --library /dev/null")).status, 2);
    EXPECT_EQ(runProgram(cli("acn D-100 --alpha 2 --library /dev/null")).status, 2);
}

// The numbers of the whole built-in library as reviewed: a change in the aircraft data, the CBR
// curve, the alpha factors, the influence table, the DSWL coefficients or the ACR's layered elastic
// designs shows here.
TEST(Cli, BatchResultsMatchTheReviewedTables) {
    const struct {
        const char* args;
        const char* golden;
        int status;
    } batches[] = {
        {"acn --all --csv", "cli/acn-all.csv", 0},
        {"thickness --all --csv --cbr 10", "cli/thickness-cbr10.csv", 0},
        {"thickness --all --csv --k 200 --strength 650", "cli/thickness-k200.csv", 0},
        {"acr --all --csv", "cli/acr-all.csv", 0},
    };
    for (const auto& b : batches) {
        SCOPED_TRACE(b.args);
        const auto run = runProgram(cli(std::string(b.args) + " --library /dev/null"));
        EXPECT_EQ(run.status, b.status);
        testing::expectMatchesGolden(run.out, b.golden);
    }
}

// A batch plan runs the pieces of the aircraft on however many processors there are, largest
// first: the tables come out byte for byte the same on one processor (taskset) as on all, the
// ACRs' and the fleet tables' against a PCR and a PCN among them.
TEST(Cli, OneProcessorAndManyGiveTheSameBytes) {
    if (runProgram("taskset -c 0 true").status != 0) GTEST_SKIP() << "no taskset to run on one processor";
    for (const char* args : {"acr --all --csv", "check --all --code \"PCR 580/R/C/W/T\" --csv",
                             "check --all --code 60/F/B/W/T --csv", "curve \"B777-300 ER\" --acr --csv"}) {
        SCOPED_TRACE(args);
        const auto many = runProgram(cli(std::string(args) + " --library /dev/null"));
        const auto one = runProgram("taskset -c 0 " + cli(std::string(args) + " --library /dev/null"));
        EXPECT_EQ(many.status, 0);
        EXPECT_EQ(one.status, 0);
        EXPECT_EQ(one.out, many.out);
    }
}

// One external aircraft per text: name, gross weight, main gears, % GW (ACN, thickness), tires,
// the tire coordinates, pressure, contact area and the six grid numbers (zeros: derived).
constexpr const char* kTwinA = "Twin-A\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n150\n0\n0\n0\n0\n0\n0\n0\n";

TEST(Cli, LibraryFileIsReadButNeverRewritten) {
    // An old-format file would be rewritten in the current format by the desktop program.
    const std::string text = std::string("Format1\nEnglish\n") + kTwinA;
    const std::string path = writeTempFile("cli_old_format.Ext", text);
    const auto run = runProgram(cli("list --json --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["groups"][6]["aircraft"], nlohmann::json::array({"Twin-A"}));
    EXPECT_EQ(readWholeFile(path), text);
}

TEST(Cli, UnreadableLibraryFileExitsWithTwo) {
    // A folder cannot be read as a file; a field that is not a number stops the read.
    EXPECT_EQ(runProgram(cli("list --library \"" + ::testing::TempDir() + "\"")).status, 2);
    const std::string text = std::string("DUNAROFormat1\nStart Data\n") + kTwinA + "Bad\nheavy\n";
    const std::string path = writeTempFile("cli_bad_field.Ext", text);
    EXPECT_EQ(runProgram(cli("acn --all --csv --library \"" + path + "\"")).status, 2);
    const std::string noMarker = writeTempFile("cli_no_marker.Ext", std::string("DUNAROFormat1\n") + kTwinA);
    EXPECT_EQ(runProgram(cli("list --library \"" + noMarker + "\"")).status, 2);
    EXPECT_EQ(readWholeFile(path), text);
}

// The message of a run alone, standard output dropped; a run that blocks is ended after a minute.
testing::ProgramRun messageOf(const std::string& args) {
    // The order of the redirections matters: standard error is first pointed at the captured
    // output, then standard output alone goes to /dev/null. In the other order both would be
    // dropped. When the time runs out, timeout itself exits with 124, which fails a check for
    // status 2.
    return runProgram("( timeout 60 " + cli(args) + " 2>&1 >/dev/null )");
}

// A library file read only in part, or not at all, and a value that is no decimal number are bad
// input: exit status 2 and one line that says what is wrong.
TEST(Cli, BadInputIsOneLineAndExitsWithTwo) {
    const std::string folder = ::testing::TempDir();
    std::string manyTires = "Many\n100000\n2\n95\n95\n25\n";
    for (int k = 0; k < 25; ++k) manyTires += "0 0\n";
    manyTires += "150\n0\n0 0 0\n0 0 0\n";
    std::string full = "DUNAROFormat1\nStart Data\n";
    for (int i = 1; i <= 378; ++i) full += "A" + std::to_string(i) + (kTwinA + 6);  // room for 377 beside the 135
    const std::string path[] = {
        writeTempFile("cli_many_tires.Ext", std::string("DUNAROFormat1\nStart Data\n") + kTwinA + manyTires),
        writeTempFile("cli_negative_tires.Ext", "DUNAROFormat1\nStart Data\nNeg\n100000\n2\n95\n95\n-2\n150\n"),
        writeTempFile("cli_full.Ext", full),
        writeTempFile("cli_cut_short.Ext", std::string("DUNAROFormat1\nStart Data\n") + kTwinA + "Half\n100000\n2\n95\n"),
        folder + "cli_loop.Ext",
        folder + "cli_pipe.Ext",
        writeTempFile("cli_cr_only.Ext", "DUNAROFormat1\rStart Data\rTwin\r100000\r2\r95\r95\r2\r-10\r0\r10\r0\r150\r0\r0\r0\r0\r0\r0\r0\r"),
        writeTempFile("cli_negative_weight.Ext", std::string("DUNAROFormat1\nStart Data\nNegative") + (kTwinA + 6)),
    };
    {
        std::string negative = readWholeFile(path[7]);
        negative.replace(negative.find("100000"), 6, "-100000");
        writeTempFile("cli_negative_weight.Ext", negative);
    }
    std::filesystem::remove(path[4]);
    std::filesystem::create_symlink("cli_loop.Ext", path[4]);
    std::filesystem::remove(path[5]);
    ASSERT_EQ(::mkfifo(path[5].c_str(), 0600), 0);
    const std::string longPath = "/" + std::string(5000, 'a') + ".Ext";
    const struct {
        std::string args, message;
    } cases[] = {
        {"list --library " + path[0], "the library file " + path[0] + " was not read completely: the aircraft Many has "
                                      "25 tires, more than the 24 a library aircraft can have"},
        {"acn --all --csv --library " + path[1], "the library file " + path[1] + " was not read completely: the aircraft "
                                                 "Neg has -2 tires"},
        {"list --library " + path[2], "the library file " + path[2] + " was not read completely: the aircraft after the "
                                      "first 377 do not fit in the library (at most 512 aircraft in all)"},
        {"acn Twin-A --library " + path[3], "the library file " + path[3] + " was not read completely: the aircraft Half "
                                            "ends before its data does"},
        {"list --library " + path[4], "the library file " + path[4] + " was not read completely: it cannot be read "
                                      "(Too many levels of symbolic links)"},
        {"list --library " + longPath, "the library file " + longPath + " was not read completely: it cannot be read "
                                       "(File name too long)"},
        {"list --library " + path[5], "the library file " + path[5] + " was not read completely: it is not a regular file"},
        {"list --library " + folder + "cli_none.Ext", "the library file " + folder + "cli_none.Ext does not exist"},
        {"list --library \"\"", "--library: the file name is empty"},
        {"acn D-100 --coverages \"\" --library /dev/null", "--coverages: the value is empty"},
        {"thickness D-100 --cbr 0x10 --library /dev/null", "--cbr: \"0x10\" is not a decimal number"},
        {"thickness D-100 --cbr 0x1p3 --library /dev/null", "--cbr: \"0x1p3\" is not a decimal number"},
        {"thickness D-100 --cbr \" 5\" --library /dev/null", "--cbr: \" 5\" is not a decimal number"},
        {"acn D-100 --alpha inf --library /dev/null", "--alpha: \"inf\" is not a decimal number"},
        {"thickness D-100 --k 1e999 --library /dev/null", "--k: \"1e999\" is out of range"},
        {"thickness D-100 --cbr 81 --library /dev/null", "--cbr must lie between 2 and 80"},
        {"frobnicate", ""},
        {"list --library " + path[6], "the library file " + path[6] + " was not read completely: its lines end in a "
                                      "carriage return alone (CR), so that the whole file reads as one line"},
        {"check Negative --code 50/F/B/W/T --library " + path[7],
         "Negative: the record's gross weight of -100,000 lbs is not a weight greater than 0"},
        // Every number option takes decimal numbers only, and no empty value.
        {"check D-100 --code 50/F/B/W/T --weight \"\" --library /dev/null", "--weight: the value is empty"},
        {"check D-100 --code 50/F/B/W/T --weight 0x2AB98 --library /dev/null", "--weight: \"0x2AB98\" is not a decimal number"},
        {"check D-100 --code 50/F/B/W/T --weight-kg \"\" --library /dev/null", "--weight-kg: the value is empty"},
        {"curve D-100 --from 0x10000 --library /dev/null", "--from: \"0x10000\" is not a decimal number"},
        {"curve D-100 --from \"\" --library /dev/null", "--from: the value is empty"},
        {"curve D-100 --to inf --library /dev/null", "--to: \"inf\" is not a decimal number"},
        {"curve D-100 --step \" 1000\" --library /dev/null", "--step: \" 1000\" is not a decimal number"},
        {"curve D-100 --step-kg \"\" --library /dev/null", "--step-kg: the value is empty"},
        // A NAME and --all together, --csv and --json together.
        {"acn --all D-100 --library /dev/null", "give an aircraft NAME or --all, not both"},
        {"thickness --all D-100 --cbr 10 --library /dev/null", "give an aircraft NAME or --all, not both"},
        {"acn D-100 --csv --json --library /dev/null", "give --json or --csv, not both"},
        {"acr D-100 --csv --json --library /dev/null", "give --json or --csv, not both"},
        {"thickness D-100 --cbr 10 --csv --json --library /dev/null", "give --json or --csv, not both"},
        {"check D-100 --code 50/F/B/W/T --csv --json --library /dev/null", "give --json or --csv, not both"},
        {"curve D-100 --csv --json --library /dev/null", "give --json or --csv, not both"},
        // A code is quoted on one line, and no more than 40 bytes of it.
        {"check D-100 --code \"$(printf '50/F/B/W/T\\nx')\" --library /dev/null",
         "the evaluation \"T\\nx\" is not one of T (technical), U (using aircraft)\n"},
        {"check D-100 --code " + std::string(100000, 'x') + " --library /dev/null",
         "the strength code \"" + std::string(40, 'x') + "...\" has 1 field;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.substr(0, 200));
        const auto run = messageOf(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_EQ(run.out.rfind("dunaro-cli: " + c.message, 0), 0u) << run.out;
    }
}

TEST(Cli, DecimalNumbersAndAnEmptyLibraryFileAreAccepted) {
    for (const char* cbr : {"1e1", "10.", "+10", "10.0"}) {
        const auto run = runProgram(cli(std::string("thickness D-100 --json --library /dev/null --cbr ") + cbr));
        EXPECT_EQ(run.status, 0) << cbr;
        EXPECT_EQ(nlohmann::json::parse(run.out)["flexible"]["cbr"], 10) << cbr;
    }
    // An empty file saved as "UTF-8 with BOM" holds no aircraft; its one line says so.
    const std::string bom = writeTempFile("cli_bom.Ext", "\xEF\xBB\xBF");
    const auto run = runProgram(cli("list --json --library " + bom));
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(run.out)["groups"][6]["aircraft"].empty());
    EXPECT_EQ(messageOf("list --library " + bom).out,
              "dunaro-cli: the library file " + bom + " is empty; only the built-in aircraft are used\n");
    EXPECT_EQ(messageOf("list --library /dev/null").out, "");
}

TEST(Cli, CsvKeepsANameWithQuotesAndCommasInOneField) {
    const std::string path = writeTempFile("cli_quoted_name.Ext", std::string("DUNAROFormat1\nStart Data\n") +
                                                                 "Twin \"A\", long" + (kTwinA + 6));
    const auto run = runProgram(cli("acn \"Twin \\\"A\\\", long\" --csv --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find('\n') + 1, run.out.find("\"Twin \"\"A\"\", long\","));
}

TEST(Cli, AMissingDefaultLibraryFileIsNotMentioned) {
    // The program alone in a folder: no external library file beside it, as for most scripts.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "cli_alone";
    std::filesystem::create_directories(folder);
    // The folder can outlast a test run, and a library file left in it would spoil the check.
    std::filesystem::remove(folder / "DUNAROaircraft.Ext");
    const std::filesystem::path copy = folder / "dunaro-cli";
    // The default library is looked for beside the executable, so a copy in a folder of its own
    // finds none. An existing copy is overwritten, or a later build would be tested with an old
    // program.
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
    const std::string path = writeTempFile(
        "cli_weightless.Ext", "DUNAROFormat1\nStart Data\nWeightless\n0\n1\n100\n100\n1\n0\n0\n100\n0\n0\n0\n0\n0\n0\n0\n");
    const auto run = runProgram("( " + cli("acn Weightless --flexible --library \"" + path + "\"") + " 2>&1 )");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("An unexpected error has occurred:"), std::string::npos);
}

TEST(Cli, AnAcrThatCannotBeComputedExitsWithOne) {
    // A tire pressure of 0: no contact area to put the load on.
    const std::string path = writeTempFile(
        "cli_flat_tire.Ext", "DUNAROFormat1\nStart Data\nFlat\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    const auto run = runProgram("( " + cli("acr Flat --library \"" + path + "\"") + " 2>&1 )");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Flat: the tire pressure is not a number above 0"), std::string::npos) << run.out;
}

TEST(Cli, AFlexibleErrorKeepsTheRigidResults) {
    // Twin-A's gear with a response grid of one point in X over ten inches: the flexible run
    // fails, the rigid run does not look at the grid.
    const std::string path = writeTempFile("cli_one_point.Ext", std::string("DUNAROFormat1\nStart Data\n") + kTwinA +
                                                                "OnePoint\n100000\n2\n95\n95\n2\n-10\n0\n10\n0\n150\n0\n"
                                                                "0\n10\n1\n0\n0\n1\n");
    const auto run = runProgram(cli("acn OnePoint --json --library \"" + path + "\""));
    EXPECT_EQ(run.status, 1);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_FALSE(j.contains("flexible"));
    const auto good = nlohmann::json::parse(runProgram(cli("acn Twin-A --rigid --json --library \"" + path + "\"")).out);
    EXPECT_EQ(j.value("rigid", nlohmann::json()), good["rigid"]);
}

TEST(Cli, ACategoryThatCannotBeComputedExitsWithOneAndSaysWhich) {
    // A single wheel of a ten-thousandth of a pound: no slab of the thicknesses the rigid search
    // tries carries it on subgrade D. An alpha of 0.12 takes Twin-A's flexible thickness of CBR 3
    // past the end of the CBR curve.
    const std::string path = writeTempFile("cli_tiny.Ext", std::string("DUNAROFormat1\nStart Data\n") + kTwinA +
                                                           "Tiny\n0.0001\n1\n100\n100\n1\n0\n0\n180\n0\n"
                                                           "0\n0\n0\n0\n0\n0\n");
    const std::string library = " --library \"" + path + "\"";
    const struct {
        const char* args;
        const char* pavement;
        const char* message;  // the start of the one line on standard error
    } cases[] = {
        {"acn Tiny --rigid", "rigid", "Tiny, rigid pavement: Category D (k 73.68 pci) not computed: the slab would be thinner"},
        {"acn Twin-A --flexible --alpha 0.12", "flexible",
         "Twin-A, flexible pavement: Category D (CBR 3) not computed: a trial thickness of "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto json = runProgram(cli(std::string(c.args) + " --json" + library));
        EXPECT_EQ(json.status, 1);
        const auto j = nlohmann::json::parse(json.out);
        const auto& d = j[c.pavement][0];
        EXPECT_TRUE(d["acn"].is_null());
        EXPECT_TRUE(d["thickness_in"].is_null());
        EXPECT_EQ(d["error"].get<std::string>().rfind("Category D (", 0), 0u);
        EXPECT_TRUE(j[c.pavement][1]["acn"].is_number()) << "category C is computed";

        const auto errors = runProgram("( " + cli(std::string(c.args) + " --csv" + library) + " 2>&1 >/dev/null )");
        EXPECT_EQ(errors.status, 1);
        EXPECT_EQ(errors.out.rfind(c.message, 0), 0u) << errors.out;
        EXPECT_EQ(std::count(errors.out.begin(), errors.out.end(), '\n'), 1) << errors.out;
        const std::string csv = runProgram(cli(std::string(c.args) + " --csv" + library)).out;
        const std::string row = csv.substr(csv.find('\n') + 1);
        const size_t d1 = std::string(c.pavement) == "rigid" ? 5 : 1;  // the field of the ACN of D
        size_t at = 0;
        for (size_t f = 0; f < d1; ++f) at = row.find(',', at) + 1;
        EXPECT_EQ(row[at], ',') << "empty ACN field: " << row;
    }
    const auto text = runProgram(cli("acn Tiny --rigid" + library));
    EXPECT_NE(text.out.find("\n          D          73.7  not computed\n"), std::string::npos) << text.out;
    const auto design = runProgram(cli("thickness Twin-A --cbr 2 --alpha 0.1 --json" + library));
    EXPECT_EQ(design.status, 1);
    EXPECT_TRUE(nlohmann::json::parse(design.out)["flexible"]["thickness_in"].is_null());
}

TEST(Cli, JsonCarriesANameThatIsNotUtf8) {
    // A library file written in a single-byte code page: "Fl\xfcgel" is not UTF-8.
    const std::string path = writeTempFile("cli_code_page.Ext", std::string("DUNAROFormat1\nStart Data\nFl\xfcgel") + (kTwinA + 6));
    const auto run = runProgram(cli("list --json --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["groups"][6]["aircraft"][0], "Fl\xef\xbf\xbdgel");
    EXPECT_EQ(runProgram(cli("acn Fl\xfcgel --json --library \"" + path + "\"")).status, 0);
}

TEST(Cli, AnAircraftWithoutWheelsHasNoCentroid) {
    const std::string path = writeTempFile("cli_no_wheels.Ext",
                                       "DUNAROFormat1\r\nStart Data\r\nNo Wheels\r\n1000\r\n1\r\n100 100\r\n0\r\n"
                                       "100\r\n10\r\n0 0 0\r\n0 0 0\r\n");
    const auto run = runProgram(cli("show \"No Wheels\" --json --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(run.out)["centroid"].is_null());
}

TEST(Cli, ShowGivesAFractionalMainGearCountAsItIs) {
    const std::string path =
        writeTempFile("cli_fraction_gears.Ext", "DUNAROFormat1\nStart Data\nHalf\n100000\n2.5\n95\n95\n2\n-10\n0\n10\n0\n"
                                            "150\n0\n0\n0\n0\n0\n0\n0\n");
    const auto run = runProgram(cli("show Half --library \"" + path + "\""));
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("2.5"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace dunaro
