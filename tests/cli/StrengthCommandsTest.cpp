// dunaro-cli check and curve as scripts use them: names, JSON keys and exit statuses are a contract.
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/NumberFormat.h"
#include "support/RunProgram.h"

namespace dunaro {
namespace {

using testing::runProgram;

// The library option goes on every command line built here, so the runs see the built-in aircraft
// alone and a library file beside the program cannot change the counts or values.
std::string cli(const std::string& args) { return std::string("\"") + DUNARO_CLI_PATH + "\" " + args + " --library /dev/null"; }

// A line end at the end of the text adds no empty line, so a header and 135 aircraft give 136
// lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A wrong status is reported with the arguments, but the output is parsed all the same; text that
// is not JSON makes parse throw, which ends the test.
nlohmann::json jsonOf(const std::string& args) {
    const auto run = runProgram(cli(args));
    EXPECT_EQ(run.status, 0) << args;
    return nlohmann::json::parse(run.out);
}

TEST(StrengthCommands, CheckJsonHoldsTheContract) {
    const auto j = jsonOf("check B737-800 --code \"PCN 80/F/B/W/T\" --json");
    EXPECT_EQ(j["aircraft"], "B737-800");
    EXPECT_EQ(j["code"], nlohmann::json({{"text", "PCN 80/F/B/W/T"}, {"method", "PCN"}, {"value", 80}, {"pavement", "F"},
                                         {"subgrade", "B"}, {"tire", "W"}, {"evaluation", "T"}}));
    EXPECT_EQ(j["weight_lb"], 174900);
    EXPECT_EQ(j["record_weight_lb"], 174900);
    // The ratio is the ACN over the PCN's value, so an ACN of 40 against this 80 would give 0.5.
    EXPECT_DOUBLE_EQ(j["ratio"].get<double>(), j["acn"].get<double>() / 80);
    EXPECT_EQ(j["tire_pressure_psi"], 204.5);
    EXPECT_EQ(j["tire_ok"], true);
    EXPECT_EQ(j["verdict"], "permitted");
    EXPECT_GT(j["max_weight_lb"].get<double>(), 174900);
    EXPECT_GT(j["max_overload_weight_lb"].get<double>(), j["max_weight_lb"].get<double>());
    EXPECT_EQ(j["max_weight_status"], "found");
    EXPECT_EQ(j["max_overload_weight_status"], "found");

    // The ACN checked is the one `acn` computes (its rows run D, C, B, A).
    const auto acn = jsonOf("acn B737-800 --flexible --json");
    // Index 2 is category B, the subgrade named in the code.
    EXPECT_EQ(j["acn"], acn["flexible"][2]["acn"]);

    // A pressure limit in MPa, below the aircraft's 1.41 MPa: not permitted at any weight.
    const auto tire = jsonOf("check B737-800 --code \"PCN 40/F/B/0.80 MPa/T\" --json");
    // With a number in its tire field the code reports 0.8 in place of a letter. The record's
    // 204.5 psi is about 1.41 MPa and exceeds it, so the largest weight is null and its status
    // gives the reason.
    EXPECT_EQ(tire["code"]["tire"], 0.8);
    EXPECT_EQ(tire["tire_ok"], false);
    EXPECT_EQ(tire["verdict"], "not permitted");
    EXPECT_TRUE(tire["max_weight_lb"].is_null());
    EXPECT_EQ(tire["max_weight_status"], "tire pressure");

    // A check against a PCN names no rating and has no ACR.
    EXPECT_FALSE(j.contains("rating"));
    EXPECT_FALSE(j.contains("acr"));
}

TEST(StrengthCommands, APcrIsCheckedAgainstTheAcr) {
    const auto j = jsonOf("check B737-800 --code \"PCR 760/F/B/W/T\" --json");
    EXPECT_EQ(j["code"]["method"], "PCR");
    EXPECT_EQ(j["code"]["value"], 760);
    EXPECT_EQ(j["rating"], "ACR");
    EXPECT_FALSE(j.contains("acn"));
    // The ACR of the case is that of `acr` (rows A, B, C, D) to within its design searches.
    const double acr = j["acr"].get<double>();
    const double listed = jsonOf("acr B737-800 --flexible --json")["flexible"][1]["acr"].get<double>();
    // The tolerance is relative: at an ACR of 400 it allows 0.000004, far below the three decimals
    // the CSV prints.
    EXPECT_NEAR(acr, listed, 1e-8 * listed);
    EXPECT_DOUBLE_EQ(j["ratio"].get<double>(), acr / 760);
    EXPECT_EQ(j["verdict"], "permitted");
    EXPECT_EQ(j["max_weight_status"], "found");
    EXPECT_GT(j["max_overload_weight_lb"].get<double>(), j["max_weight_lb"].get<double>());
    EXPECT_GT(j["max_weight_lb"].get<double>(), 174900);
    // --acr says what the code already does.
    EXPECT_EQ(jsonOf("check B737-800 --code \"PCR 760/F/B/W/T\" --acr --json"), j);

    // The fleet table against a PCR: the ACR's column, in parallel over the library.
    const auto all = runProgram(cli("check --all --code \"PCR 760/F/B/W/T\" --csv"));
    ASSERT_EQ(all.status, 0);
    const std::vector<std::string> lines = linesOf(all.out);
    ASSERT_EQ(lines.size(), 136u);
    EXPECT_EQ(lines[0], "name,weight_lb,acr,ratio,tire_pressure_psi,tire_ok,verdict,max_weight_lb,max_weight_status,"
                        "max_overload_weight_lb,max_overload_weight_status,error");
    const auto named = jsonOf("check S-50 B737-800 --code \"PCR 760/F/B/W/T\" --json");
    ASSERT_EQ(named.size(), 2u);
    // This must be the same object as for the aircraft alone, so checking S-50 beside it may not
    // change the result.
    EXPECT_EQ(named[1], j);
    // The expected row is built from the JSON values, so both outputs must agree: the ACR to three
    // decimals, the ratio to four, the limits in whole pounds. The closing comma leaves the error
    // field empty.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "\"B737-800\",174900," + dunaro::formatNumber(acr, "0.000") + "," +
                            dunaro::formatNumber(acr / 760, "0.0000") + ",204.5,yes,permitted," +
                            dunaro::formatNumber(j["max_weight_lb"].get<double>(), "0") + ",found," +
                            dunaro::formatNumber(j["max_overload_weight_lb"].get<double>(), "0") + ",found,"),
              lines.end());
}

