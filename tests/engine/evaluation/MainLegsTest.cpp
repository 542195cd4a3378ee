// The main legs of library records from their tire tracks: the twin's two legs, the four legs of
// a B747, single-tire legs, a single leg on the centre line, and records whose tracks give none.
#include <gtest/gtest.h>

#include "engine/evaluation/MainLegs.h"
#include "engine/library/BuiltinLibrary.h"

namespace dunaro {
namespace {

const AircraftRecord& record(const char* name) { return builtinLibrary()[findRecordByName(builtinLibrary(), name)]; }

TEST(MainLegs, EachLegIsTheRecordsLegShiftedToItsTracks) {
    const struct {
        const char* name;
        std::vector<double> offsets_in;  // from the tracks by hand: the middle of each leg's outer and inner track
    } cases[] = {
        {"B737-800", {-112.5, 112.5}},           // tracks 95.5 and 129.5, TX +-17
        {"B747-400", {-217, -75, 75, 217}},      // body legs 53 and 97, wing legs 195 and 239, TX +-22
        {"B777-300 ER", {-229.75, 229.75}},      // 202.25 and 257.25, TX +-27.5
        {"DC3", {-111, 111}},                    // one tire a leg
        {"S-50", {0}},                           // one leg on the centre line
    };
    for (const auto& c : cases) {
        const std::optional<std::vector<MainLeg>> legs = mainLegsOf(record(c.name));
        ASSERT_TRUE(legs) << c.name;
        ASSERT_EQ(legs->size(), c.offsets_in.size()) << c.name;
        for (size_t i = 0; i < legs->size(); ++i) {
            EXPECT_NEAR((*legs)[i].offset_mm, 25.4 * c.offsets_in[i], 1e-3) << c.name << " leg " << i;
            EXPECT_EQ((*legs)[i].mirrored, c.offsets_in[i] < 0) << c.name << " leg " << i;
        }
    }
}

TEST(MainLegs, NoneWhereTheTracksDoNotGiveThem) {
    // No tracks at all; and tracks that are not those of two legs of the record's twelve tires.
    for (const char* name : {"A380-800 Basic1 Body", "C-5"}) EXPECT_FALSE(mainLegsOf(record(name))) << name;
    AircraftRecord shifted = record("B737-800");
    shifted.XAC[1] += 1;  // an outer track an inch off its leg
    EXPECT_FALSE(mainLegsOf(shifted));
}

}  // namespace
}  // namespace dunaro
