#include "engine/library/BuiltinLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dunaro {
namespace {

// The library is built once; every test only reads it.
const AircraftLibrary& library() { return builtinLibrary(); }

const AircraftRecord& recordNamed(const std::string& name) {
    const AircraftLibrary& lib = library();
    for (int i = 1; i <= lib.LibCount; ++i)
        if (lib[i].ACName == name) return lib[i];
    ADD_FAILURE() << "no built-in aircraft named " << name;
    static const AircraftRecord none;
    return none;
}

TEST(BuiltinLibrary, GroupsAndTheirBoundaries) {
    const AircraftLibrary& lib = library();
    EXPECT_EQ(lib.LibCount, 135);
    EXPECT_EQ(lib.LibGroupCount, 7);
    EXPECT_EQ(lib.LibExternalGroup, 7);

    struct GroupCase {
        const char* name;
        int first, size;
        const char* firstName;
        const char* lastName;
    };
    const GroupCase cases[] = {
        {"Generic", 1, 15, "S-50", "2D-400"},
        {"Airbus", 16, 40, "A300-B2 SB", "A380-800F WV002 Wing"},
        {"Boeing", 56, 36, "B707-320C", "B787-9"},
        {"McDonnell Douglas", 92, 11, "DC3", "MD90-30 ER"},
        {"Other Commercial", 103, 26, "BAe 146", "VC10-1150"},
        {"Military", 129, 7, "C-5", "P-3"},
    };
    int g = 0;
    for (const auto& c : cases) {
        ++g;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lib.LibGroupName[static_cast<size_t>(g)], c.name);
        EXPECT_EQ(lib.LibGroupFirst[static_cast<size_t>(g)], c.first);
        EXPECT_EQ(lib.groupSize(g), c.size);
        EXPECT_EQ(lib[c.first].ACName, c.firstName);
        EXPECT_EQ(lib[c.first + c.size - 1].ACName, c.lastName);
    }
    // Without an external file the external group is empty and would start at record 136.
    EXPECT_EQ(lib.LibGroupName[7], "External Library");
    EXPECT_EQ(lib.LibGroupFirst[7], 136);
    EXPECT_EQ(lib.groupSize(7), 0);
}

// Gear layouts worked out by hand from the spacings (derived letters) or as published (C-5,
// A380-800 Basic1 Wing). Points are (EVPTX, EVPTY).
struct LayoutCase {
    const char* name;
    double mainGears, pctAcn, pctThk;
    std::vector<double> tx, ty, xac, evptx, evpty;
};

