#include "engine/slab/PccDesign.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"
#include "engine/core/ComputationError.h"
#include "support/ErrorNumber.h"

namespace dunaro {
namespace {

using testing::ScriptedRun;

// A gear whose record tires are (TX lateral, TY longitudinal) and whose current wheels are the
// record's; 200,000 lb, 95 % on two main gears, 200 psi, k = 200, 650 psi, 5,000 coverages.
PccDesignInput gearInput(const std::string& letter, const std::string& group, std::vector<double> tx,
                         std::vector<double> ty, float tt = 0, float b = 0) {
    PccDesignInput in;
    in.DesignK = 200;
    in.ConcreteStrength = 650;
    in.Coverages = 5000;
    in.GrossWeight = 200000;
    in.PctGWMainGears = 95;
    in.NMainGears = 2;
    in.TirePressure = 200;
    in.NWheels = static_cast<int>(tx.size());
    in.record.NTires = in.NWheels;
    in.record.GearIDLetter = letter;
    in.record.TT = tt;
    in.record.B = b;
    for (size_t k = 1; k <= tx.size(); ++k) {
        in.record.TX[k] = static_cast<float>(tx[k - 1]);
        in.record.TY[k] = static_cast<float>(ty[k - 1]);
        in.WheelY[k] = in.record.TX[k];
        in.WheelX[k] = in.record.TY[k];
    }
    in.externalGroup = group == "External Library";
    in.GearSymmetry = 1;
    return in;
}

TEST(PccDesign, CoverageFactor) {
    const double log2 = std::log(2.0) / std::log(10.0);
    const struct {
        double coverages, factor;
    } cases[] = {
        {5000, 1}, {50000, 1.15603}, {500, 0.92942}, {10000, 1 + log2 * 0.15603}, {2500, 1 - log2 * 0.07058},
    };
    for (const auto& t : cases) {
        EXPECT_NEAR(coverageFactor(t.coverages), t.factor, 1e-12) << t.coverages;
        EXPECT_NEAR(coveragesOfFactor(t.factor), t.coverages, 1e-9 * t.coverages) << t.factor;
    }
    EXPECT_EQ(coveragesOfFactor(60), std::numeric_limits<double>::infinity());  // beyond any double
    for (double bad : {0.0, -100.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(testing::errorNumberOf([bad] { coverageFactor(bad); }), kErrInvalidCall) << bad;
    }
}

TEST(PccDesign, AllowableEdgeStress) { EXPECT_NEAR(AllowableEdgeStress(650), 650 / 0.975, 1e-12); }

TEST(GearDiffersFromRecord, ComparesInSinglePrecision) {
    PccDesignInput in = gearInput("F", "Boeing", {-22, 22, -22, 22}, {0, 0, 58, 58}, 44, 58);
    EXPECT_FALSE(GearDiffersFromRecord(in));
    in.WheelY[2] = 22 + 1e-9;  // lost in single precision
    EXPECT_FALSE(GearDiffersFromRecord(in));
    in.WheelY[2] = 22.1;
    EXPECT_TRUE(GearDiffersFromRecord(in));
    in.WheelY[2] = 22;
    in.WheelX[4] = 58.5;
    EXPECT_TRUE(GearDiffersFromRecord(in));
    in.WheelX[4] = 58;
    in.NWheels = 3;
    EXPECT_TRUE(GearDiffersFromRecord(in));
}

struct ClassifyCase {
    const char* what;
    PccDesignInput in;
    bool table;
    std::optional<std::string> letter;
    std::optional<float> tt, b;
    std::vector<std::pair<int, float>> tx, ty;
};

PccDesignInput edited(PccDesignInput in, int symmetry) {
    in.GearEdited = true;
    in.GearSymmetry = symmetry;
    return in;
}

PccDesignInput withSymmetry(PccDesignInput in, int symmetry) {
    in.GearSymmetry = symmetry;
    return in;
}

TEST(ClassifyGear, MethodAndRecordWrites) {
    const std::string ext = "External Library";
    const std::vector<double> dtX = {-22, 22, -22, 22}, dtY = {0, 0, 58, 58};
    const std::vector<double> tridemX = {-27.5, 27.5, -27.5, 27.5, -27.5, 27.5};
    const std::vector<double> tridemY = {-58, -58, 0, 0, 57.2, 57.2};
    const ClassifyCase cases[] = {
        {"library dual tandem unchanged", gearInput("F", "Boeing", dtX, dtY, 44, 58), true, {}, {}, {}, {}, {}},
        {"same letter in the external group", gearInput("F", ext, dtX, dtY), true, "F", 44, 58, {}, {}},
        {"edited asymmetric library gear", edited(gearInput("F", "Boeing", dtX, dtY, 44, 58), 4), false, {}, {}, {}, {}, {}},
        {"edited symmetric library gear", edited(gearInput("F", "Boeing", dtX, dtY, 44, 58), 1), true, "F", 44, 58, {}, {}},
        {"two wheels side by side", gearInput("", ext, {-17, 17}, {0, 0}), true, "D", 34, {}, {}, {}},
        {"two wheels one behind the other", gearInput("", ext, {0, 0}, {10, 60}), true, "E", {}, {}, {},
         {{2, 60.0f}, {1, 10.0f}}},
        {"two wheels, not symmetric", withSymmetry(gearInput("", ext, {-17, 17}, {0, 0}), 2), false, {}, {}, {}, {}, {}},
        // Outer pair (2, 3) 80 apart, inner pair (1, 4) 20 apart.
        {"four in a row", gearInput("", ext, {10, -40, 40, -10}, {0, 0, 0, 0}), true, "Y", 80, 0.0f,
         {{3, 10.0f}, {2, -10.0f}, {4, 40.0f}}, {}},
        // Coincident wheels: the pairs (1,3), (1,4), (2,3), (2,4) are all 50 apart; (1,3) is first.
        {"four in a row, ties", gearInput("", ext, {0, 0, 50, 50}, {0, 0, 0, 0}), true, "Y", 50, 0.0f,
         {{3, 25.0f}, {2, -25.0f}, {4, 25.0f}}, {}},
        // All four wheels on one spot: every pair ties at 0, so (1, 2) is the outer pair.
        {"four on one spot", gearInput("", ext, {5, 5, 5, 5}, {0, 0, 0, 0}), true, "Y", 0.0f, 0.0f,
         {{3, 0.0f}, {2, -0.0f}, {4, 0.0f}}, {}},
        {"four, tandem too short", gearInput("", ext, {-20, 20, -20, 20}, {0, 0, 0.5, 0.5}), false, "", 40, 0.5f, {}, {}},
        {"four, not symmetric", withSymmetry(gearInput("", ext, dtX, dtY), 3), false, {}, {}, {}, {}, {}},
        // Dual tridem: half the spread of the axles, 115.2 / 2.
        {"library six wheels", gearInput("N", "Boeing", tridemX, tridemY, 55), true, "N", 55, 57.6f, {}, {}},
        {"six, axles too close", gearInput("", ext, tridemX, {0, 0, 1, 1, 2, 2}), false, "", 55, 1.0f, {}, {}},
        {"three wheels", gearInput("", ext, {-20, 20, 0}, {0, 0, 50}), false, {}, {}, {}, {}, {}},
    };
    for (const auto& t : cases) {
        const GearClassification g = classifyGear(t.in, t.in.GearEdited);
        const GearRecordWrites& w = g.writes;
        EXPECT_EQ(g.UseTableMethod, t.table) << t.what;
        EXPECT_EQ(w.GearIDLetter, t.letter) << t.what;
        EXPECT_EQ(w.TT, t.tt) << t.what;
        EXPECT_EQ(w.B, t.b) << t.what;
        EXPECT_EQ(w.TX, t.tx) << t.what;
        EXPECT_EQ(w.TY, t.ty) << t.what;
    }
}

TEST(ClassifyGear, SixWheelsDesignTheSameInAnyOrder) {
    // A dual tridem, 55 in between the duals and axles at -58, 0 and 57.2 in: B is half the
    // gear's length (57.6 in) and TT its width, whichever wheel is listed first.
    const std::vector<double> lateral = {-27.5, 27.5, -27.5, 27.5, -27.5, 27.5};
    const std::vector<double> longitudinal = {-58, -58, 0, 0, 57.2, 57.2};
    const std::vector<std::vector<size_t>> orders = {
        {0, 1, 2, 3, 4, 5},  // front axle first
        {2, 3, 0, 1, 4, 5},  // middle axle first
        {4, 5, 2, 3, 0, 1},  // rear axle first
        {3, 1, 5, 0, 2, 4},
        {2, 5, 4, 1, 0, 3},
    };
    NoRunControl run;
    std::optional<double> first;
    for (const auto& order : orders) {
        std::vector<double> tx, ty;
        for (size_t k : order) {
            tx.push_back(lateral[k]);
            ty.push_back(longitudinal[k]);
        }
        const std::string what = "first wheel " + std::to_string(order[0] + 1);
        PccDesignInput in = gearInput("", "External Library", tx, ty);
        const GearClassification g = classifyGear(in, false);
        EXPECT_TRUE(g.UseTableMethod) << what;
        EXPECT_EQ(g.writes.GearIDLetter, "N") << what;
        EXPECT_EQ(g.writes.B, 57.6f) << what;
        EXPECT_EQ(g.writes.TT, 55.0f) << what;
        const PccDesignResult r = DesignPCCThickness(in, run);
        ASSERT_TRUE(r.designed) << what;
        if (!first) first = r.thickness;
        EXPECT_EQ(r.thickness, *first) << what;
    }
}

TEST(SetupPccLoadCase, LayoutByGearLetter) {
    struct Case {
        const char* letter;
        double na, nb, nc, nd, la, lb, lc, ld;
    };
    // Record: TT 44, B 58, TX -30 -10 10 30 -30, TY 0 50 0 0 60.
    const Case cases[] = {
        {"A", 1, 1, 1, 1, 0, 0, 0, 0}, {"B", 1, 1, 1, 1, 0, 0, 0, 0},
        {"D", 2, 1, 1, 1, 44, 0, 0, 0}, {"E", 1, 1, 2, 1, 0, 0, 50, 0},
        {"F", 2, 1, 2, 1, 44, 0, 58, 0}, {"H", 2, 1, 2, 1, 44, 0, 58, 0},
        {"J", 2, 1, 2, 1, 44, 0, 58, 0}, {"N", 2, 1, 3, 1, 44, 0, 58, 0},
        {"Y", 2, 2, 1, 1, 20, 20, 0, 0}, {"X", 2, 2, 2, 1, 20, 20, 60, 0},
        {"Z", 7, 7, 7, 7, 7, 7, 7, 7},  // no layout of its own: the fields stay
    };
    for (const auto& t : cases) {
        const PccDesignInput in = gearInput(t.letter, "Boeing", {-30, -10, 10, 30, -30}, {0, 50, 0, 0, 60}, 44, 58);
        PccLoadCase c;
        c.XNA = c.XNB = c.XNC = c.XND = c.XLA = c.XLB = c.XLC = c.XLD = 7;
        SetupPccLoadCase(13, true, in, in.record, c);
        EXPECT_EQ(c.H, 13) << t.letter;
        EXPECT_EQ(c.K, 200) << t.letter;
        EXPECT_EQ(c.P, 200) << t.letter;
        EXPECT_EQ(c.AngleCount, 2) << t.letter;
        EXPECT_EQ(c.G, 95000) << t.letter;  // one main gear
        const double got[] = {c.XNA, c.XNB, c.XNC, c.XND, c.XLA, c.XLB, c.XLC, c.XLD};
        const double want[] = {t.na, t.nb, t.nc, t.nd, t.la, t.lb, t.lc, t.ld};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << t.letter << " field " << i;
    }
    const PccDesignInput in = gearInput("F", "Boeing", {-22, 22}, {0, 0}, 44, 58);
    PccLoadCase c;
    c.G = 1;
    SetupPccLoadCase(13, false, in, in.record, c);
    EXPECT_EQ(c.AngleCount, 1);
    EXPECT_EQ(c.G, 1);  // the general method sets its own loads
}

// Stress by the table method of the design's layout at thickness h.
double tableStress(const PccDesignInput& in, double h) {
    PccLoadCase c;
    SetupPccLoadCase(h, true, in, in.record, c);
    return EdgeStress(c);
}

TEST(DesignPCCThickness, LightGearIsBisectedBelowTheFirstTrial) {
    // A 10,000 lb single wheel meets the allowable stress well below 8 in, which the bisection
    // reaches only from the bracket 0..12.
    PccDesignInput in = gearInput("A", "Generic", {0}, {0});
    in.GrossWeight = 10000, in.NMainGears = 1, in.PctGWMainGears = 100, in.TirePressure = 100;
    NoRunControl run;
    const PccDesignResult r = DesignPCCThickness(in, run);
    ASSERT_TRUE(r.designed);
    EXPECT_TRUE(r.UseTableMethod);
    EXPECT_LT(r.thickness, 8);
    const double target = AllowableEdgeStress(650);
    EXPECT_GT(tableStress(in, r.thickness - 0.02), target);
    EXPECT_LT(tableStress(in, r.thickness + 0.02), target);
}

TEST(DesignPCCThickness, HeavyGearAndCoverages) {
    PccDesignInput in = gearInput("F", "Boeing", {-22, 22, -22, 22}, {0, 0, 58, 58}, 44, 58);
    in.GrossWeight = 600000;
    NoRunControl run;
    const PccDesignResult r = DesignPCCThickness(in, run);
    ASSERT_TRUE(r.designed);
    EXPECT_GT(r.thickness, 12);
    const double target = AllowableEdgeStress(650);
    EXPECT_GT(tableStress(in, r.thickness - 0.02), target);
    EXPECT_LT(tableStress(in, r.thickness + 0.02), target);

    in.Coverages = 50000;
    EXPECT_NEAR(DesignPCCThickness(in, run).thickness, r.thickness * 1.15603, 1e-12);
}

TEST(DesignPCCThickness, GeneralMethodIsNeverBelowTheTableMethod) {
    // The general method maximises over the gear's position; with the reference on a wheel it
    // reproduces the table method's dual tandem, so its thickness is not smaller.
    PccDesignInput in = gearInput("F", "Boeing", {-22, 22, -22, 22}, {0, 0, 58, 58}, 44, 58);
    NoRunControl run;
    const PccDesignResult table = DesignPCCThickness(in, run);
    int lastProgress = 0;
    const PccDesignResult general = DesignPCCThickness(edited(in, 4), run, [&](int n) { lastProgress = n; });
    ASSERT_TRUE(general.designed);
    EXPECT_TRUE(table.UseTableMethod);
    EXPECT_FALSE(general.UseTableMethod);
    EXPECT_GE(general.thickness, table.thickness - 0.02);
    EXPECT_GT(lastProgress, 0);
}

// Without a progress report the general method asks of each thickness only whether its stress
// exceeds the allowable stress, on one thread or foreseeing its walk on several: the thickness of
// the search the progress bar counts, to the last digit. A light dual tandem bisected from 0 to
// 12 in, a heavy one from the trial above (whose walk, foreseen from the stresses with the
// reference on the first wheel, goes wrong and is taken again three times), and a lopsided
// six-wheel leg.
TEST(DesignPCCThickness, AskingOnlyAboveOrBelowIsTheSameDesign) {
    const PccDesignInput dualTandem = edited(gearInput("F", "Boeing", {-22, 22, -22, 22}, {0, 0, 58, 58}, 44, 58), 4);
    const PccDesignInput lopsided = edited(gearInput("", "Boeing", {-60, 30, 40, 30, 40, 35}, {0, 50, 50, 110, 110, 170}), 4);
    const struct {
        PccDesignInput in;
        double weight;
    } cases[] = {{dualTandem, 60000}, {dualTandem, 900000}, {lopsided, 400000}};
    for (const auto& t : cases) {
        PccDesignInput in = t.in;
        in.GrossWeight = t.weight;
        NoRunControl run;
        int evaluations = 0;
        const PccDesignResult counted = DesignPCCThickness(in, run, [&](int n) { evaluations = n; });
        const PccDesignResult alone = DesignPCCThickness(in, run);
        const PccDesignResult sideBySide = DesignPCCThickness(in, run, {}, {4, {}});
        ASSERT_TRUE(counted.designed && alone.designed && sideBySide.designed) << t.weight;
        EXPECT_FALSE(sideBySide.UseTableMethod) << t.weight;
        EXPECT_GT(evaluations, 0);
        EXPECT_EQ(alone.thickness, counted.thickness) << t.weight;
        EXPECT_EQ(sideBySide.thickness, counted.thickness) << t.weight;
    }
}

TEST(DesignPCCThickness, ChangedGearIsMarkedEditedAndClassified) {
    PccDesignInput in = gearInput("F", "Boeing", {-22, 22, -22, 22}, {0, 0, 58, 58}, 44, 58);
    in.WheelX[3] = in.WheelX[4] = 60;  // both rear wheels moved back: still symmetric
    NoRunControl run;
    const PccDesignResult r = DesignPCCThickness(in, run);
    EXPECT_TRUE(r.GearEdited);
    EXPECT_TRUE(r.UseTableMethod);
    EXPECT_EQ(r.recordWrites.B, 60.0f);
}

TEST(DesignPCCThickness, StopEndsWithoutAThickness) {
    PccDesignInput in = edited(gearInput("F", "Boeing", {-22, 22, -22, 22}, {0, 0, 58, 58}, 44, 58), 4);
    ScriptedRun run(1);  // stopped at the first event check of the general method
    const PccDesignResult r = DesignPCCThickness(in, run);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.designed);

    ScriptedRun stoppedTable;
    stoppedTable.running = false;
    const PccDesignResult t = DesignPCCThickness(gearInput("D", "Boeing", {-17, 17}, {0, 0}, 34), stoppedTable);
    EXPECT_TRUE(t.stopped);
    EXPECT_FALSE(t.designed);
}

TEST(DesignPCCThickness, NoKValueSkipsTheDesignButClassifies) {
    PccDesignInput in = gearInput("", "External Library", {-17, 17}, {0, 0});
    in.DesignK = 0;
    NoRunControl run;
    const PccDesignResult r = DesignPCCThickness(in, run);
    EXPECT_FALSE(r.designed);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.recordWrites.GearIDLetter, "D");
}

// A tire print longer than the influence table reaches (8 radii of relative stiffness) at the
// thickness the search ends on lies partly where the method counts no influence: a single wheel of
// 7E9 lb "needed" 0.8 in, one of 1E12 lb 3 in, and 100,000 lb at 10 psi (a print of 10,000 in^2)
// 0.01 in. They are refused; 1E8 lb, whose print of 1,000 in lies within the table at 300 in,
// is designed, by either method.
TEST(DesignPCCThickness, AGearBeyondTheInfluenceTableIsRefused) {
    const struct {
        double grossWeight, pressure;
        bool refused;
    } cases[] = {{7e9, 180, true}, {1e12, 180, true}, {100000, 10, true}, {1e8, 180, false}};
    for (const auto& c : cases) {
        for (const char* group : {"Generic", "External Library"}) {
            PccDesignInput in = gearInput("A", group, {0}, {0});
            in.GrossWeight = c.grossWeight, in.NMainGears = 1, in.PctGWMainGears = 100, in.TirePressure = c.pressure;
            SCOPED_TRACE(std::to_string(c.grossWeight) + " lb at " + std::to_string(c.pressure) + " psi, " + group);
            NoRunControl run;
            if (!c.refused) {
                const PccDesignResult r = DesignPCCThickness(in, run);
                EXPECT_TRUE(r.designed);
                EXPECT_GT(r.thickness, 200);
                continue;
            }
            try {
                DesignPCCThickness(in, run);
                ADD_FAILURE() << "designed";
            } catch (const ComputationError& e) {
                EXPECT_EQ(e.number(), kErrInvalidCall);
                EXPECT_EQ(e.description().rfind("The design has no answer for this gear: at the slab thickness of ", 0), 0u)
                    << e.description();
            }
        }
    }
}

TEST(DesignPCCThickness, BadInputIsAnErrorNotAHang) {
    NoRunControl run;
    const PccDesignInput base = gearInput("D", "Boeing", {-17, 17}, {0, 0}, 34);
    struct Case {
        const char* what;
        PccDesignInput in;
        int number;
    };
    std::vector<Case> cases;
    PccDesignInput in = base;
    in.ConcreteStrength = 1e-9;  // the stress never falls this low
    cases.push_back({"allowable stress out of reach", in, kErrOverflow});
    in = base;
    in.ConcreteStrength = 0;
    cases.push_back({"no strength", in, kErrInvalidCall});
    in = base;
    in.Coverages = 0;
    cases.push_back({"no coverages", in, kErrInvalidCall});
    in = base;
    in.NMainGears = 0;
    cases.push_back({"no main gears", in, kErrDivisionByZero});
    in = base;
    in.TirePressure = std::numeric_limits<double>::quiet_NaN();
    cases.push_back({"pressure NaN", in, kErrInvalidCall});
    for (const auto& t : cases) {
        EXPECT_EQ(testing::errorNumberOf([&] { DesignPCCThickness(t.in, run); }), t.number) << t.what;
    }
}

}  // namespace
}  // namespace dunaro
