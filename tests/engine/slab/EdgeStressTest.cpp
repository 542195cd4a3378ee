#include "engine/slab/EdgeStress.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "engine/slab/InfluenceTable.h"
#include "engine/core/ComputationError.h"

namespace dunaro {
namespace {

PccLoadCase singleWheel(double h, double load, double pressure, double phie = 0) {
    PccLoadCase c;
    c.H = h;
    c.K = 200;
    c.AngleCount = 1;
    c.PHIE = phie;
    c.G = load;
    c.P = pressure;
    return c;
}

std::vector<LayoutWheel> wheels(const WheelList& l) {
    std::vector<LayoutWheel> v;
    for (int k = 1; k <= l.count; ++k) v.push_back(l.wheel[static_cast<size_t>(k)]);
    return v;
}

struct WheelListCase {
    const char* layout;
    double xna, xnb, xnc, xnd, xla, xlb, xlc, xld;
    std::vector<LayoutWheel> expected;
};

TEST(BuildWheelList, StandardLayouts) {
    const WheelListCase cases[] = {
        {"single", 1, 1, 1, 1, 0, 0, 0, 0, {{0, 0}}},
        // w_1 = 0 is on the centre line: each wheel once.
        {"dual s = 0.8", 2, 1, 1, 1, 0.8, 0, 0, 0, {{0.4, 0}, {-0.4, 0}}},
        {"single tandem 1.2", 1, 1, 2, 1, 0, 0, 1.2, 0, {{0, 0.6}, {0, -0.6}}},
        {"dual tandem 0.8 x 1.2", 2, 1, 2, 1, 0.8, 0, 1.2, 0, {{0.4, 0.6}, {0.4, -0.6}, {-0.4, 0.6}, {-0.4, -0.6}}},
        // nw = 2 with w_2 = 0: the middle axle is listed once.
        {"dual tridem 1.0 x 1.3", 2, 1, 3, 1, 1.0, 0, 1.3, 0,
         {{0.5, 1.3}, {0.5, 0}, {0.5, -1.3}, {-0.5, 1.3}, {-0.5, 0}, {-0.5, -1.3}}},
        // Four in a row, inner pair 0.4 apart, outer 2.0: groups of two 0.8 apart.
        {"row of four", 2, 2, 1, 1, 0.4, 0.8, 0, 0, {{1.0, 0}, {0.2, 0}, {-1.0, 0}, {-0.2, 0}}},
        {"two rows of four", 2, 2, 2, 1, 0.4, 0.8, 1.0, 0,
         {{1.0, 0.5}, {0.2, 0.5}, {1.0, -0.5}, {0.2, -0.5}, {-1.0, 0.5}, {-0.2, 0.5}, {-1.0, -0.5}, {-0.2, -0.5}}},
    };
    for (const auto& t : cases) {
        PccLoadCase c;
        c.XNA = t.xna, c.XNB = t.xnb, c.XNC = t.xnc, c.XND = t.xnd;
        const std::vector<LayoutWheel> got = wheels(BuildWheelList(c, t.xla, t.xlb, t.xlc, t.xld));
        ASSERT_EQ(got.size(), t.expected.size()) << t.layout;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].z, t.expected[k].z, 1e-12) << t.layout << " wheel " << k + 1;
            EXPECT_NEAR(got[k].w, t.expected[k].w, 1e-12) << t.layout << " wheel " << k + 1;
        }
    }
}

TEST(BuildWheelList, CentreLineWheelIsExactlyZero) {
    PccLoadCase c;
    c.XNA = 2, c.XNC = 3;
    // 0.1 * 3 - 0.3 is not exactly 0 in binary; within 1e-7 it becomes 0.
    const WheelList l = BuildWheelList(c, 1.0, 0, 0.1 * 3, 0);
    EXPECT_EQ(l.nw, 2);
    EXPECT_EQ(l.mw, 1);
    EXPECT_EQ(l.wheel[2].w, 0.0);
}