// 300,000 kg times 2.2046225 is 661,386.75 lb, the weight given to the second run. It leaves the
// record's 877,000 lb as it is, and the largest permitted weight does not depend on how the weight
// was given.
TEST(StrengthCommands, AWeightInKilogramsIsTheSameCheck) {
    const auto kg = jsonOf("check B747-400 --code 60/R/C/W/T --weight-kg 300000 --json");
    const auto lb = jsonOf("check B747-400 --code 60/R/C/W/T --weight 661386.75 --json");
    EXPECT_DOUBLE_EQ(kg["weight_lb"].get<double>(), 661386.75);
    EXPECT_EQ(kg["acn"], lb["acn"]);
    EXPECT_EQ(kg["record_weight_lb"], 877000);
    EXPECT_EQ(kg["max_weight_lb"], lb["max_weight_lb"]);
}

// The list covers malformed codes, options that do not go with the rating, weights outside the
// accepted range, one weight given twice, and curve limits that mix units, run backwards or have
// no step. Each must be refused as input, with 2, before it can count as a failed computation.
TEST(StrengthCommands, BadCodesWeightsAndUsageExitWithTwo) {
    for (const char* args : {"check B737-800 --code 80/G/B/W/T", "check B737-800 --code \"80/F/B/W\"",
                             "check B737-800 --code 80/R/B/W/T --acr", "check B737-800 --code \"PCR 760/R/B/W/T\" --alpha06",
                             "curve B737-800 --acr --alpha06", "check B737-800", "check --code 80/F/B/W/T",
                             "check B737-800 --code 80/F/B/W/T --weight 17000", "check B737-800 --code 80/F/B/W/T --weight 2000000",
                             "check B737-800 --code 80/F/B/W/T --weight 1 --weight-kg 1", "check --all S-50 --code 80/F/B/W/T",
                             "check --all --code 80/F/B/W/T --weight 100000", "check Nonesuch --code 80/F/B/W/T",
                             "curve B737-800 --from 100000 --to-kg 60000", "curve B737-800 --from 200000 --to 100000",
                             "curve B737-800 --step 0", "curve B737-800 --from 1", "curve"})
        EXPECT_EQ(runProgram(cli(args)).status, 2) << args;
}

