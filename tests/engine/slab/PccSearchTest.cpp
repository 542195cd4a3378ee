#include "engine/slab/PccSearch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "support/ScriptedRun.h"
#include "engine/core/ComputationError.h"

namespace dunaro {
namespace {

using testing::ScriptedRun;

// Wheels as (X longitudinal, Y lateral); 190,000 lb on each of two main gears.
GeneralGear gearOf(std::initializer_list<std::pair<double, double>> wheels) {
    GeneralGear g;
    for (const auto& [x, y] : wheels) {
        ++g.NWheels;
        g.WheelX[static_cast<size_t>(g.NWheels)] = x;
        g.WheelY[static_cast<size_t>(g.NWheels)] = y;
    }
    g.GrossWeight = 400000;
    g.PctGWMainGears = 95;
    g.NMainGears = 2;
    return g;
}

void setSlab(PccSearch& s, double h, double phie = 0) {
    s.loadCase.H = h;
    s.loadCase.K = 200;
    s.loadCase.P = 200;
    s.loadCase.PHIE = phie;
    s.loadCase.AngleCount = 1;
}

PccLoadCase layout(double h, double phie, double load, double xna, double xla, double xnc, double xlc,
                   double offset = 0) {
    PccLoadCase c;
    c.H = h, c.K = 200, c.P = 200, c.AngleCount = 1, c.PHIE = phie, c.G = load, c.EdgeOffset = offset;
    c.XNA = xna, c.XLA = xla, c.XNC = xnc, c.XLC = xlc;
    return c;
}

const GeneralGear kDualTandem = gearOf({{0, -22}, {0, 22}, {58, -22}, {58, 22}});

TEST(PccSearch, WorkingCoordinatesAndWheelLoad) {
    NoRunControl run;
    PccSearch s(false, kDualTandem, run);
    EXPECT_DOUBLE_EQ(s.wheelLoad(), 95 * 400000 / 100.0 / 2 / 4);
}

TEST(WheelEdgeContribution, SingleDualAndTandemCases) {
    NoRunControl run;
    PccSearch s(false, kDualTandem, run);
    const double w = s.wheelLoad(), h = 14;
    setSlab(s, h, 0);
    // A wheel at the reference position: the single-wheel stress.
    EXPECT_DOUBLE_EQ(s.WheelEdgeContribution(0, 0), EdgeStress(layout(h, 0, w, 1, 0, 1, 0)));
    // Perpendicular, same row: a wheel dy along the edge, i.e. a single with that edge offset.
    const double side = EdgeStress(layout(h, 0, w, 1, 0, 1, 0, 30));
    EXPECT_NEAR(s.WheelEdgeContribution(30, 0), side, 1e-9 * side);
    setSlab(s, h, 90);
    // Parallel, same column: a wheel dx along the edge.
    const double ahead = EdgeStress(layout(h, 90, w, 1, 0, 1, 0, 40));
    EXPECT_NEAR(s.WheelEdgeContribution(0, 40), ahead, 1e-9 * ahead);
}

TEST(WheelEdgeContribution, AWheelAHairFromTheReferenceCountsAsOnIt) {
    NoRunControl run;
    PccSearch s(false, kDualTandem, run);
    setSlab(s, 14, 0);
    const double at = s.WheelEdgeContribution(0, 0);
    EXPECT_DOUBLE_EQ(s.WheelEdgeContribution(1e-9, 0), at);
    EXPECT_DOUBLE_EQ(s.WheelEdgeContribution(0, 1e-9), at);
}

TEST(GearStressAtPosition, DualTandemOnAWheelIsTheTableValue) {
    // With the reference on a wheel, the four contributions of a dual-tandem gear add up to the
    // standard dual-tandem layout at that orientation.
    NoRunControl run;
    PccSearch s(false, kDualTandem, run);
    const double h = 15, g = 4 * s.wheelLoad();
    for (double phie : {0.0, 90.0}) {
        setSlab(s, h, phie);
        const double table = EdgeStress(layout(h, phie, g, 2, 44, 2, 58));
        const EdgeOrientation o = phie == 0 ? EdgeOrientation::Perpendicular : EdgeOrientation::Parallel;
        EXPECT_NEAR(s.GearStressAtPosition(0, o), table, 1e-9 * table) << phie;
        const double other = phie == 0 ? 44 : 58;  // the reference on the gear's other row or column end
        EXPECT_NEAR(s.GearStressAtPosition(other, o), table, 1e-9 * table) << phie;
    }
}

TEST(GearStressAtPosition, CountsEvaluationsAndLetsEventsRunEveryFifty) {
    ScriptedRun run;
    std::vector<int> reported;
    PccSearch s(false, gearOf({{0, 0}}), run, [&reported](int n) { reported.push_back(n); });
    setSlab(s, 12);
    for (int i = 0; i < 100; ++i) s.GearStressAtPosition(0, EdgeOrientation::Perpendicular);
    EXPECT_EQ(s.ThicknessProgress(), 100);
    EXPECT_EQ(run.yields, 3);  // the first evaluation, the 50th and the 100th
    ASSERT_EQ(reported.size(), 100u);
    EXPECT_EQ(reported.front(), 1);
    EXPECT_EQ(reported.back(), 100);
}

TEST(GoldenSectionMax, NoSpanEvaluatesOnlyTheStart) {
    NoRunControl run;
    PccSearch s(false, gearOf({{0, -40}, {0, -10}, {0, 10}, {0, 40}}), run);  // one lateral row
    setSlab(s, 14, 90);
    const GoldenMaximum m = s.GoldenSectionMax(0, 0, EdgeOrientation::Parallel);
    EXPECT_EQ(s.ThicknessProgress(), 2);
    EXPECT_EQ(m.position, 0.0);
    EXPECT_DOUBLE_EQ(m.stress, s.GearStressAtPosition(0, EdgeOrientation::Parallel));
}

TEST(GoldenSectionMax, FindsAnInteriorMaximum) {
    NoRunControl run;
    PccSearch s(false, gearOf({{0, -17}, {0, 17}}), run);
    setSlab(s, 14, 0);
    const GoldenMaximum m = s.GoldenSectionMax(0, 34, EdgeOrientation::Perpendicular);
    // Brute force over the bracket every 0.1 in.
    double best = 0;
    for (double x = -8.5; x <= 42.5; x += 0.1) best = std::max(best, s.GearStressAtPosition(x, EdgeOrientation::Perpendicular));
    EXPECT_GE(m.stress, best - 1e-3 * best);
    EXPECT_GT(m.position, 0);
}

TEST(GoldenSectionSearch, MaximumAtPositionZeroEndsSoon) {
    // With the maximum exactly at 0 the bracket closes in on 0 from both sides, and a tolerance
    // relative to the positions alone would run on to the limit of double precision.
    int evaluations = 0;
    const auto peakAtZero = [&evaluations](double x) {
        ++evaluations;
        return 100 - std::abs(x);
    };
    const GoldenMaximum m = goldenSectionSearch(peakAtZero, 0, 300);
    EXPECT_EQ(m.position, 0.0);
    EXPECT_EQ(m.stress, 100.0);
    EXPECT_LT(evaluations, 40);
}

TEST(GoldenSectionSearch, InteriorMaximumWithinOnePercent) {
    const GoldenMaximum m = goldenSectionSearch([](double x) { return 500 - (x - 37) * (x - 37); }, 0, 60);
    EXPECT_NEAR(m.position, 37, 0.01 * 2 * 37);
    EXPECT_NEAR(m.stress, 500, 0.5);
}

TEST(GoldenSectionSearch, ALimitEndsItAtTheFirstStressAboveIt) {
    // The search's maximum is the largest stress it evaluated, so that a search asked only whether
    // the maximum exceeds a limit may end at the first stress above it.
    const auto stress = [](double x) { return 500 - (x - 37) * (x - 37); };
    std::vector<double> at;
    const auto hill = [&](double x) {
        at.push_back(x);
        return stress(x);
    };
    const GoldenMaximum whole = goldenSectionSearch(hill, 0, 60);
    const std::vector<double> all = at;
    double largest = 0;
    for (double x : all) largest = std::max(largest, stress(x));
    EXPECT_EQ(whole.stress, largest);

    at.clear();
    EXPECT_EQ(goldenSectionSearch(hill, 0, 60, 1000).stress, whole.stress);  // never above: the whole search
    EXPECT_EQ(at, all);

    at.clear();
    const GoldenMaximum early = goldenSectionSearch(hill, 0, 60, 490);
    EXPECT_GT(early.stress, 490);
    ASSERT_LT(at.size(), all.size());
    EXPECT_EQ(at, std::vector<double>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at.size())));
    EXPECT_EQ(at.back(), early.position);
    for (size_t i = 0; i + 1 < at.size(); ++i) EXPECT_LE(stress(at[i]), 490);
}