TEST(BuildWheelList, AtMostOneHundredWheels) {
    PccLoadCase c;
    c.XNA = 10, c.XNC = 10;  // 10 x 10 wheels
    EXPECT_EQ(BuildWheelList(c, 0.5, 0, 0.5, 0).count, 100);
    c.XNA = 11, c.XNC = 11;  // 121 wheels
    try {
        BuildWheelList(c, 0.5, 0, 0.5, 0);
        FAIL() << "121 wheels accepted";
    } catch (const ComputationError& e) {
        EXPECT_EQ(e.number(), kErrSubscript);
    }
}

TEST(InfluenceLookup, InterpolatesAndReportsLeavingTheTable) {
    struct Case {
        double z, w, value;
        LookupStatus status;
    };
    const Case cases[] = {
        {1.0, 1.0, 1159.02, LookupStatus::Inside},                      // a grid point
        {0.05, 0.05, 59.61 / 4, LookupStatus::Inside},                 // centre of the first cell
        {0.7, 0.9, (1021.74 + 1125.54 + 901.53 + 984.96) / 4, LookupStatus::Inside},
        {6.0, 6.0, 104.93, LookupStatus::Inside},                      // rows 4 and 8, columns 4 and 8 equal
        {1.0, -0.05, -166.85 / 2, LookupStatus::WBelow},               // the first interval continued
        {1.0, 8.0, 1658.52, LookupStatus::WAbove},
        {8.0, 1.0, 133.97, LookupStatus::ZAbove},
        {9.0, -0.05, -19.7 / 2, LookupStatus::ZAbove},                 // a Z status replaces a W status
    };
    for (const auto& t : cases) {
        const InfluenceValue v = InfluenceLookup(t.z, t.w);
        EXPECT_NEAR(v.value, t.value, 1e-9) << "z " << t.z << " w " << t.w;
        EXPECT_EQ(v.status, t.status) << "z " << t.z << " w " << t.w;
    }
}

TEST(InfluenceLookup, EveryCellAtAndNextToItsGridValues) {
    // Against a bilinear interpolation whose intervals come from a binary search of the grids:
    // at every grid value, a hair either side of it, between grid values and beyond both ends.
    const InfluenceTable& t = influenceTable();
    const auto interval = [](const OneBased<double, kInfluenceGridSize>& g, double x) {
        const auto above = std::upper_bound(g.begin() + 1, g.begin() + 1 + kInfluenceGridSize, x) - g.begin();
        return static_cast<size_t>(std::clamp<std::ptrdiff_t>(above - 1, 1, kInfluenceGridSize - 1));
    };
    std::vector<double> at = {-1.0, -1e-9, 9.0, 1e6};
    for (size_t i = 1; i <= kInfluenceGridSize; ++i) {
        const double g = t.Z[i];
        at.insert(at.end(), {g, std::nextafter(g, -HUGE_VAL), std::nextafter(g, HUGE_VAL), g + 0.05, g + 0.1 / 3});
    }
    for (double z : at) {
        for (double w : at) {
            const size_t c = interval(t.Z, z), r = interval(t.W, w);
            const double fz = (z - t.Z[c]) / (t.Z[c + 1] - t.Z[c]), fw = (w - t.W[r]) / (t.W[r + 1] - t.W[r]);
            const double lower = t.V[r][c] + fz * (t.V[r][c + 1] - t.V[r][c]);
            const double upper = t.V[r + 1][c] + fz * (t.V[r + 1][c + 1] - t.V[r + 1][c]);
            EXPECT_EQ(InfluenceLookup(z, w).value, lower + fw * (upper - lower)) << "z " << z << " w " << w;
        }
    }
}

TEST(IntegratePrint, NothingBeyondEightRadiiOrOffTheSlab) {
    EXPECT_EQ(IntegratePrint(9.0, 1.0, 0.3, 0.2, 0), 0.0);   // beyond 8 radii along the edge
    EXPECT_EQ(IntegratePrint(1.0, 9.0, 0.3, 0.2, 0), 0.0);   // beyond 8 radii into the slab
    EXPECT_EQ(IntegratePrint(1.0, -1.0, 0.3, 0.2, 0), 0.0);  // off the slab
    EXPECT_GT(IntegratePrint(1.0, 1.0, 0.3, 0.2, 0), 0.0);
}

