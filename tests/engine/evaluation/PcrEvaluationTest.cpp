// The PCR evaluation against what it must reproduce: the ACR's reference pavement of an aircraft,
// under the traffic the ACR designs it for, has a CDF of 1, that aircraft's weight as its maximum
// allowable weight and its ACR as the PCR; damage adds up strip by strip (flexible) or at the most
// loaded point (rigid); more traffic evaluates weaker, a stronger pavement stronger.
#include <algorithm>
#include <gtest/gtest.h>

#include "BuiltinAircraft.h"
#include "support/TrafficRows.h"
#include "engine/analysis/AcrAnalysis.h"
#include "engine/evaluation/ConcreteFatigue.h"
#include "engine/evaluation/Evaluation.h"
#include "engine/evaluation/PcrStructure.h"

namespace dunaro {
namespace {

using testing::trafficRow;

PavementEvaluation evaluated(const EvaluatedPavement& pavement, std::vector<TrafficRow> traffic) {
    EvaluationInput in;
    in.pavement = pavement;
    in.traffic = std::move(traffic);
    NoRunControl quiet;
    return evaluatePavement(in, quiet);
}

// A twin, a dual tandem, a four-leg aircraft and a six-wheel leg, each on two categories.
const char* const kGears[] = {"B737-800", "A300-B2 SB", "B747-400", "B777-300 ER"};
const acr::Category kCategories[] = {acr::Category::A, acr::Category::C};

// The identities hold to the 0.3 % the method asks; the computation meets them far closer (the
// ACR's design damage is 1 to 1e-8, the legs of a B747 add 5e-4 to each other's strips).
constexpr double kIdentity = 0.003;

// The flexible reference pavement (as `acr --json` gives its structure) under the ACR's 36,500
// passes: 1,825 departures a year for 20 years.
TEST(PcrEvaluation, TheAcrsFlexiblePavementEvaluatesToTheAircraftsAcr) {
    for (const char* name : kGears) {
        const AnalysisAircraft aircraft = builtinAircraft(name);
        NoRunControl quiet;
        AcrSettings settings;
        settings.rigid = false;
        const AcrAnalysis acr = analyzeAcr(aircraft, settings, quiet);
        for (const acr::Category c : kCategories) {
            SCOPED_TRACE(std::string(name) + " on " + std::string(acr::categoryLetter(c)));
            const PcrStructure s = pcrStructureOf(*acr::referenceStructure(acr.engine, acr::Pavement::Flexible, c));
            const double acrValue = acr.engine.flexible[static_cast<size_t>(acr::categoryIndex(c))]->acr;
            const PavementEvaluation e = evaluated(FlexiblePcrPavement{s}, {trafficRow(name, acr::kDesignPasses / 20)});
            EXPECT_NEAR(e.cdf, 1, kIdentity);
            EXPECT_EQ(e.criticalRow, 0u);
            const double weight = aircraft.gear.GrossWeight;
            EXPECT_NEAR(e.maxAllowableWeightLb, weight, kIdentity * weight);
            EXPECT_NEAR(e.value, acrValue, kIdentity * acrValue);
            EXPECT_EQ(e.code.method, StrengthMethod::PCR);
            EXPECT_EQ(e.code.pavement, 'F');
            EXPECT_EQ(e.code.subgrade, acr::categoryLetter(c)[0]);
            // The traffic's largest damage lies under one of the legs, and it is the row's own.
            ASSERT_TRUE(e.criticalPosition);
            EXPECT_EQ(e.rows[0].largestCdf, e.cdf);
            EXPECT_EQ(e.rows[0].largestAt_mm, e.positions_mm[*e.criticalPosition]);

            const PavementEvaluation twice = evaluated(FlexiblePcrPavement{s}, {trafficRow(name, 2 * acr::kDesignPasses / 20)});
            EXPECT_NEAR(twice.cdf, 2 * e.cdf, 1e-12 * e.cdf);
            EXPECT_LT(twice.value, e.value);
        }
    }
}

// The rigid reference slab with a flexural strength R, under the departures whose coverages (by
// the program's rigid pass-to-coverage ratio) the fatigue relation allows at SR = 2.75 / R.
TEST(PcrEvaluation, TheAcrsSlabEvaluatesToTheAircraftsAcr) {
    for (const char* name : kGears) {
        const AnalysisAircraft aircraft = builtinAircraft(name);
        NoRunControl quiet;
        AcrSettings settings;
        settings.flexible = false;
        const AcrAnalysis acr = analyzeAcr(aircraft, settings, quiet);
        for (const acr::Category c : kCategories) {
            for (const double strength : {5.5, 4.5}) {
                SCOPED_TRACE(std::string(name) + " on " + std::string(acr::categoryLetter(c)) + ", R " + std::to_string(strength));
                const PcrStructure s = pcrStructureOf(*acr::referenceStructure(acr.engine, acr::Pavement::Rigid, c));
                const double acrValue = acr.engine.rigid[static_cast<size_t>(acr::categoryIndex(c))]->acr;
                const double coverages = *pcaFatigueCoverages(acr::kDesignFlexuralStress_mpa / strength);
                const double annual = coverages * aircraft.gear.RigidPtoC / 20;
                const PavementEvaluation e = evaluated(RigidPcrPavement{s, strength}, {trafficRow(name, annual)});
                EXPECT_NEAR(e.cdf, 1, kIdentity);
                const double weight = aircraft.gear.GrossWeight;
                EXPECT_NEAR(e.maxAllowableWeightLb, weight, kIdentity * weight);
                EXPECT_NEAR(e.value, acrValue, kIdentity * acrValue);
                EXPECT_EQ(e.code.pavement, 'R');
                EXPECT_EQ(e.code.subgrade, acr::categoryLetter(c)[0]);
                EXPECT_FALSE(e.criticalPosition);
                EXPECT_NEAR(e.rows[0].layered->stressRatio.value(), acr::kDesignFlexuralStress_mpa / strength, 1e-7);
                EXPECT_EQ(e.rows[0].figures.passToCoverage, aircraft.gear.RigidPtoC);

                const PavementEvaluation twice = evaluated(RigidPcrPavement{s, strength}, {trafficRow(name, 2 * annual)});
                EXPECT_NEAR(twice.cdf, 2 * e.cdf, 1e-12 * e.cdf);
            }
        }
    }
}

// A structure that none of the traffic was designed for: asphalt, a base, a subbase, subgrade.
const PcrStructure kFlexible{{{100, 1379, 0.35}, {250, 500, 0.35}, {400, 220, 0.35}}, 70, 0.35};
const PcrStructure kRigid{{{420, 27579, 0.15}, {150, 2000, 0.2}}, 70, 0.4};

std::vector<TrafficRow> mix() {
    return {trafficRow("B737-800", 6000), trafficRow("A320-200 Twin std", 5000), trafficRow("B767-300 ER", 1500),
            trafficRow("B777-300 ER", 800, 700000), trafficRow("B747-400", 300), trafficRow("A330-300 std", 0)};
}

// The mix's CDF is the largest strip sum: at most the sum of each aircraft's own largest, at least
// the largest of them, and each aircraft's damage in it is its own on that strip.
TEST(PcrEvaluation, TheFlexibleMixAddsUpStripByStrip) {
    const PavementEvaluation e = evaluated(FlexiblePcrPavement{kFlexible}, mix());
    ASSERT_TRUE(e.criticalPosition);
    const double critical = e.positions_mm[*e.criticalPosition];
    double sumOfLargest = 0, largest = 0, sum = 0;
    // Each row that flies alone (the last has no departures).
    for (size_t i = 0; i + 1 < e.rows.size(); ++i) {
        SCOPED_TRACE(e.rows[i].aircraft);
        const PavementEvaluation alone = evaluated(FlexiblePcrPavement{kFlexible}, {mix()[i]});
        const EvaluatedRow& a = alone.rows[0];
        EXPECT_NEAR(e.rows[i].largestCdf, a.largestCdf, 1e-12 * e.cdf);
        const auto at = std::find(alone.positions_mm.begin(), alone.positions_mm.end(), critical);
        ASSERT_NE(at, alone.positions_mm.end());
        EXPECT_NEAR(e.rows[i].cdf, a.damageProfile[static_cast<size_t>(at - alone.positions_mm.begin())], 1e-12 * e.cdf);
        sumOfLargest += a.largestCdf;
        largest = std::max(largest, a.largestCdf);
        sum += e.rows[i].cdf;
    }
    EXPECT_LT(e.cdf, sumOfLargest);  // the gears' tracks lie apart
    EXPECT_GE(e.cdf, largest);
    EXPECT_NEAR(e.cdf, sum, 1e-12 * e.cdf);
    const auto most = std::max_element(e.rows.begin(), e.rows.end(), [](const auto& a, const auto& b) { return a.cdf < b.cdf; });
    EXPECT_EQ(e.criticalRow, static_cast<size_t>(most - e.rows.begin()));
    const EvaluatedRow& c = e.rows[e.criticalRow];
    EXPECT_NEAR(e.equivalentAnnualDepartures, c.totalDepartures * e.cdf / c.cdf / 20, 1e-9 * e.equivalentAnnualDepartures);
    // The row without departures does no damage and changes nothing.
    EXPECT_EQ(e.rows.back().largestCdf, 0);
    std::vector<TrafficRow> without = mix();
    without.pop_back();
    const PavementEvaluation e5 = evaluated(FlexiblePcrPavement{kFlexible}, without);
    EXPECT_EQ(e5.cdf, e.cdf);
    EXPECT_EQ(e5.value, e.value);
}

TEST(PcrEvaluation, TheRigidMixAddsUpAtTheMostLoadedPoint) {
    const PavementEvaluation e = evaluated(RigidPcrPavement{kRigid, 4.5}, mix());
    double sum = 0;
    int harmless = 0;
    for (size_t i = 0; i < e.rows.size(); ++i) {
        SCOPED_TRACE(e.rows[i].aircraft);
        // A row whose tension stays at the concrete's endurance limit or below (or that has no
        // departures) does no damage, alone or in the mix.
        if (e.rows[i].cdf == 0) {
            EXPECT_THROW(evaluated(RigidPcrPavement{kRigid, 4.5}, {mix()[i]}), NoStrengthError);
            ++harmless;
            continue;
        }
        const EvaluatedRow alone = evaluated(RigidPcrPavement{kRigid, 4.5}, {mix()[i]}).rows[0];
        EXPECT_NEAR(alone.cdf, e.rows[i].cdf, 1e-12 * e.cdf);
        sum += alone.cdf;
    }
    EXPECT_NEAR(e.cdf, sum, 1e-12 * sum);
    EXPECT_GE(harmless, 1);
    EXPECT_LT(harmless, 4);
}

// The category of the subgrade modulus, the PCR the critical aircraft's ACR on it at W*.
TEST(PcrEvaluation, TheCategoryIsTheSubgradeModulusByTheAcrsTable) {
    const struct {
        double modulus_mpa;
        char category;
    } cases[] = {{150, 'A'}, {100, 'B'}, {60, 'C'}, {59, 'D'}};
    const AnalysisAircraft aircraft = builtinAircraft("B737-800");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modulus_mpa);
        PcrStructure s = kFlexible;
        s.subgradeModulus_mpa = c.modulus_mpa;
        const PavementEvaluation e = evaluated(FlexiblePcrPavement{s}, {trafficRow("B737-800", 3000)});
        EXPECT_EQ(e.code.subgrade, c.category);
        const acr::Category category = acr::kAllCategories[c.category - 'A'];
        EXPECT_EQ(e.value, acrAtWeight(aircraft, e.maxAllowableWeightLb, acr::Pavement::Flexible, category));
        PcrStructure r = kRigid;
        r.subgradeModulus_mpa = c.modulus_mpa;
        EXPECT_EQ(evaluated(RigidPcrPavement{r, 4.5}, {trafficRow("B777-300 ER", 3000)}).code.subgrade, c.category);
    }
}

