#include "engine/rigid/RigidReport.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/rigid/RigidAcn.h"
#include "support/Golden.h"

namespace dunaro {
namespace {

// A stopped three-wheel run, with values chosen to show the rounding and the renumbering:
// wheel 2 of the table is the critical wheel, so the run's wheels 1, 2, 3 are the table's 2, 3, 1.
TEST(BuildRigidReport, LayoutOfAStoppedRun) {
    RigidRun run;
    run.input.ACName = "Test Gear";
    run.input.UnitsName = "English Units";
    run.input.PctGWMainGears = 95;
    run.input.NWheels = 3;
    const double inputX[] = {0, 0, 0, 52.5}, inputY[] = {0, -11.5, 11.5, -11.5};
    const double startX[] = {0, 0, 52.5, 0}, startY[] = {0, 0, -23, -23};
    const double workX[] = {0, -1.234, 51.266, -1.234}, workY[] = {0, 3.456, -19.544, -19.544};
    RigidAcnResult result;
    run.start.n = result.work.n = 3;
    for (int i = 1; i <= 3; ++i) {
        run.input.WheelX[i] = inputX[i];
        run.input.WheelY[i] = inputY[i];
        run.start.x[i] = startX[i];
        run.start.y[i] = startY[i];
        result.work.x[i] = workX[i];
        result.work.y[i] = workY[i];
    }
    run.massKg = 45359.237;  // 100,000 lb
    run.contactArea = 169.7875;
    run.pressure = 140.0000001;
    result.categories[1] = {73.679, 11.113, 127.515, 2.75, 32.2878, RigidCategoryEnd::Computed, ""};  // l = 50.2028 in
    result.categories[2] = {147.36, 10.4702, 102.54, 2.75, 31.1069, RigidCategoryEnd::Computed, ""};  // l = 40.3701 in
    result.walkCutShort = true;
    result.stopped = true;

    const std::string expected =
        "Test Gear, English Units\r\n"
        "\r\n"
        "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE\r\n"
        "  100,000       95.00            3           169.79           140.00\r\n"
        "\r\n"
        "Coordinates of wheels\r\n"
        "           End ACN          Start ACN           Input\r\n"
        " No.      X       Y         X       Y         X       Y\r\n"
        "  1     -1.23    3.46      0.00    0.00      0.00  -11.50\r\n"
        "  2     51.27  -19.54     52.50  -23.00      0.00   11.50\r\n"
        "  3     -1.23  -19.54      0.00  -23.00     52.50  -11.50\r\n"
        "\r\n"
        "K SUBBASE SUBGRADE    PAVEMENT THICKNESS    RAD. REL. STIFF.    ACN\r\n"
        "       73.68                11.11                 50.20        32.29\r\n"
        "      147.36                10.47                 40.37        31.11\r\n"
        "        0.00                 0.00                  0.00         0.00\r\n"
        "        0.00                 0.00                  0.00         0.00\r\n"
        "Category B (k 294.72 pci) not computed: the run was stopped.\r\n"
        "Category A (k 552.58 pci) not computed: the run was stopped.\r\n"
        "Note: gear position search cut short after 400 steps; largest sampled moment used.\r\n"
        "\r\n";
    EXPECT_EQ(BuildRigidReport(run, result), expected);

    result.walkCutShort = false;
    std::string withoutNote = expected;
    const size_t note = withoutNote.find("Note:");
    withoutNote.erase(note, withoutNote.find("\r\n", note) + 2 - note);
    EXPECT_EQ(BuildRigidReport(run, result), withoutNote);
}

// Numbers too wide for their columns keep a blank between them, wherever the row is cut.
TEST(BuildRigidReport, WideNumbersDoNotRunTogether) {
    RigidRun run;
    run.input.NWheels = 1;
    run.start.n = 1;
    run.input.WheelY[1] = -1234567.5;  // 11 characters in a column of 8
    RigidAcnResult result;
    result.work = run.start;
    result.categories[1] = {73.679, 1e18, 2.54e18, 2.75, 1e10, RigidCategoryEnd::Computed, ""};
    for (int s = 2; s <= kCategories; ++s) result.categories[s].end = RigidCategoryEnd::Computed;
    const std::string report = BuildRigidReport(run, result);
    EXPECT_NE(report.find("\r\n  1      0.00    0.00      0.00    0.00      0.00 -1234567.50\r\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("\r\n       73.68 1000000000000000000.00 1000000000000000000.00 10000000000.00\r\n"),
              std::string::npos)
        << report;
}

// The details text of a whole run of a dual-wheel gear (D-100: 100,000 lb, 95 % on two gears,
// 140 psi, wheels at y = -11.5 and 11.5 in), byte for byte.
//
// Regenerate as tests/support/Golden.h says. Points to check by hand: the load line (100,000 lb; contact area 169.79 in^2,
// which is 23,750 lb / 140 psi raised by 9.815 / 9.80665; 140.00 psi), wheel 1 as critical wheel
// (the tie between the two keeps the first) so that the Start columns read (0, 0) and (0, 23),
// End equal to Start, the k column 73.68 .. 552.58, thickness falling and l
// (= 24.1652 (h^3 / k)^(1/4)) falling with k, and CR LF line ends.
TEST(BuildRigidReport, GoldenDualWheelRun) {
    RigidAcnInput in;
    in.ACName = "D-100";
    in.UnitsName = "English Units";
    in.GrossWeight = 100000;
    in.PctGWMainGears = 95;
    in.NMainGears = 2;
    in.TirePressure = 140;
    in.NWheels = 2;
    in.WheelY[1] = -11.5;
    in.WheelY[2] = 11.5;
    NoRunControl control;
    const std::string text = ComputeRigidACN(in, control).RigidDetails;

    testing::expectMatchesGolden(text, "rigid/D-100-rigid-details.txt");
}

}  // namespace
}  // namespace dunaro