TEST(EdgeStress, SingleWheelFarAlongTheEdgeGivesNoStress) {
    PccLoadCase c = singleWheel(12, 40000, 200);
    c.EdgeOffset = 9 * radiusOfRelativeStiffness(12, 200);
    EXPECT_EQ(EdgeStress(c), 0.0);
}

// Area of the 152-point outline of a unit print, from the outline's definition by the shoelace
// formula (the points lie on the ellipse; the polygon is slightly smaller than it).
double outlinePolygonArea(double a, double b) {
    const double m = 38, c = 1.667, pi = 3.14159265359;
    std::vector<double> zs, ws;
    for (int p = 1; p <= 152; ++p) {
        double t = 0, sz = 1, sw = 1;
        if (p <= 38) t = p / m;
        else if (p <= 76) t = (2 * m - p) / m, sz = -1;
        else if (p <= 114) t = (p - 2 * m) / m, sz = -1, sw = -1;
        else t = (4 * m - p) / m, sw = -1;
        const double nt = (1 + (c - 1) * t * t * t) * std::sin(pi * t / 2) / c;
        zs.push_back(sz * std::sqrt(1 - nt * nt) * b);
        ws.push_back(sw * nt * a);
    }
    double twice = 0;
    for (size_t i = 0; i < zs.size(); ++i) {
        const size_t j = (i + 1) % zs.size();
        twice += zs[i] * ws[j] - zs[j] * ws[i];
    }
    return twice / 2;
}

TEST(EdgeStress, SmallPrintAtTheEdgeMatchesTheFirstTableCell) {
    // A print smaller than 0.1 radius in both directions lies in the first table cell, where the
    // interpolated V = 59.61 z w / 0.01 has the constant influence density 5961 per radius^2
    // (also mirrored across the evaluation point). The line integral then gives
    // 5961 x print area in radii^2, and the stress 6 l^2 P Sigma / 10000 / h^2.
    const double h = 12, load = 400, pressure = 100;  // 4 in^2 print, l = 41.4 in
    const double l = radiusOfRelativeStiffness(h, 200);
    const double area = load / pressure;
    const double a = std::sqrt(1.667 * area / 3.14159265359) / l;
    const double b = std::sqrt(area / (1.667 * 3.14159265359)) / l;
    ASSERT_LT(2 * a, 0.1);
    const double sigma = 5961 * outlinePolygonArea(a, b);
    const double expected = 6 * (l * l / 10000 * pressure * sigma) / (h * h);
    EXPECT_NEAR(EdgeStress(singleWheel(h, load, pressure, 0)), expected, 1e-9 * expected);
    EXPECT_NEAR(EdgeStress(singleWheel(h, load, pressure, 90)), expected, 1e-9 * expected);
}

TEST(EdgeStress, LoadAndPressureDoubledTogetherDoubleTheStress) {
    PccLoadCase c;
    c.H = 14, c.K = 150, c.AngleCount = 2, c.G = 180000, c.P = 190;
    c.XNA = 2, c.XNC = 2, c.XLA = 44, c.XLC = 58;
    const double s = EdgeStress(c);
    c.G *= 2, c.P *= 2;
    EXPECT_NEAR(EdgeStress(c), 2 * s, 1e-12 * s);
}

