// dunaro-cli evaluate as scripts use it: the JSON keys, the CSV columns and the exit statuses are a
// contract; the text and the CSV of a five-aircraft evaluation are reviewed golden files.
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Golden.h"
#include "support/RunProgram.h"

namespace dunaro {
namespace {

using testing::runProgram;

// The tests below rely on the order of its rows, counted from 0: row 2 is the critical B777-300
// ER, and row 4 has no departures.
const std::string kFive = std::string(DUNARO_TEST_DATA_DIR) + "/evaluation/five-aircraft.json";

// Arguments go to the shell as they are, so a caller quotes any path or name that needs it. The
// library option comes last on every run, so that only the built-in aircraft count, whatever file
// lies beside the program.
std::string cli(const std::string& args) { return std::string("\"") + DUNARO_CLI_PATH + "\" " + args + " --library /dev/null"; }

// An existing file of the same name is overwritten, so each test uses names of its own.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    // Binary mode keeps the CR LF line ends of the CSV text as written. The unnamed stream is
    // destroyed at the end of this statement, which closes the file before a program reads it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(EvaluateCommand, TextAndCsvOfAFiveAircraftEvaluation) {
    const auto text = runProgram(cli("evaluate \"" + kFive + "\""));
    // A failed run stops here, so that its output is not compared with the golden file.
    ASSERT_EQ(text.status, 0);
    testing::expectMatchesGolden(text.out, "evaluation/five-aircraft.txt");
    const auto csv = runProgram(cli("evaluate \"" + kFive + "\" --csv"));
    ASSERT_EQ(csv.status, 0);
    testing::expectMatchesGolden(csv.out, "evaluation/five-aircraft.csv");
}

TEST(EvaluateCommand, JsonHoldsTheContract) {
    const auto run = runProgram(cli("evaluate \"" + kFive + "\" --json"));
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["rating"], "PCN");
    EXPECT_EQ(j["code"]["text"], "PCN 78/F/C/X/T");
    EXPECT_EQ(j["code"]["value"], 78);
    EXPECT_EQ(j["code"]["evaluation"], "T");
    // The code carries a whole number and this value keeps its fraction. The two bounds allow
    // rounding down only: 78.9 may stand beside a code of 78, 77.9 may not.
    EXPECT_GE(j["value"].get<double>(), 78);
    EXPECT_LT(j["value"].get<double>(), 79);
    EXPECT_EQ(j["critical_aircraft"], "B777-300 ER");
    // Counted from 0 in the order of the traffic, so it is the index into the rows used below.
    EXPECT_EQ(j["critical_row"], 2);
    const auto& rows = j["aircraft"];
    ASSERT_EQ(rows.size(), 5u);
    double cdf = 0;
    for (const auto& r : rows) {
        for (const char* key : {"aircraft", "gross_weight_lb", "gross_weight_kg", "annual_departures", "total_departures", "cdf",
                                "damage_share", "max_allowable_weight_lb", "max_allowable_weight_kg", "rating_at_weight",
                                "rating_at_max_weight", "pass_to_coverage", "coverages", "allowable_coverages"})
            EXPECT_TRUE(r.contains(key)) << key;
        // The CDF of the evaluation is the sum over its rows; the tolerance below leaves room for
        // rounding in the additions.
        cdf += r["cdf"].get<double>();
    }
    EXPECT_NEAR(j["cdf"].get<double>(), cdf, 1e-12);
    // The overall weight and value are those of the critical row, copied without rounding, hence
    // the exact comparison.
    EXPECT_EQ(j["max_allowable_weight_lb"], rows[2]["max_allowable_weight_lb"]);
    EXPECT_EQ(j["value"], rows[2]["rating_at_max_weight"]);
    EXPECT_DOUBLE_EQ(rows[2]["gross_weight_kg"].get<double>(), 320000);
    // A row without departures does no damage and has no maximum weight.
    EXPECT_EQ(rows[4]["cdf"], 0);
    // The key must be there even so, as the loop above asks for it in every row: null, not left
    // out.
    EXPECT_TRUE(rows[4]["max_allowable_weight_lb"].is_null());
    EXPECT_EQ(j["notes"].size(), 1u);
}

