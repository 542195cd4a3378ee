#include "engine/aircraft/PassToCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/ComputationError.h"

namespace dunaro {
namespace {

constexpr double kS = kWanderStdDev;

// Exact probability of a normal offset between lo and hi, for reference.
double normalBand(double lo, double hi, double s) {
    return 0.5 * (std::erf(hi / s / std::sqrt(2.0)) - std::erf(lo / s / std::sqrt(2.0)));
}

struct CountingControl : NoRunControl {
    int yields = 0;
    void yield() override { ++yields; }
};

// Wheel tables with element 0 unused.
std::vector<double> table(std::initializer_list<double> values) {
    std::vector<double> t{0};
    t.insert(t.end(), values);
    return t;
}

// The tire contact radius of a tire load at a pressure: Sqr(load / pressure / pi).
double radiusOf(double load, double pressure) { return std::sqrt(load / pressure / 3.14159265359); }

TEST(CoverageFraction, CloseToTheNormalDistribution) {
    NoRunControl run;
    // The four-interval rule stays within 3.3e-5 of the exact value up to 5 standard deviations.
    const struct {
        double lo, hi;  // in standard deviations
    } bands[] = {{-1, 1}, {0, 1}, {0.5, 2}, {-0.3, 0.3}, {1, 3}, {-2, 2}, {2.5, 4.5}, {0, 4.9}};
    for (const auto& b : bands) {
        EXPECT_NEAR(CoverageFraction(b.lo * kS, b.hi * kS, kS, run), normalBand(b.lo * kS, b.hi * kS, kS), 4e-5)
            << b.lo << " " << b.hi;
    }
    EXPECT_NEAR(CoverageFraction(-kS, kS, kS, run), 0.6827, 1e-4);
    // The limits may come in either order, and a band mirrored about zero has the same share.
    EXPECT_EQ(CoverageFraction(kS, -kS, kS, run), CoverageFraction(-kS, kS, kS, run));
    EXPECT_EQ(CoverageFraction(-0.4 * kS, 1.7 * kS, kS, run), CoverageFraction(-1.7 * kS, 0.4 * kS, kS, run));
}

TEST(CoverageFraction, LimitsPastFiveDeviationsInSinglePrecisionAreInfinite) {
    NoRunControl run;
    EXPECT_NEAR(CoverageFraction(0, 5.001 * kS, kS, run), 0.5, 1e-15);
    EXPECT_NEAR(CoverageFraction(-5.001 * kS, 0, kS, run), 0.5, 1e-15);
    EXPECT_NEAR(CoverageFraction(-1e9, 1e9, kS, run), 1, 1e-15);
    // 5.0000001 is 5 in single precision: still integrated, 3.8e-6 short of a half.
    EXPECT_NEAR(CoverageFraction(0, 5.0000001 * kS, kS, run), 0.4999962, 1e-7);
    EXPECT_NEAR(CoverageFraction(-5.0000001 * kS, 0, kS, run), 0.4999962, 1e-7);
}

TEST(CoverageFraction, NoWanderCountsOnlyABandAroundZero) {
    NoRunControl run;
    EXPECT_EQ(CoverageFraction(-1, 1, 0, run), 1);
    EXPECT_EQ(CoverageFraction(0, 0, 1e-7, run), 1);
    EXPECT_EQ(CoverageFraction(0.5, 1, 0, run), 0);
    EXPECT_EQ(CoverageFraction(-1, -0.5, 0, run), 0);
}

TEST(MaxCoverageToPass, PositionsFromTheLeftmostWheelInStepsOfAThirtiethOfTheWander) {
    // Wander 30 gives steps of 1 in. A spread of 2.5 steps gives 2 steps (halves to even): 3
    // positions; 3.5 steps give 4: 5 positions. Each position asks every wheel once.
    const struct {
        double spread;
        int positions;
    } cases[] = {{0, 1}, {2.5, 3}, {3.5, 5}, {2.4, 3}, {2.6, 4}};
    for (const auto& c : cases) {
        CountingControl run;
        const auto y = table({10, 10 + c.spread});
        MaxCoverageToPass(30, 12, 2, y, run);
        EXPECT_EQ(run.yields, 2 * c.positions) << c.spread;
    }
}

TEST(MaxCoverageToPass, FirstOfEqualMaximaAndItsPosition) {
    NoRunControl run;
    // Two wheels one step apart: both positions see the same two bands; the first one wins.
    const CoverageMaximum tie = MaxCoverageToPass(30, 12, 2, table({-4, -3}), run);
    EXPECT_EQ(tie.position, -4);
    EXPECT_NEAR(tie.coveragesPerPass, normalBand(-6, 6, 30) + normalBand(-5, 7, 30), 4e-5);

    // Two wheels 4 steps apart: the middle position sees both at 2 in.
    const CoverageMaximum mid = MaxCoverageToPass(30, 12, 2, table({0, 4}), run);
    EXPECT_EQ(mid.position, 2);
    EXPECT_NEAR(mid.coveragesPerPass, 2 * normalBand(-4, 8, 30), 4e-5);

    EXPECT_EQ(MaxCoverageToPass(30, 12, 0, table({}), run).coveragesPerPass, 0);
}

TEST(MaxCoverageToPass, UnusableCoordinatesAreErrors) {
    NoRunControl run;
    const struct {
        std::vector<double> y;
        int n, error;
    } cases[] = {
        {table({0, NAN}), 2, kErrInvalidCall},
        {table({0, INFINITY}), 2, kErrInvalidCall},
        {table({0, 32767.4}), 2, -1},  // 32,767 steps of 1 in: still counted
        {table({0, 32767.6}), 2, kErrOverflow},
        {table({0, 1}), 3, kErrSubscript},
    };
    for (const auto& c : cases) {
        try {
            MaxCoverageToPass(30, 12, c.n, c.y, run);
            EXPECT_EQ(c.error, -1) << c.y[2];
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.number(), c.error) << c.y[2];
        }
    }
}

TEST(RigidPassWheels, TandemTiresInTheSameTrackCountOnce) {
    // Tire width 10 in: same track within 5 in laterally, tandem within 72 in longitudinally.
    const struct {
        const char* name;
        std::vector<double> x, y;
        std::vector<int> kept;
    } cases[] = {
        {"dual tandem", table({0, 0, 58, 58}), table({-22, 22, -22, 22}), {1, 2}},
        {"same track, 80 in apart", table({0, 80}), table({0, 0}), {1, 2}},
        {"72 in and 5 in apart", table({0, 72}), table({0, 5}), {1}},
        {"72.01 in apart", table({0, 72.01}), table({0, 5}), {1, 2}},
        {"5.01 in aside", table({0, 72}), table({0, -5.01}), {1, 2}},
        // Wheel 2 drops wheel 3 although wheel 2 itself was dropped by wheel 1.
        {"chain of three", table({0, 50, 100}), table({0, 0, 0}), {1}},
        {"later wheel ahead", table({100, 0, 50}), table({0, 0, 0}), {1, 2}},
        {"one wheel drops two", table({0, 60, -60}), table({0, 0, 0}), {1}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.x.size()) - 1;
        EXPECT_EQ(rigidPassWheels(c.x, c.y, n, 10), c.kept) << c.name;
    }
}

PassToCoverageResult passToCoverage(std::initializer_list<double> x, std::initializer_list<double> y,
                                    double radius, double coverages = 10000) {
    const auto xs = table(x), ys = table(y);
    NoRunControl run;
    return computePassToCoverage({static_cast<int>(x.size()), xs, ys, radius, coverages}, run);
}

TEST(PassToCoverage, SingleTireS50) {
    // One tire of 50,000 lb at 180 psi: radius 9.4032 in, width 14.868 in. One position, on the
    // tire: coverages per pass = P(|offset| <= 7.434 in) = 0.19297.
    const double r = radiusOf(50000, 180);
    EXPECT_NEAR(2 * r * std::sqrt(0.625), 14.868, 5e-4);
    const PassToCoverageResult p = passToCoverage({0}, {0}, r);
    ASSERT_EQ(p.status, PassToCoverageResult::Status::Computed);
    EXPECT_NEAR(p.FlexCtoPMax, normalBand(-7.434, 7.434, kS), 4e-5);
    EXPECT_NEAR(p.FlexCtoPMax, 0.193, 5e-4);
    EXPECT_EQ(p.RigidCtoPMax, p.FlexCtoPMax);
    EXPECT_EQ(p.FlexPtoC, 5.18);
    EXPECT_EQ(p.RigidPtoC, 5.18);
    EXPECT_DOUBLE_EQ(p.FlexAnnualDepartures, 2590);
    EXPECT_DOUBLE_EQ(p.RigidAnnualDepartures, 2590);
}

TEST(PassToCoverage, DualTandemCountsTheRearPairOnFlexiblePavementOnly) {
    // B747-400: tire load 51,151 lb at 200 psi, width 14.266 in. The flexible total peaks with
    // the gear's centre line near the pavement point, each tire some 22 in off it:
    // 2 x 2 x P(14.87 <= offset <= 29.13 in) = 0.5735. On rigid pavement the rear pair is
    // dropped (58 <= 72 in): 0.2867.
    const double r = radiusOf(877000 * (4 * 0.2333 * 100) / (4 * 100 * 4), 200);
    EXPECT_NEAR(2 * r * std::sqrt(0.625), 14.266, 5e-4);
    const PassToCoverageResult p = passToCoverage({0, 0, 58, 58}, {-22, 22, -22, 22}, r);
    ASSERT_EQ(p.status, PassToCoverageResult::Status::Computed);
    EXPECT_NEAR(p.FlexCtoPMax, 0.5735, 1e-4);
    EXPECT_NEAR(p.RigidCtoPMax, 0.2867, 1e-4);
    EXPECT_EQ(p.FlexPtoC, 1.74);
    EXPECT_EQ(p.RigidPtoC, 3.49);
    EXPECT_DOUBLE_EQ(p.FlexAnnualDepartures, 870);
    EXPECT_DOUBLE_EQ(p.RigidAnnualDepartures, 1745);
}

TEST(PassToCoverage, TiresInOneTrackMoreThan72InchesApartBothCountOnRigidPavement) {
    // Two S-50 tires in one track: twice the single tire's 0.19297 at every position, P/C 2.59.
    const double r = radiusOf(50000, 180);
    const PassToCoverageResult far = passToCoverage({0, 80}, {0, 0}, r);
    EXPECT_EQ(far.FlexPtoC, 2.59);
    EXPECT_EQ(far.RigidPtoC, 2.59);
    EXPECT_DOUBLE_EQ(far.RigidAnnualDepartures, 1295);

    const PassToCoverageResult near = passToCoverage({0, 60}, {0, 0}, r);
    EXPECT_EQ(near.FlexPtoC, 2.59);
    EXPECT_EQ(near.RigidPtoC, 5.18);
    // Departures follow the coverages, with the rounded ratio.
    EXPECT_DOUBLE_EQ(passToCoverage({0, 60}, {0, 0}, r, 3000).RigidAnnualDepartures, 3000 * 5.18 / 20);
}

TEST(PassToCoverage, GearsItCannotRateLeaveTheRatiosUnchanged) {
    using Status = PassToCoverageResult::Status;
    const PassToCoverageResult none = passToCoverage({}, {}, 9);
    EXPECT_EQ(none.status, Status::NoWheels);
    EXPECT_EQ(none.FlexCtoPMax, 0);
    EXPECT_EQ(none.RigidCtoPMax, 0);
    EXPECT_TRUE(none.fault.empty());

    const std::string opening = "The pass-to-coverage ratios cannot be computed: ";
    const struct {
        PassToCoverageResult result;
        std::string fault;
    } cases[] = {
        {passToCoverage({0}, {0}, 0), opening + "the tire contact radius is zero."},
        {passToCoverage({0}, {0}, -1), opening + "the tire contact radius is negative."},
        {passToCoverage({0}, {0}, NAN), opening + "the tire contact radius is not a valid number."},
        {passToCoverage({0}, {0}, 1e-320), opening + "the tire contact radius is too small."},
        {passToCoverage({0, 0}, {0, 1e6}, 9), opening + "the lateral wheel coordinates are out of range."},
        {passToCoverage({0, 0}, {0, NAN}, 9), opening + "the lateral wheel coordinates are out of range."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.status, Status::Fault) << c.fault;
        EXPECT_EQ(c.result.fault, c.fault);
        EXPECT_EQ(c.result.FlexCtoPMax, 0);
        EXPECT_EQ(c.result.RigidCtoPMax, 0);
    }
}

}  // namespace
}  // namespace dunaro