TEST(StrengthCommands, FleetTableInLibraryOrderOrAsNamed) {
    const auto all = runProgram(cli("check --all --code 80/F/B/W/T --csv"));
    ASSERT_EQ(all.status, 0);
    const std::vector<std::string> lines = linesOf(all.out);
    ASSERT_EQ(lines.size(), 136u);
    EXPECT_EQ(lines[0].rfind("name,weight_lb,acn,ratio,", 0), 0u);
    EXPECT_EQ(lines[1].rfind("\"S-50\",50000,", 0), 0u);
    EXPECT_EQ(lines[135].rfind("\"P-3\",", 0), 0u);

    const auto named = jsonOf("check S-30 \"B777-300 ER\" --code 60/R/C/W/T --json");
    ASSERT_TRUE(named.is_array());
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[1]["aircraft"], "B777-300 ER");
    EXPECT_EQ(named[1]["verdict"], "not permitted");
    // A single name gives an object and several give an array, but the entry for an aircraft is
    // the same in both.
    EXPECT_EQ(named[1], jsonOf("check \"B777-300 ER\" --code 60/R/C/W/T --json"));
}

TEST(StrengthCommands, CurveFromHalfToTheRecordsWeight) {
    const auto j = jsonOf("curve B737-800 --json");
    EXPECT_EQ(j["aircraft"], "B737-800");
    const auto& points = j["points"];
    // Eleven points are ten steps from 87,450, half of 174,900, up to the record's weight, both
    // ends included.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0]["weight_lb"], 87450);
    EXPECT_EQ(points[10]["weight_lb"], 174900);
    // At the record's weight the eight ACNs are those of `acn`, whose rows run D, C, B, A.
    const auto acn = jsonOf("acn B737-800 --json");
    for (int i = 0; i < 4; ++i) {
        // The index 3 - i turns the order round: the curve lists A to D, so i = 0 is A, which acn
        // has in row 3.
        EXPECT_EQ(points[10]["flexible"][i], acn["flexible"][3 - i]["acn"]) << i;
        EXPECT_EQ(points[10]["rigid"][i], acn["rigid"][3 - i]["acn"]) << i;
    }

    const auto kg = jsonOf("curve B737-800 --from-kg 40000 --to-kg 70000 --step-kg 10000 --json");
    // The points are 40,000, 50,000, 60,000 and 70,000 kg, so the end weight is one of them. The
    // output stays in pounds.
    ASSERT_EQ(kg["points"].size(), 4u);
    EXPECT_DOUBLE_EQ(kg["points"][3]["weight_lb"].get<double>(), 70000 * 2.2046225);

    const auto csv = runProgram(cli("curve B737-800 --from 100000 --to 150000 --step 25000 --csv"));
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.rfind("weight_lb,flex_acn_A,flex_acn_B,flex_acn_C,flex_acn_D,rigid_acn_A,rigid_acn_B,rigid_acn_C,rigid_acn_D,error\n"
                            "100000,", 0), 0u);
    EXPECT_FALSE(j.contains("rating"));
}

TEST(StrengthCommands, AcrCurveFromHalfToTheRecordsWeight) {
    const auto j = jsonOf("curve B737-800 --acr --json");
    EXPECT_EQ(j["aircraft"], "B737-800");
    EXPECT_EQ(j["rating"], "ACR");
    const auto& points = j["points"];
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[10]["weight_lb"], 174900);
    // At the record's weight the eight ACRs are those of `acr` (category A to the digit).
    const auto acr = jsonOf("acr B737-800 --json");
    for (const char* pavement : {"flexible", "rigid"})
        for (int i = 0; i < 4; ++i) {
            const double listed = acr[pavement][i]["acr"].get<double>();
            // No reversal is needed here, since acr lists its rows from A to D as the curve does.
            EXPECT_NEAR(points[10][pavement][i].get<double>(), listed, 1e-8 * listed) << pavement << " " << i;
            // Half the weight must give a smaller ACR in each category, which a curve that ignored
            // its weight would fail.
            EXPECT_LT(points[0][pavement][i].get<double>(), points[10][pavement][i].get<double>()) << pavement << " " << i;
        }
    EXPECT_EQ(points[10]["flexible"][0], acr["flexible"][0]["acr"]);

    const auto csv = runProgram(cli("curve B737-800 --acr --from 100000 --to 150000 --step 25000 --csv"));
    ASSERT_EQ(csv.status, 0);
    // The columns run from A to D, unlike those of the acn table, and the first row starts with
    // the weight as a plain whole number.
    EXPECT_EQ(csv.out.rfind("weight_lb,flex_acr_A,flex_acr_B,flex_acr_C,flex_acr_D,rigid_acr_A,rigid_acr_B,rigid_acr_C,rigid_acr_D,error\n"
                            "100000,", 0), 0u);
}

}  // namespace
}  // namespace dunaro
