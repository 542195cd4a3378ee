#include "engine/flexible/FlexDetails.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flexible/FlexTestGears.h"
#include "support/Golden.h"

namespace dunaro {
namespace {

using namespace flextest;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

// Golden text of the dual gear D-100 in ACN mode.
//
// Regenerate as tests/support/Golden.h says. When the file was made it was checked by hand: CR LF on every line; the coordinate, grid and radius lines in inches
// (lateral -11.50/11.50, grid origin -11.50/0.00, increments 11.5 / 8 = 1.44 and 0.00, 9 x 9
// points); 140.00 psi; mass 100,000 lb = 45,359 kg; 95.00 % on 2 gears, 23,750 lb = 10,773 kg a
// tire; contact radius sqrt(23,750 * 9.815 / 9.80665 / 140 / pi) = 7.35 in; alpha 0.9000 for two
// wheels; four rows of CBR 3, 6, 10, 15 with ESWLs between one and two tire loads, in kg and lb,
// cm and in, each field ten characters wide.
TEST(FlexDetails, DualGearMatchesGoldenText) {
    NoRunControl control;
    const FlexibleInput in = dualGear();
    const std::string text = WriteFlexDetails(in, computeFlexible(in, control));
    testing::expectMatchesGolden(text, "flexible/D-100-details.txt");
}

TEST(FlexDetails, ThicknessModeHasOneRowPerTableWithAcnZero) {
    FlexibleInput in = dualGear();
    in.ACNMode = false;
    in.DesignCBR = 8;
    NoRunControl control;
    const std::vector<std::string> lines = linesOf(WriteFlexDetails(in, computeFlexible(in, control)));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[19], "Coverages for ACN   = 10,000");
    EXPECT_EQ(lines[22], "   ESWL, kg     CBR    DEPTH, cm    ACN");
    EXPECT_EQ(lines[23].substr(10, 10), "      8.00");
    EXPECT_EQ(lines[23].substr(30), "      0.00");
    EXPECT_EQ(lines[24], "");
    EXPECT_EQ(lines[25], "   ESWL, lb     CBR    DEPTH, in    ACN");
    EXPECT_EQ(lines[26].substr(10, 10), "      8.00");
    EXPECT_EQ(lines[26].substr(30), "      0.00");
    EXPECT_EQ(lines[27], "");
}

TEST(FlexDetails, MainGearCountIsTheOneTheLoadIsSharedBy) {
    const struct {
        double gears;
        const char* line;
    } cases[] = {{2, "Number of Main Gears =     2"}, {2.5, "Number of Main Gears =   2.5"}};
    for (const auto& c : cases) {
        FlexibleInput in = dualGear();
        in.NMainGears = c.gears;
        NoRunControl control;
        const std::vector<std::string> lines = linesOf(WriteFlexDetails(in, computeFlexible(in, control)));
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.gears;
    }
}

TEST(FlexDetails, CategoriesAStoppedRunDidNotReachShowZerosAndSayWhy) {
    ScriptedControl control(/*stopAtText=*/2);
    const FlexibleInput in = dualGear();
    const FlexibleResult r = computeFlexible(in, control);
    ASSERT_EQ(r.end, FlexRunEnd::Stopped);
    const std::vector<std::string> lines = linesOf(WriteFlexDetails(in, r));
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[34], "Category C (CBR 6) not computed: the run was stopped.");
    EXPECT_EQ(lines[36], "Category A (CBR 15) not computed: the run was stopped.");
    EXPECT_EQ(lines[37], "");
    EXPECT_EQ(lines[23].substr(10, 10), "      3.00");
    EXPECT_NE(lines[23].substr(30), "      0.00");  // category 1 finished with its ACN
    EXPECT_EQ(lines[24], "         0      6.00      0.00      0.00");
    EXPECT_EQ(lines[26], "         0     15.00      0.00      0.00");
    EXPECT_EQ(lines[32], "         0     15.00      0.00      0.00");
}

}  // namespace
}  // namespace dunaro