TEST(BuiltinLibrary, GearLayouts) {
    // B747-400: c = 44 x 0.5604 - 58 x 0.2637 = 9.363; points 1..6 run from (22, 0) to (0, c) in
    // equal steps, point 7 is halfway between c and B/2 = 29.
    // 2D-200: c = 21 x 0.5604 - 46 x 0.2637 = -0.3618, taken as 0: points 1..6 on Y = 0.
    const LayoutCase cases[] = {
        {"S-50", 1, 100, 100, {0}, {0}, {0}, {0}, {0}},
        {"S-30", 2, 95, 95, {0}, {0}, {-75, 75}, {0}, {0}},
        {"D-100", 2, 95, 95, {-11.5, 11.5}, {0, 0}, {-124, -101, 101, 124},
         {11.5, 8.625, 5.75, 0}, {0, 0, 0, 0}},
        {"2D-200", 2, 95, 95, {-10.5, 10.5, -10.5, 10.5}, {0, 0, 46, 46}, {-135.5, -114.5, 114.5, 135.5},
         {10.5, 8.4, 6.3, 4.2, 2.1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 11.5, 23}},
        {"B747-400", 4, 93.32, 95, {-22, 22, -22, 22}, {0, 0, 58, 58},
         {-239, -195, -97, -53, 53, 97, 195, 239},
         {22, 17.6, 13.2, 8.8, 4.4, 0, 0, 0}, {0, 1.8726, 3.7452, 5.6178, 7.4904, 9.363, 19.1815, 29}},
        {"B777-300 ER", 2, 92.44, 95, {-27.5, 27.5, -27.5, 27.5, -27.5, 27.5}, {-58, -58, 0, 0, 57.2, 57.2},
         {-257.25, -202.25, 202.25, 257.25}, {27.5, 22, 16.5, 11, 5.5, 0}, {0, 0, 0, 0, 0, 0}},
        {"A380-800 Basic1 Wing", 2, 38.052, 38, {-26.55, 26.55, -26.55, 26.55}, {0, 0, 66.9, 66.9}, {}, {}, {}},
        {"C-5", 2, 95, 95, {-60.5, -26.5, 26.5, 60.5, -24, 24, -60.5, -26.5, 26.5, 60.5, -24, 24},
         {0, 0, 0, 0, 65, 65, 220, 220, 220, 220, 285, 285},
         {-215.75, -181.75, -128.75, -94.75, 94.75, 128.75, 181.75, 215.75},
         {28.5, 26.5, 24.5, 24.5}, {3, 0, 4, 8}},
    };
    constexpr double kTol = 1e-4;  // single-precision storage of values with up to 4 decimals
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AircraftRecord& r = recordNamed(c.name);
        EXPECT_EQ(r.NMainGears, c.mainGears);
        EXPECT_NEAR(r.PctGWMainGears[1], c.pctAcn, kTol);
        EXPECT_NEAR(r.PctGWMainGears[2], c.pctThk, kTol);
        ASSERT_EQ(r.NTires, static_cast<int>(c.tx.size()));
        for (int k = 1; k <= r.NTires; ++k) {
            EXPECT_NEAR(r.TX[k], c.tx[k - 1], kTol) << "tire " << k;
            EXPECT_NEAR(r.TY[k], c.ty[k - 1], kTol) << "tire " << k;
        }
        ASSERT_EQ(r.NTTracks, static_cast<int>(c.xac.size()));
        for (int k = 1; k <= r.NTTracks; ++k) EXPECT_NEAR(r.XAC[k], c.xac[k - 1], kTol) << "track " << k;
        ASSERT_EQ(r.NEVPTS, static_cast<int>(c.evptx.size()));
        for (int k = 1; k <= r.NEVPTS; ++k) {
            EXPECT_NEAR(r.EVPTX[k], c.evptx[k - 1], kTol) << "point " << k;
            EXPECT_NEAR(r.EVPTY[k], c.evpty[k - 1], kTol) << "point " << k;
        }
    }
}

TEST(BuiltinLibrary, ContactAreas) {
    // Load per tire of the thickness gear over the tire pressure, worked out by hand, or the
    // published area where one is given.
    struct AreaCase {
        const char* name;
        double area;
    };
    const AreaCase cases[] = {
        {"S-50", 277.778},                  // 1.0 x 50,000 / 180 / 1
        {"S-30", 190},                      // single wheels: divisor 1
        {"D-100", 169.643},                 // dual: divisor 2
        {"2D-200", 148.438},                // dual tandem: divisor 4 (148.4375 exactly)
        {"A340-300 std", 287.883},          // "H": the main gear's four tires
        {"B747-400", 260.359},
        {"B777-300 ER", 278.337},           // six-wheel: divisor 6
        {"C-5", 287.166},                   // twelve tires given
        {"A380-800 Basic1 Wing", 269.965},  // four tires given
        {"IL76T", 119.639},                 // eight tires given
        {"A320-200 Twin std", 193.470},
        {"A320 Twin opt", 96.953},          // a dual divided by 4, as that entry always has been
        {"A300-B2 SB", 207.47},             // published areas override the rule
        {"B747-SP", 210},
        {"DC10-30/40", 331},
        {"C-130", 440},
    };
    // Half a unit of the third decimal of the stated values, plus the single-precision inputs
    // (0.475 stored as 0.47499999 puts 2D-200 at 148.43749).
    constexpr double kTol = 6e-4;
    for (const auto& c : cases) EXPECT_NEAR(recordNamed(c.name).ContactArea, c.area, kTol) << c.name;
}