TEST(ArbitraryGearStress, OneWheelIsTheLargerOfTheTwoOrientations) {
    NoRunControl run;
    PccSearch s(false, gearOf({{5, 7}}), run);
    setSlab(s, 12);
    PccLoadCase both = layout(12, 0, s.wheelLoad(), 1, 0, 1, 0);
    both.AngleCount = 2;
    EXPECT_DOUBLE_EQ(s.ArbitraryGearStress(), EdgeStress(both));
    EXPECT_EQ(s.ThicknessProgress(), 4);
}

TEST(ArbitraryGearStress, StoppedRunGivesZeroFromTheNextCallOn) {
    ScriptedRun run(1);  // the stop is seen at the first event check
    PccSearch s(false, kDualTandem, run);
    setSlab(s, 15);
    EXPECT_GT(s.ArbitraryGearStress(), 0);  // the search under way runs to its end
    const int evaluations = s.ThicknessProgress();
    EXPECT_EQ(s.ArbitraryGearStress(), 0);
    EXPECT_EQ(s.ThicknessProgress(), evaluations);
}

TEST(BisectThickness, FortyHalvingsAtMost) {
    // A one-wheel gear costs four gear-stress evaluations per thickness; with tolerance 0 the
    // bisection makes its first evaluation and 40 more.
    NoRunControl run;
    PccSearch s(false, gearOf({{0, 0}}), run);
    setSlab(s, 12);
    const double target = 500;
    const double h = s.BisectThickness(0, 40, 0, target);
    EXPECT_EQ(s.ThicknessProgress(), 41 * 4);
    EXPECT_NEAR(s.StressAtThickness(h), target, 1e-6);
}