TEST(EdgeStress, SuperpositionOfWheels) {
    // The evaluation point lies on one wheel's centre line, so a dual perpendicular to the edge is
    // that wheel plus one offset by the dual spacing along the edge, and a tandem along the edge
    // likewise with the tandem spacing.
    const double h = 13, w = 30000, p = 180, s = 34, t = 50;
    PccLoadCase dual = singleWheel(h, 2 * w, p, 0);
    dual.XNA = 2, dual.XLA = s;
    PccLoadCase offset = singleWheel(h, w, p, 0);
    offset.EdgeOffset = s;
    const double single0 = EdgeStress(singleWheel(h, w, p, 0));
    EXPECT_NEAR(EdgeStress(dual), single0 + EdgeStress(offset), 1e-9 * single0);

    PccLoadCase tandem = singleWheel(h, 2 * w, p, 90);
    tandem.XNC = 2, tandem.XLC = t;
    offset = singleWheel(h, w, p, 90);
    offset.EdgeOffset = t;
    const double single90 = EdgeStress(singleWheel(h, w, p, 90));
    EXPECT_NEAR(EdgeStress(tandem), single90 + EdgeStress(offset), 1e-9 * single90);
}

TEST(EdgeStress, SymmetricAboutTheEvaluationPoint) {
    for (double phie : {0.0, 90.0}) {
        PccLoadCase plus = singleWheel(12, 40000, 200, phie);
        plus.EdgeOffset = 25;
        PccLoadCase minus = plus;
        minus.EdgeOffset = -25;
        EXPECT_NEAR(EdgeStress(plus), EdgeStress(minus), 1e-9 * EdgeStress(plus)) << phie;
    }
}

TEST(EdgeStress, BothOrientationsGiveTheLarger) {
    PccLoadCase c = singleWheel(15, 200000, 200);
    c.XNA = 2, c.XNC = 2, c.XLA = 44, c.XLC = 58;
    const double s0 = EdgeStress(c);
    c.PHIE = 90;
    const double s90 = EdgeStress(c);
    ASSERT_NE(s0, s90);
    c.AngleCount = 2;
    EXPECT_EQ(EdgeStress(c), std::max(s0, s90));
}

TEST(EdgeStress, BadInputIsAnError) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        void (*spoil)(PccLoadCase&, double);
        int number;
    };
    const Case cases[] = {
        {"H = 0", [](PccLoadCase& c, double) { c.H = 0; }, kErrDivisionByZero},
        {"H < 0", [](PccLoadCase& c, double) { c.H = -12; }, kErrInvalidCall},
        {"K = 0", [](PccLoadCase& c, double) { c.K = 0; }, kErrDivisionByZero},
        {"K < 0", [](PccLoadCase& c, double) { c.K = -200; }, kErrInvalidCall},
        {"P = 0", [](PccLoadCase& c, double) { c.P = 0; }, kErrDivisionByZero},
        {"N = 0", [](PccLoadCase& c, double) { c.XNC = 0; }, kErrDivisionByZero},
        {"count 1.5", [](PccLoadCase& c, double) { c.XNA = 1.5; }, kErrInvalidCall},
        {"G < 0", [](PccLoadCase& c, double) { c.G = -1; }, kErrInvalidCall},
        {"PHIE 45", [](PccLoadCase& c, double) { c.PHIE = 45; }, kErrInvalidCall},
        {"AngleCount 3", [](PccLoadCase& c, double) { c.AngleCount = 3; }, kErrInvalidCall},
        {"H NaN", [](PccLoadCase& c, double n) { c.H = n; }, kErrInvalidCall},
        {"G NaN", [](PccLoadCase& c, double n) { c.G = n; }, kErrInvalidCall},
        {"XLA NaN", [](PccLoadCase& c, double n) { c.XLA = n; }, kErrInvalidCall},
        {"offset NaN", [](PccLoadCase& c, double n) { c.EdgeOffset = n; }, kErrInvalidCall},
    };
    for (const auto& t : cases) {
        PccLoadCase c = singleWheel(12, 40000, 200);
        t.spoil(c, nan);
        try {
            EdgeStress(c);
            ADD_FAILURE() << t.what << " accepted";
        } catch (const ComputationError& e) {
            EXPECT_EQ(e.number(), t.number) << t.what;
            EXPECT_EQ(e.source(), "EdgeStress") << t.what;
        }
    }
}

}  // namespace
}  // namespace dunaro