TEST(BuiltinLibrary, CentreGearsBecomeBellyRecordsAfterTheList) {
    const AircraftLibrary& lib = library();
    // Belly share = 0.95 - 2 x main-gear share; pressure 2 x p x belly share / main-gear share,
    // except "KC-10" at 153 psi (the fixed pressures of "DC-10-30" and "MD-11" match no built-in
    // name, so DC10-30/40 and MD11ER scale theirs).
    struct BellyCase {
        int slot;
        const char* parent;
        double fraction, pressure, tt;
    };
    const BellyCase cases[] = {
        {136, "A340-200 std", 0.168, 162.4143, 38},
        {137, "A340-200 opt", 0.166, 174.4694, 38},
        {138, "A340-300 std", 0.1542, 159.6642, 38},
        {139, "A340-300 opt", 0.162, 169.4010, 38},
        {140, "DC10-30/40", 0.1994, 188.0831, 37.5},
        {141, "MD11ER", 0.1746, 185.5435, 37.5},
        {142, "KC-10", 0.1948, 153, 37.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        const AircraftRecord& parent = recordNamed(c.parent);
        EXPECT_EQ(parent.GearIDLetter, "H");
        EXPECT_EQ(parent.TG, 0);  // the centre gear now lives in its own record
        const AircraftRecord& b = lib[c.slot];
        EXPECT_EQ(b.ACName, std::string(c.parent) + " Belly");
        EXPECT_EQ(b.GrossWeight, parent.GrossWeight);
        EXPECT_NEAR(b.EvalGearFraction[1], c.fraction, 1e-6);
        EXPECT_NEAR(b.TirePressure, c.pressure, 1e-3);
        EXPECT_EQ(b.GearIDLetter, "HB");
        EXPECT_EQ(b.GearIDNumber, 2);
        EXPECT_EQ(b.TT, c.tt);
        EXPECT_EQ(b.Coverages, 10000);
    }
    EXPECT_EQ(lib[143].ACName, "");  // one belly record per "H" aircraft, no more

    // The whole centre dual of KC-10: tires TG = 37.5 apart.
    const AircraftRecord& b = lib[142];
    EXPECT_EQ(b.TS, 0);
    EXPECT_EQ(b.TG, 0);
    EXPECT_EQ(b.B, 0);
    ASSERT_EQ(b.NTires, 2);
    EXPECT_EQ(b.TX[1], -18.75f);
    EXPECT_EQ(b.TX[2], 18.75f);
    EXPECT_EQ(b.TY[1], 0);
    EXPECT_EQ(b.TY[2], 0);
    ASSERT_EQ(b.NTTracks, 2);
    EXPECT_EQ(b.XAC[1], -18.75f);
    EXPECT_EQ(b.XAC[2], 18.75f);
    ASSERT_EQ(b.NEVPTS, 4);
    const float px[] = {18.75f, 14.0625f, 9.375f, 0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(b.EVPTX[k], px[k - 1]) << "point " << k;
        EXPECT_EQ(b.EVPTY[k], 0) << "point " << k;
    }
}

TEST(BuiltinLibrary, EveryRecordStartsWithDefaultAlphaCoveragesAndGrid) {
    const AircraftLibrary& lib = library();
    for (int i = 1; i <= lib.LibCount; ++i) {
        const AircraftRecord& r = lib[i];
        SCOPED_TRACE(r.ACName);
        EXPECT_EQ(r.Alpha, 0);
        EXPECT_EQ(r.Coverages, 10000);
        EXPECT_EQ(r.GridNX, 0);
        EXPECT_EQ(r.GridNY, 0);
        EXPECT_GT(r.NTires, 0);
        EXPECT_GT(r.ContactArea, 0);
    }
}

}  // namespace
}  // namespace dunaro
