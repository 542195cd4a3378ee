#include "engine/aircraft/GearGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComputationError.h"

namespace dunaro {
namespace {

constexpr double kPi = 3.14159265359;

struct Wheel {
    double x, y;  // longitudinal, lateral
};

// A wheel table with element 0 unused, as the program keeps it.
struct Gear {
    std::vector<double> xs{0}, ys{0};
    explicit Gear(std::initializer_list<Wheel> wheels) {
        for (const auto& w : wheels) {
            xs.push_back(w.x);
            ys.push_back(w.y);
        }
    }
    int n() const { return static_cast<int>(xs.size()) - 1; }
};

// Thickness mode with a given contact radius: area = pi x r^2.
GearLoading areaForRadius(double r) {
    GearLoading g;
    g.ACNMode = false;
    g.ContactArea = kPi * r * r;
    return g;
}

GearGeometry geometryOf(const Gear& gear, const GearLoading& loading, double recordNX = 0, double recordNY = 0) {
    return ComputeGearGeometry({gear.xs, gear.ys, gear.n(), loading, recordNX, recordNY});
}

// The dual-tandem main gear of a B747-400 in ACN mode.
const Gear kDualTandem{{0, -22}, {0, 22}, {58, -22}, {58, 22}};

GearLoading dualTandemLoading() {
    GearLoading g;
    g.GrossWeight = 877000;
    g.PctGWMainGears = 4 * 0.2333 * 100;
    g.NMainGears = 4;
    g.NWheels = 4;
    g.TirePressure = 200;
    return g;
}

TEST(GearGeometry, ContactRadiusFromLoadInAcnModeAndFromAreaInThicknessMode) {
    // S-50: one tire, 50,000 lb at 180 psi: area 277.78 in^2, radius 9.4032 in.
    GearLoading s50;
    s50.GrossWeight = 50000;
    s50.PctGWMainGears = 100;
    s50.NMainGears = 1;
    s50.NWheels = 1;
    s50.TirePressure = 180;
    s50.ContactArea = 1;  // not used in ACN mode
    const Gear single{{0, 0}};
    EXPECT_NEAR(geometryOf(single, s50).ContactRadius, 9.40316, 1e-5);

    // B747-400: tire load 877,000 x 93.32 / (4 x 100 x 4) = 51,151.0 lb, area 255.755 in^2.
    EXPECT_NEAR(geometryOf(kDualTandem, dualTandemLoading()).ContactRadius, 9.02271, 1e-5);

    // Thickness mode takes the contact area as it is; the pressure is not used.
    GearLoading thick = s50;
    thick.ACNMode = false;
    thick.ContactArea = 100 * kPi;
    thick.TirePressure = 0;
    EXPECT_NEAR(geometryOf(single, thick).ContactRadius, 10, 1e-12);
}

TEST(GearGeometry, DualTandemGetsTheDefaultGridOverOneQuadrant) {
    const GearGeometry g = geometryOf(kDualTandem, dualTandemLoading());
    ASSERT_TRUE(g.ok()) << g.fault;
    EXPECT_DOUBLE_EQ(g.xc, 29);
    EXPECT_DOUBLE_EQ(g.yc, 0);
    EXPECT_TRUE(g.defaultGridComputed);
    EXPECT_EQ(g.GearSymmetry, 1);
    EXPECT_DOUBLE_EQ(g.GridXOrigin, 0);
    EXPECT_DOUBLE_EQ(g.GridXMax, 29);
    EXPECT_DOUBLE_EQ(g.GridYOrigin, -22);
    EXPECT_DOUBLE_EQ(g.GridYMax, 0);
    // Spacing 9.0227 / 3 = 3.0076 in: 29 / 3.0076 = 9.64 gives 10; 22 / 3.0076 = 7.31 gives 7,
    // raised to 9.
    EXPECT_EQ(g.GridNX, 10);
    EXPECT_EQ(g.GridNY, 9);
}

struct SymmetryCase {
    const char* name;
    Gear gear;
    int symmetry;
    double xOrigin, xMax, nx, yOrigin, yMax, ny;
};

TEST(GearGeometry, SymmetryCaseDecidesTheGridExtents) {
    // Radius 3 in, so the spacing is 1 in and the point counts equal the extents in inches
    // (held within 9..35).
    const SymmetryCase cases[] = {
        // A nose-wheel-like triangle: its lateral mirror pair and a wheel on the X axis.
        {"symmetric about X only", Gear{{0, -20}, {0, 20}, {40, 0}}, 2, 0, 40, 35, -20, 0, 20},
        {"symmetric about Y only", Gear{{-20, 0}, {20, 0}, {0, 40}}, 3, -20, 0, 20, 0, 40, 35},
        {"asymmetric", Gear{{0, 0}, {10, 0}, {0, 30}}, 4, 0, 10, 10, 0, 30, 30},
        // Two wheels on a diagonal are symmetric about their centre point, not about an axis.
        {"diagonal pair", Gear{{0, 0}, {12, 15}}, 4, 0, 12, 12, 0, 15, 15},
        // Offsets from yc = 0.3 are -10.3, -0.3 and 10.6; truncated toward zero they are
        // -10, 0 and 10, a symmetric row (rounding down or to nearest would not be).
        {"lateral offsets truncated toward zero", Gear{{0, -10}, {0, 0}, {0, 10.9}}, 1, 0, 0, 9, -10, 0.3, 10},
        {"longitudinal offsets truncated toward zero", Gear{{-10, 0}, {0, 0}, {10.9, 0}}, 1, -10, 0.3, 10, 0, 0, 9},
        // Two coincident duals: every wheel matches two images, so e = f = 8 for 4 wheels.
        {"coincident wheels", Gear{{0, -10}, {0, -10}, {0, 10}, {0, 10}}, 4, 0, 0, 9, -10, 10, 20},
        {"single wheel", Gear{{5, 7}}, 1, 5, 5, 9, 7, 7, 9},
    };
    for (const auto& c : cases) {
        const GearGeometry g = geometryOf(c.gear, areaForRadius(3));
        ASSERT_TRUE(g.ok()) << c.name << ": " << g.fault;
        EXPECT_EQ(g.GearSymmetry, c.symmetry) << c.name;
        EXPECT_NEAR(g.GridXOrigin, c.xOrigin, 1e-12) << c.name;
        EXPECT_NEAR(g.GridXMax, c.xMax, 1e-12) << c.name;
        EXPECT_EQ(g.GridNX, c.nx) << c.name;
        EXPECT_NEAR(g.GridYOrigin, c.yOrigin, 1e-12) << c.name;
        EXPECT_NEAR(g.GridYMax, c.yMax, 1e-12) << c.name;
        EXPECT_EQ(g.GridNY, c.ny) << c.name;
    }
}

TEST(GearGeometry, PointCountsRoundHalvesToEven) {
    // Radius 1.5 in, spacing 0.5 in: 5.25 / 0.5 = 10.5 gives 10 and 5.75 / 0.5 = 11.5 gives 12.
    const GearGeometry g = geometryOf(Gear{{0, 0}, {5.25, 5.75}}, areaForRadius(1.5));
    ASSERT_EQ(g.ContactRadius, 1.5);
    EXPECT_EQ(g.GearSymmetry, 4);
    EXPECT_EQ(g.GridNX, 10);
    EXPECT_EQ(g.GridNY, 12);
}

TEST(GearGeometry, RecordGridStandsUnlessACountIsZero) {
    struct {
        double nx, ny;
        bool computed;
    } cases[] = {{0, 0, true}, {12, 0, true}, {0, 12, true}, {12, 12, false}, {1, 1, false}};
    for (const auto& c : cases) {
        const GearGeometry g = geometryOf(kDualTandem, dualTandemLoading(), c.nx, c.ny);
        ASSERT_TRUE(g.ok());
        EXPECT_EQ(g.defaultGridComputed, c.computed) << c.nx << " " << c.ny;
        EXPECT_DOUBLE_EQ(g.xc, 29);  // radius, centroid and symmetry come in either case
        EXPECT_EQ(g.GearSymmetry, 1);
        EXPECT_GT(g.ContactRadius, 9);
    }
}

TEST(GearGeometry, UnusableLoadingOrLayoutIsReportedNotDividedBy) {
    const std::string load = "The tire load cannot be computed: ";
    struct Case {
        void (*change)(GearLoading&);
        std::string fault;
    };
    const Case cases[] = {
        {[](GearLoading& g) { g.TirePressure = 0; }, "The tire contact area cannot be computed: the tire pressure is zero."},
        {[](GearLoading& g) { g.TirePressure = -200; }, "The tire contact area cannot be computed: the tire pressure is negative."},
        {[](GearLoading& g) { g.TirePressure = NAN; }, "The tire contact area cannot be computed: the tire pressure is not a valid number."},
        {[](GearLoading& g) { g.NMainGears = 0; }, load + "the number of main gears is zero."},
        {[](GearLoading& g) { g.NWheels = 0; }, load + "the gear has no wheels."},
        {[](GearLoading& g) { g.NWheels = -1; }, load + "the gear has no wheels."},
        {[](GearLoading& g) { g.GrossWeight = 0; }, load + "the gross weight is zero."},
        {[](GearLoading& g) { g.PctGWMainGears = -5; }, load + "the percent of gross weight on the main gears is negative."},
        {[](GearLoading& g) { g.GrossWeight = 1e300, g.PctGWMainGears = 1e300; }, "The tire contact area cannot be computed: the tire load is out of range."},
        {[](GearLoading& g) { g.ACNMode = false, g.ContactArea = 0; }, "The tire contact radius cannot be computed: the tire contact area is zero."},
        {[](GearLoading& g) { g.ACNMode = false, g.ContactArea = -1; }, "The tire contact radius cannot be computed: the tire contact area is negative."},
    };
    for (const auto& c : cases) {
        GearLoading loading = dualTandemLoading();
        c.change(loading);
        const GearGeometry g = geometryOf(kDualTandem, loading);
        EXPECT_FALSE(g.ok());
        EXPECT_EQ(g.fault, c.fault);
        EXPECT_FALSE(g.defaultGridComputed);
    }

    EXPECT_EQ(geometryOf(Gear{}, dualTandemLoading()).fault, "The gear centroid cannot be computed: the gear has no wheels.");
    EXPECT_EQ(geometryOf(Gear{{0, 0}, {INFINITY, 0}}, dualTandemLoading()).fault,
              "The gear centroid cannot be computed: a wheel coordinate is out of range.");
    EXPECT_EQ(geometryOf(Gear{{0, NAN}}, dualTandemLoading()).fault,
              "The gear centroid cannot be computed: a wheel coordinate is out of range.");
}

TEST(GearGeometry, WheelCountBeyondTheArraysIsASubscriptError) {
    const Gear two{{0, 0}, {1, 1}};
    try {
        ComputeGearGeometry({two.xs, two.ys, 3, dualTandemLoading(), 0, 0});
        FAIL() << "no error";
    } catch (const ComputationError& e) {
        EXPECT_EQ(e.number(), kErrSubscript);
    }
    EXPECT_THROW(FindNearestWheel(two.xs, two.ys, 3, 0, 0), ComputationError);
}

TEST(GearCentroid, MeanOfTheWheelsAndNoneWithoutWheels) {
    const GearCentroid c = gearCentroid(kDualTandem.xs, kDualTandem.ys, 3);  // first three only
    EXPECT_DOUBLE_EQ(c.xc, 58.0 / 3);
    EXPECT_DOUBLE_EQ(c.yc, -22.0 / 3);
    try {
        gearCentroid(kDualTandem.xs, kDualTandem.ys, 0);
        FAIL() << "no error";
    } catch (const ComputationError& e) {
        EXPECT_EQ(e.number(), kErrDivisionByZero);
    }
}

TEST(FindNearestWheel, NearestWheelAnywhereWithTiesToTheLowerIndex) {
    struct {
        double x, y;
        int index;
        double distance;
    } cases[] = {
        {0, 0, 1, 22},          // midway between wheels 1 and 2 (and 29 from 3 and 4)
        {29, 0, 1, 36.4005},    // the centroid: all four at Sqr(29^2 + 22^2)
        {58, 0, 3, 22},         // midway between 3 and 4
        {0, 0.001, 2, 21.999},
        {1000, -1000, 3, 1357.8836},  // far outside the gear: still the nearest wheel
        {58, 22, 4, 0},
    };
    for (const auto& c : cases) {
        const NearestWheel hit = FindNearestWheel(kDualTandem.xs, kDualTandem.ys, kDualTandem.n(), c.x, c.y);
        EXPECT_EQ(hit.index, c.index) << c.x << " " << c.y;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4) << c.x << " " << c.y;
    }
    const NearestWheel none = FindNearestWheel(kDualTandem.xs, kDualTandem.ys, 0, 0, 0);
    EXPECT_EQ(none.index, 0);
    EXPECT_EQ(none.distance, 1e20);
}

}  // namespace
}  // namespace dunaro