TEST(BisectThickness, HalvesTowardTheTargetWithinTolerance) {
    NoRunControl run;
    PccSearch s(true, GeneralGear{}, run);
    s.loadCase = layout(12, 0, 180000, 2, 44, 2, 58);
    s.loadCase.AngleCount = 2;
    const double target = 500;
    const double h = s.BisectThickness(0, 40, 0.01, target);
    EXPECT_GT(s.StressAtThickness(h - 0.02), target);
    EXPECT_LT(s.StressAtThickness(h + 0.02), target);
}

TEST(BisectThickness, EndsOnZeroStressOrAStop) {
    {
        // No load, no stress: one halving from the middle of 0..12 and done.
        NoRunControl run;
        PccSearch s(true, GeneralGear{}, run);
        s.loadCase = layout(12, 0, 0, 1, 0, 1, 0);
        EXPECT_EQ(s.BisectThickness(0, 12, 0.01, 500), 3.0);
    }
    {
        ScriptedRun run;
        run.running = false;
        PccSearch s(true, GeneralGear{}, run);
        s.loadCase = layout(12, 0, 40000, 1, 0, 1, 0);
        EXPECT_EQ(s.BisectThickness(0, 12, 0.01, 500), 6.0);
    }
}

TEST(PccSearch, BadGearForTheGeneralMethodIsAnError) {
    NoRunControl run;
    struct Case {
        const char* what;
        GeneralGear gear;
        int number;
    };
    GeneralGear noGears = kDualTandem;
    noGears.NMainGears = 0;
    GeneralGear tooMany = kDualTandem;
    tooMany.NWheels = kMaxWheels + 1;
    GeneralGear nanWheel = kDualTandem;
    nanWheel.WheelY[3] = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"no wheels", GeneralGear{}, kErrDivisionByZero},
        {"no main gears", noGears, kErrDivisionByZero},
        {"57 wheels", tooMany, kErrSubscript},
        {"NaN coordinate", nanWheel, kErrInvalidCall},
    };
    for (const auto& t : cases) {
        try {
            PccSearch s(false, t.gear, run);
            ADD_FAILURE() << t.what << " accepted";
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.number(), t.number) << t.what;
        }
    }
}

}  // namespace
}  // namespace dunaro
