#include "engine/strength/RatingAtWeight.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/strength/StrengthTestAircraft.h"

namespace dunaro {
namespace {

using testing::builtinAircraft;

constexpr const char* kAircraft[] = {"S-50", "D-100", "B737-800", "B747-400", "B777-300 ER", "A380-800 Basic1 Body", "C-5"};

TEST(AcnAtWeight, AtTheRecordWeightTheAcnIsTheAcnComputationsOwn) {
    for (const char* name : kAircraft) {
        const AnalysisAircraft aircraft = builtinAircraft(name);
        const AnalysisSettings settings = acnSettings(aircraft.record, false);
        NoRunControl control;
        const FlexibleAnalysis flexible = analyzeFlexible(aircraft, settings, control);
        const RigidAnalysis rigid = analyzeRigid(aircraft, settings, control);
        const AnalysisAircraft again = aircraftAtWeight(aircraft, aircraft.record.GrossWeight);
        const CategoryRatings f = pavementAcns(again, settings, 'F', control);
        const CategoryRatings r = pavementAcns(again, settings, 'R', control);
        for (const char subgrade : {'A', 'B', 'C', 'D'}) {
            const size_t i = static_cast<size_t>(subgradeIndex(subgrade));
            const int category = 4 - static_cast<int>(i);  // the analyses count D, C, B, A
            EXPECT_EQ(f[i], flexible.category[category].acn) << name << " flexible " << subgrade;
            EXPECT_EQ(r[i], rigid.category[category].acn) << name << " rigid " << subgrade;
            EXPECT_EQ(ratingAtWeight(aircraft, settings, Rating::ACN, 'F', subgrade, control)(aircraft.record.GrossWeight), f[i]) << name;
        }
    }
}

TEST(AcnAtWeight, TheContactAreaFollowsTheWeight) {
    // The tire pressure stays: four times the load on a wheel needs twice the contact radius.
    for (const char* name : kAircraft) {
        const AnalysisAircraft aircraft = builtinAircraft(name);
        const AnalysisAircraft heavier = aircraftAtWeight(aircraft, 4.0 * aircraft.record.GrossWeight);
        EXPECT_NEAR(heavier.gear.ContactRadius, 2 * aircraft.gear.ContactRadius, 1e-9 * aircraft.gear.ContactRadius) << name;
        EXPECT_EQ(heavier.gear.TirePressure, aircraft.gear.TirePressure) << name;
        EXPECT_EQ(heavier.gear.PctGWMainGears, aircraft.gear.PctGWMainGears) << name;
        EXPECT_EQ(heavier.gear.GrossWeight, 4.0 * aircraft.record.GrossWeight) << name;
    }
}

TEST(AcnAtWeight, SingleWheelAtTheStandardPressureIsTwiceItsLoadInTonnes) {
    // By definition the ACN of a single wheel at 1.25 MPa is twice its load in tonnes. The
    // engines come close, not exactly: they turn masses into forces with 9.815 m/s^2, and the
    // flexible ACN comes from the CBR method's single-wheel equation at the thickness its CBR
    // curve requires, which the curve fits only to within 2 % (at 50 t: 100.79, 98.30, 99.08,
    // 99.11 on A to D). The rigid method's derived single wheel is the wheel itself, up to its
    // thickness iteration and the factors its ACN is taken with (100.07 at 50 t, 200.41 at 100 t).
    const AnalysisAircraft wheel = testing::standardSingleWheel();
    const AnalysisSettings settings = acnSettings(wheel.record, false);
    NoRunControl control;
    const double tonnes = testing::kSingleWheelTonnes;
    for (const double scale : {0.5, 1.0, 2.0}) {
        const AnalysisAircraft at = aircraftAtWeight(wheel, scale * wheel.record.GrossWeight);
        for (const double acn : pavementAcns(at, settings, 'F', control)) EXPECT_NEAR(acn, 2 * scale * tonnes, 0.02 * 2 * scale * tonnes);
        for (const double acn : pavementAcns(at, settings, 'R', control)) EXPECT_NEAR(acn, 2 * scale * tonnes, 0.003 * 2 * scale * tonnes);
    }
    // Every length of the flexible method scales with the square root of the load: its ACN of a
    // single wheel is proportional to the weight to the last digits.
    const CategoryRatings full = pavementAcns(wheel, settings, 'F', control);
    for (const double scale : {0.1, 0.37, 3.0}) {
        const CategoryRatings acn = pavementAcns(aircraftAtWeight(wheel, scale * wheel.record.GrossWeight), settings, 'F', control);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(acn[i], scale * full[i], 1e-6 * scale * full[i]) << scale << " " << i;
    }
}

TEST(AcnAtWeight, TheRigidAcnDoesNotCollapseWhereTheGearPositionFitFails) {
    // At these weights three samples of the gear position search lay almost in a line and their
    // parabola's vertex fell far away, beyond the cutoff: a division by zero (B777-300 ER) or an
    // ACN of 0.0004 (C-5). The ACN lies between those of the weights 1,000 lb to either side.
    const struct {
        const char* aircraft;
        char subgrade;
        double weightLb;
    } cases[] = {{"B777-300 ER", 'C', 407374}, {"C-5", 'B', 1081000}};
    for (const auto& c : cases) {
        const AnalysisAircraft aircraft = builtinAircraft(c.aircraft);
        const AnalysisSettings settings = acnSettings(aircraft.record, false);
        NoRunControl control;
        const RatingAtWeight acn = ratingAtWeight(aircraft, settings, Rating::ACN, 'R', c.subgrade, control);
        const double below = acn(c.weightLb - 1000), at = acn(c.weightLb), above = acn(c.weightLb + 1000);
        EXPECT_GT(at, below) << c.aircraft;
        EXPECT_LT(at, above) << c.aircraft;
    }
}

TEST(AcnAtWeight, StopsAndRefusals) {
    const AnalysisAircraft aircraft = builtinAircraft("B737-800");
    const AnalysisSettings settings = acnSettings(aircraft.record, false);
    const std::atomic<bool> stop{true};
    StopFlagControl stopped(stop);
    EXPECT_THROW(pavementAcns(aircraft, settings, 'F', stopped), AnalysisStopped);
    EXPECT_THROW(pavementAcns(aircraft, settings, 'R', stopped), AnalysisStopped);
    NoRunControl control;
    EXPECT_THROW(pavementAcns(aircraft, settings, 'X', control), std::invalid_argument);
    for (const double weight : {0.0, -1.0, std::nan("")}) EXPECT_THROW(aircraftAtWeight(aircraft, weight), AnalysisError);
    EXPECT_THROW(subgradeIndex('E'), std::invalid_argument);
    // An ACN is computed at the standard 10,000 coverages whatever the record carries.
    AircraftRecord other = aircraft.record;
    other.Coverages = 5000;
    EXPECT_EQ(acnSettings(other, true).Coverages, 10000);
    EXPECT_TRUE(acnSettings(other, true).New06Alphas);
}

}  // namespace
}  // namespace dunaro