// A wide gear the layered analysis cannot serve on a thin pavement: the row's error, named.
TEST(PcrEvaluation, AGearTheAnalysisCannotServeIsTheRowsError) {
    const PcrStructure thin{{{2, 1379, 0.35}}, 80, 0.35};
    try {
        evaluated(FlexiblePcrPavement{thin}, {trafficRow("B737-800", 10), trafficRow("B777-300 ER", 10)});
        ADD_FAILURE() << "evaluated";
    } catch (const AnalysisError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("row 2 (B777-300 ER): the tires of the gear lie too far apart", 0), 0u) << e.what();
    }
}

// A thicker layer, a stiffer subgrade (in its category) or a stronger concrete carries more.
TEST(PcrEvaluation, AStrongerPavementEvaluatesStronger) {
    const auto flexible = [](const PcrStructure& s) { return evaluated(FlexiblePcrPavement{s}, mix()).value; };
    const auto rigid = [](const PcrStructure& s, double strength) { return evaluated(RigidPcrPavement{s, strength}, mix()).value; };
    PcrStructure thicker = kFlexible, stiffer = kFlexible;
    thicker.layers[2].thickness_mm += 50;
    stiffer.subgradeModulus_mpa = 80;
    const double base = flexible(kFlexible);
    EXPECT_GT(flexible(thicker), base);
    EXPECT_GT(flexible(stiffer), base);
    PcrStructure thickerSlab = kRigid;
    thickerSlab.layers[0].thickness_mm += 20;
    const double slab = rigid(kRigid, 4.5);
    EXPECT_GT(rigid(thickerSlab, 4.5), slab);
    EXPECT_GT(rigid(kRigid, 5.0), slab);
}

}  // namespace
}  // namespace dunaro