// --traffic takes the table of a CSV file instead of the file's own: the same rows give the same
// result, and the file may leave its traffic out.
TEST(EvaluateCommand, TheTrafficOfACsvFile) {
    // The weights are pounds divided by 2.2046225: 340194.2963024282 kg is 750,000 lb. Their long
    // fractions let the results agree to 1e-9. The rows also try a quoted name, an empty growth
    // field and CR LF line ends.
    const std::string csv = writeFile("evaluate_traffic.csv",
                                      "aircraft,gross_weight_kg,annual_departures,annual_growth_pct\r\n"
                                      "\"B737-800\",79333.30989772626,5000,2\r\n"
                                      "A320-200 Twin std,73900.18018957894,4000,\r\n"
                                      "B777-300 ER,320000,300,1.5\r\n"
                                      "B747-400,340194.2963024282,150,0\r\n"
                                      "A300-B2 SB,136077.71852097127,0,0\r\n");
    // With no traffic of its own, the file can give a result only if the CSV is read.
    const std::string file = writeFile("evaluate_no_traffic.json",
                                       R"({"rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 40, "cbr": 7}})");
    const auto a = nlohmann::json::parse(runProgram(cli("evaluate \"" + kFive + "\" --json")).out);
    const auto run = runProgram(cli("evaluate \"" + file + "\" --traffic \"" + csv + "\" --json"));
    ASSERT_EQ(run.status, 0);
    const auto b = nlohmann::json::parse(run.out);
    EXPECT_EQ(b["code"], a["code"]);
    EXPECT_NEAR(b["value"].get<double>(), a["value"].get<double>(), 1e-9);
    EXPECT_NEAR(b["cdf"].get<double>(), a["cdf"].get<double>(), 1e-9);
}

// The reference pavement `acr --json` gives, evaluated as a PCR under the traffic the ACR designs
// it for, rates the aircraft's ACR; the PCR's rows carry the response their damage comes from.
TEST(EvaluateCommand, ThePcrOfAnAcrReferencePavement) {
    const auto acr = nlohmann::json::parse(runProgram(cli("acr B737-800 --json")).out);
    // Left open after the last key: the departures of each case and the closing brackets are added
    // where the file is put together.
    const auto row = R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": )";
    // The departures are per year of a 20-year life. For the rigid case, 762,042.79 x 3.56 gives
    // about 2,712,872 in all and 135,643.6 a year, so the field has to take a fraction.
    const struct {
        const char* pavement;
        std::string extra, departures;
        std::vector<std::string> keys;
        std::string csvEnd;
    } cases[] = {
        {"flexible", "", "1825", {"subgrade_strain", "largest_cdf", "largest_cdf_at_mm"},
         "subgrade_strain,largest_cdf,largest_cdf_at_mm,critical,error"},
        // 762,043 coverages at a stress ratio of 0.5, by the B737-800's rigid pass-to-coverage ratio of 3.56.
        {"rigid", R"(, "flexural_strength_mpa": 5.5)", std::to_string(762042.79 * 3.56 / 20), {"stress_mpa", "stress_ratio"},
         "stress_mpa,stress_ratio,critical,error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pavement);
        const auto& category = acr[c.pavement][2];  // C
        // A copy, as the type is added to it while the ACR's own structure stays as it was for the
        // comparison below.
        auto pavement = category["structure"];
        pavement["type"] = c.pavement;
        std::string text = pavement.dump();
        // Goes in before the closing brace of the object, which is why the extra text starts with
        // a comma: ..."type":"rigid"} becomes ..."type":"rigid", "flexural_strength_mpa": 5.5}.
        text.insert(text.size() - 1, c.extra);
        const std::string file = writeFile(std::string("evaluate_pcr_") + c.pavement + ".json",
                                           R"({"rating": "PCR", "pavement": )" + text + R"(, "traffic": [)" + row + c.departures + "}]}");
        const auto run = runProgram(cli("evaluate \"" + file + "\" --json"));
        ASSERT_EQ(run.status, 0) << run.out;
        const auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["rating"], "PCR");
        EXPECT_EQ(j["code"]["method"], "PCR");
        EXPECT_EQ(j["code"]["subgrade"], "C");
        // The pavement was designed for just this traffic, so its life is used up exactly, within
        // 0.3 percent.
        EXPECT_NEAR(j["cdf"].get<double>(), 1, 0.003);
        EXPECT_NEAR(j["value"].get<double>(), category["acr"].get<double>(), 0.003 * category["acr"].get<double>());
        EXPECT_EQ(j["pavement"]["layers"], category["structure"]["layers"]);
        // Only a flexible pavement reports the position across the wheel path where the damage
        // peaks.
        EXPECT_EQ(j.contains("critical_position_mm"), c.pavement[0] == 'f');
        for (const std::string& key : c.keys) EXPECT_TRUE(j["aircraft"][0].contains(key)) << key;
        const auto csv = runProgram(cli("evaluate \"" + file + "\" --csv"));
        const std::string header = csv.out.substr(0, csv.out.find('\n'));
        // A header shorter than the expected end makes the subtraction wrap around, and substr
        // then throws, which fails the test too.
        EXPECT_EQ(header.substr(header.size() - c.csvEnd.size()), c.csvEnd);
    }
}

