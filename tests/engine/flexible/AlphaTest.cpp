#include "engine/flexible/Alpha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/ComputationError.h"
#include "support/ErrorNumber.h"

namespace dunaro {
namespace {

// Counts the event yields of the revised-alpha iteration.
struct CountingControl : NoRunControl {
    int yields = 0;
    void yield() override { ++yields; }
};

TEST(RevisedAlpha06, MeetsPointThreeEightAtTenCoveragesForEveryWheelCount) {
    // The iteration stops at |f(b)| < 1E-6; at 10 coverages alpha = b + 0.1 - (b - 0.28) e^-f,
    // which is 0.38 within (b - 0.28) * 1E-6 < 1E-6.
    NoRunControl control;
    for (int n = 1; n <= 30; ++n) EXPECT_NEAR(RevisedAlpha06(n, 10, control), 0.38, 1e-6) << n << " wheels";
}

TEST(RevisedAlpha06, BelowTenCoveragesOneLineForAllGears) {
    NoRunControl control;
    for (int n : {1, 6, 24}) {
        EXPECT_DOUBLE_EQ(RevisedAlpha06(n, 1, control), 0.15) << n;
        EXPECT_NEAR(RevisedAlpha06(n, 5, control), 0.23 * std::log10(5.0) + 0.15, 1e-12) << n;
    }
}

TEST(RevisedAlpha06, TableValuesAtTenThousandCoverages) {
    // Every curve parameter makes the curve pass through the table value at 10,000 coverages; the
    // only difference is Log10(10000) = 4 + 2E-15.
    struct Case {
        int wheels;
        double alpha;
    };
    const Case cases[] = {
        {1, 0.995}, {2, 0.9}, {4, 0.8}, {6, 0.72}, {8, 0.69}, {12, 0.66}, {18, 0.64}, {24, 0.63},
        {30, 0.63},   // 24 wheels or more: 0.63
        {10, 0.675},  // between 8 (0.69) and 12 (0.66) wheels
        {3, 0.85},
        {0, 0.995},   // a gear with no wheel
    };
    CountingControl control;
    for (const Case& c : cases) EXPECT_NEAR(RevisedAlpha06(c.wheels, 10000, control), c.alpha, 1e-9) << c.wheels;
    EXPECT_GT(control.yields, 0);  // the iteration lets events run
}

TEST(ChartAlphaPoints, PiecesOfTheCurves) {
    double coverages = 0.5;
    ChartAlphaCurves below = ChartAlphaPoints(coverages);
    EXPECT_EQ(coverages, 1);  // raised to 1 in the caller's variable
    // At 1 coverage every curve lies 0.2 below its 10-coverage value A.
    const double A[] = {0, 0.405, 0.4, 0.395, 0.39, 0.37, 0.36, 0.359};
    const double B[] = {0, 0.205, 0.19, 0.18, 0.175, 0.175, 0.175, 0.171};
    const double C[] = {0, -0.0025, -0.0125, -0.0225, -0.026, -0.035, -0.035, -0.0355};
    const double E[] = {0, 0.99, 0.89, 0.825, 0.788, 0.725, 0.705, 0.68};
    const double S[] = {0, 0.17, 0.125, 0.0875, 0.08, 0.05, 0.0375, 0.02};
    const double W[] = {0, 1, 2, 4, 6, 12, 16, 24};
    EXPECT_EQ(below.count, 7);
    EXPECT_EQ(below.maxWheels, 24);
    double c10 = 10, c1e3 = 1000, c1e4 = 10000, c1e6 = 1e6;
    const ChartAlphaCurves at10 = ChartAlphaPoints(c10), at1e3 = ChartAlphaPoints(c1e3);
    const ChartAlphaCurves at1e4 = ChartAlphaPoints(c1e4), at1e6 = ChartAlphaPoints(c1e6);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(below.W[i], W[i]);
        EXPECT_NEAR(below.alpha[i], A[i] - 0.2, 1e-12) << i;
        EXPECT_NEAR(at10.alpha[i], A[i], 1e-12) << i;
        EXPECT_NEAR(at1e3.alpha[i], A[i] + 2 * (B[i] + C[i]), 1e-12) << i;  // the cubic at m = 3
        // The cubic and the line meet E at 10,000 coverages (the cubic to the rounding of D).
        EXPECT_NEAR(at1e4.alpha[i], E[i], 2e-5) << i;
        EXPECT_NEAR(at1e6.alpha[i], E[i] + 2 * S[i], 1e-12) << i;  // linear beyond 10,000 coverages
    }
}

TEST(ChartAlpha, SplineAcrossTheCurves) {
    // Expected values from an independent clamped cubic spline (moment equations solved directly)
    // through the seven curves, end slopes the secants of the end intervals.
    struct Case {
        int wheels;
        double coverages;
        double alpha;
    };
    const Case cases[] = {
        {1, 10000, 0.99},          {10, 10000, 0.737989305}, {8, 10000, 0.757301717},
        {18, 10000, 0.697626501},  {32, 10000, 0.63902135},  // beyond 24 wheels: last interval extended
        {10, 10, 0.376750755},     {10, 1e6, 0.858783456},
        {1, 0.5, 0.205},  // coverages below 1 count as 1: A - 0.2
    };
    for (const Case& c : cases) EXPECT_NEAR(ChartAlpha(c.wheels, c.coverages), c.alpha, 1e-8) << c.wheels;
}

TEST(SelectFlexAlpha, SourcesAndTheirPrecedence) {
    struct Case {
        const char* what;
        int wheels;
        double coverages;
        bool new06, acnMode;
        double inputAlpha;
        double alpha;
    };
    const Case cases[] = {
        {"1 wheel, standard table, not the chart's 0.99", 1, 10000, false, true, 0, 0.995},
        {"6 wheels in ACN mode", 6, 10000, false, true, 0, 0.72},
        {"6 wheels in thickness mode", 6, 10000, false, false, 0, 0.788},
        {"4 wheels, standard table", 4, 10000, false, true, 0, 0.825},
        {"24 wheels, standard table", 24, 10000, false, true, 0, 0.689},
        {"10 wheels: not in the table, chart spline", 10, 10000, false, true, 0, 0.737989305},
        {"other coverages: chart", 1, 1e6, false, true, 0, 1.33},
        {"'06 box ticked", 10, 10000, true, true, 0, 0.675},
        {"input alpha over the '06 alpha", 6, 10000, true, true, 0.85, 0.85},
        {"input alpha over the table", 2, 10000, false, false, 0.85, 0.85},
    };
    NoRunControl control;
    for (const Case& c : cases)
        EXPECT_NEAR(SelectFlexAlpha(c.wheels, c.coverages, c.new06, c.acnMode, c.inputAlpha, control), c.alpha, 1e-8)
            << c.what;
}

TEST(AlphaFaults, RaiseComputationErrors) {
    NoRunControl control;
    EXPECT_EQ(testing::errorNumberOf([] { Log10(0); }), kErrInvalidCall);
    EXPECT_EQ(testing::errorNumberOf([] { Log10(-1); }), kErrInvalidCall);
    EXPECT_EQ(testing::errorNumberOf([&] { RevisedAlpha06(4, 0, control); }), kErrInvalidCall);
    const std::vector<double> x{0, 1, 1, 2}, y{0, 1, 2, 3};  // two equal abscissas
    EXPECT_EQ(testing::errorNumberOf([&] { SplineFit(x, y, 3, 0, 0); }), kErrDivisionByZero);
    EXPECT_EQ(testing::errorNumberOf([&] { SplineFit(x, y, 4, 0, 0); }), kErrSubscript);  // n beyond the data
}

}  // namespace
}  // namespace dunaro