// The order of the redirections matters: standard error first takes over the captured output, then
// standard output is dropped. The other way round both would be lost. A run ended by timeout gives
// status 124, which matches no expected status.
testing::ProgramRun messageOf(const std::string& args) { return runProgram("( timeout 60 " + cli(args) + " 2>&1 >/dev/null )"); }

// A file that is not valid: exit 2, one line naming the field (or the CSV line), nothing on
// standard output; a valid file from which no strength follows: exit 1.
TEST(EvaluateCommand, BadInputExitsWithTwoAndNoStrengthWithOne) {
    const std::string pavement = R"("rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 40, "cbr": 7})";
    const std::string row = R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 5000})";
    const std::string empty = writeFile("evaluate_empty.json", "{" + pavement + R"(, "traffic": []})");
    const std::string unknown = writeFile("evaluate_unknown.json",
                                          "{" + pavement + R"(, "traffic": [{"aircraft": "Nonesuch", "gross_weight_lb": 1, "annual_departures": 1}]})");
    const std::string bad = writeFile("evaluate_bad.json", "{" + pavement + R"(, "traffic": [)" + row + R"(], "life_years": 101})");
    // Valid in itself, so that in the cases using it the CSV file or the options are the only
    // thing wrong.
    const std::string good = writeFile("evaluate_good.json", "{" + pavement + R"(, "traffic": [)" + row + "]}");
    const std::string badCsv = writeFile("evaluate_bad.csv", "aircraft,gross_weight_lb,annual_departures\nB737-800,174900,many\n");
    const std::string none = writeFile("evaluate_none.json", "{" + pavement + R"(, "traffic": [{"aircraft": "B737-800",
        "gross_weight_lb": 174900, "annual_departures": 0}]})");
    // The zero is in the second layer: the field path counts from 0 and says layers[1], the words
    // after it count from 1 and say layer 2.
    const std::string badLayer = writeFile("evaluate_bad_layer.json", R"({"rating": "PCR", "pavement": {"type": "flexible",
        "layers": [{"thickness_mm": 76, "modulus_mpa": 1379, "poisson": 0.35}, {"thickness_mm": 500, "modulus_mpa": 0,
        "poisson": 0.35}], "subgrade_modulus_mpa": 80, "subgrade_poisson": 0.35}, "traffic": [)" + row + "]}");
    // Each message is only the start of the line expected after the program's name.
    const struct {
        std::string args, message;
        int status;
    } cases[] = {
        {"evaluate " + empty, empty + ": traffic: has no aircraft", 2},
        {"evaluate " + unknown, unknown + ": traffic[0].aircraft: no aircraft named \"Nonesuch\" in the library", 2},
        {"evaluate " + bad, bad + ": life_years: must be a whole number of years from 1 to 100, not 101", 2},
        {"evaluate " + good + " --traffic " + badCsv, badCsv + ": line 2, annual_departures: expected a number, found \"many\"", 2},
        {"evaluate " + ::testing::TempDir() + "evaluate_missing.json", ::testing::TempDir() + "evaluate_missing.json: No such file", 2},
        {"evaluate " + good + " --json --csv", "give --json or --csv, not both", 2},
        {"evaluate " + none, "no strength can be derived: no aircraft of the traffic does any damage", 1},
        {"evaluate " + badLayer, badLayer + ": pavement.layers[1].modulus_mpa: must be a number above 0, not 0 (layer 2 from the top)", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto run = messageOf(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_EQ(run.out.rfind("dunaro-cli: " + c.message, 0), 0u) << run.out;
        // Run a second time, since messageOf drops standard output. It must stay empty for status
        // 1 as well as 2, so that a script never takes a partial result for an answer.
        EXPECT_EQ(runProgram(cli(c.args)).out, "");
    }
}

}  // namespace
}  // namespace dunaro
