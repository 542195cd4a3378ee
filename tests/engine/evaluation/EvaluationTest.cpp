// The pavement evaluation against what it must reproduce: a pavement the program designed for one
// aircraft evaluates to that aircraft's coverages, weight and ACN; damage adds up by Miner's rule;
// more traffic, a thinner pavement or a weaker subgrade evaluate weaker.
#include <algorithm>
#include <gtest/gtest.h>

#include "BuiltinAircraft.h"
#include "support/TrafficRows.h"
#include "engine/evaluation/Evaluation.h"
#include "engine/rigid/RigidAcn.h"
#include "engine/strength/AcnAtWeight.h"

namespace dunaro {
namespace {

using testing::trafficRow;

PavementEvaluation evaluated(const EvaluatedPavement& pavement, std::vector<TrafficRow> traffic,
                             AlphaFamily alpha = AlphaFamily::Original) {
    EvaluationInput in;
    in.pavement = pavement;
    in.alpha = alpha;
    in.traffic = std::move(traffic);
    NoRunControl quiet;
    return evaluatePavement(in, quiet);
}

double acnOf(const std::string& name, char pavement, char subgrade, bool revised06) {
    const AnalysisAircraft a = builtinAircraft(name);
    NoRunControl quiet;
    return pavementAcns(a, acnSettings(a.record, revised06), pavement, quiet)[static_cast<size_t>(subgradeIndex(subgrade))];
}

// A twin, a dual tandem, a four-leg aircraft (dual tandem legs) and a six-wheel leg.
const char* const kGears[] = {"B737-800", "A300-B2 SB", "B747-400", "B777-300 ER"};

// The Pavement Thickness mode designs a thickness for N coverages (not 10,000, where the ACN's
// fixed alphas stand in for the chart) on CBR 10, category B; the pavement, under the N x (P/C) / 20
// annual departures of 20 years it was designed for, has a CDF of 1, and its PCN is the aircraft's
// ACN at its weight. The mode's search stops within 0.1 % of the CBR or of the thickness, and a
// hundredth of the CBR moves the coverages by a few per cent; the pavement is therefore evaluated on
// the CBR the mode reports its thickness to require (within 1 % of 10, still category B).
TEST(Evaluation, AFlexibleDesignEvaluatesToTheTrafficItWasDesignedFor) {
    for (const char* name : kGears) {
        for (const double coverages : {3000.0, 40000.0}) {
            for (const AlphaFamily family : {AlphaFamily::Original, AlphaFamily::Revised06}) {
                SCOPED_TRACE(std::string(name) + ", " + std::to_string(coverages) + " coverages" +
                             (family == AlphaFamily::Revised06 ? ", revised '06 alphas" : ""));
                const AnalysisAircraft thickness = builtinAircraft(name, false);
                AnalysisSettings s = settingsFromRecord(thickness.record);
                s.DesignCBR = 10;
                s.Coverages = coverages;
                s.New06Alphas = family == AlphaFamily::Revised06;
                NoRunControl quiet;
                const FlexibleCategory design = analyzeFlexible(thickness, s, quiet).category[1];
                ASSERT_TRUE(design.computed);

                const double annual = coverages * thickness.gear.FlexPtoC / 20;
                const PavementEvaluation e =
                    evaluated(FlexiblePcnPavement{design.thicknessIn, design.foundCBR}, {trafficRow(name, annual)}, family);
                const double weight = thickness.record.GrossWeight;
                EXPECT_NEAR(e.cdf, 1, 0.002);
                EXPECT_EQ(e.criticalRow, 0u);
                EXPECT_NEAR(e.maxAllowableWeightLb, weight, 0.003 * weight);
                const double acn = acnOf(name, 'F', 'B', family == AlphaFamily::Revised06);
                EXPECT_NEAR(e.value, acn, 0.003 * acn);
                EXPECT_EQ(e.code.subgrade, 'B');
                EXPECT_NEAR(e.equivalentAnnualDepartures, annual, 1e-9 * annual);
            }
        }
    }
}

// The slab design finds the thickness for 5,000 coverages by its own search and scales it by the
// coverage factor; the evaluation inverts exactly that, so the designed slab's CDF is 1 to the
// rounding of a double. W* and the PCN differ from the weight and the ACN by what the search's
// 0.01 in of slab carries.
TEST(Evaluation, ARigidDesignEvaluatesToTheTrafficItWasDesignedFor) {
    const double k = StandardK[3];  // category B
    for (const char* name : kGears) {
        for (const double coverages : {3000.0, 40000.0}) {
            SCOPED_TRACE(std::string(name) + ", " + std::to_string(coverages) + " coverages");
            const AnalysisAircraft thickness = builtinAircraft(name, false);
            AnalysisSettings s = settingsFromRecord(thickness.record);
            s.DesignK = k;
            s.ConcreteStrength = 700;
            s.Coverages = coverages;
            NoRunControl quiet;
            const SlabAnalysis design = designSlab(thickness, s, quiet);
            ASSERT_TRUE(design.engine.designed);

            const double annual = coverages * thickness.gear.RigidPtoC / 20;
            const PavementEvaluation e = evaluated(RigidPcnPavement{design.thicknessIn, k, 700}, {trafficRow(name, annual)});
            const double weight = thickness.record.GrossWeight;
            EXPECT_NEAR(e.cdf, 1, 1e-9);
            EXPECT_NEAR(e.maxAllowableWeightLb, weight, 0.003 * weight);
            const double acn = acnOf(name, 'R', 'B', false);
            EXPECT_NEAR(e.value, acn, 0.003 * acn);
            EXPECT_EQ(e.code.subgrade, 'B');
        }
    }
}

// A pavement is overloaded when its CDF as shown is above 1: the slab the design gives for 10,000
// coverages of a B737-800 (14.99 in on k 200 pci, 650 psi), under the 1,760 annual departures it
// was designed for, has a CDF of 1 to the rounding of a double and is not.
TEST(Evaluation, OverloadedOnlyWhenTheCdfShownIsAboveOne) {
    const auto overloaded = [](const PavementEvaluation& e) {
        return std::any_of(e.notes.begin(), e.notes.end(), [](const std::string& n) { return n.rfind("Overloaded", 0) == 0; });
    };
    const AnalysisAircraft thickness = builtinAircraft("B737-800", false);
    AnalysisSettings s = settingsFromRecord(thickness.record);
    s.DesignK = 200;
    s.Coverages = 10000;
    NoRunControl quiet;
    const double h = designSlab(thickness, s, quiet).thicknessIn;
    const double annual = 10000 * thickness.gear.RigidPtoC / 20;
    const PavementEvaluation designed = evaluated(RigidPcnPavement{h, 200, 650}, {trafficRow("B737-800", annual)});
    EXPECT_EQ(cdfText(designed.cdf), "1.0000");
    EXPECT_FALSE(overloaded(designed));
    const PavementEvaluation twice = evaluated(RigidPcnPavement{h, 200, 650}, {trafficRow("B737-800", 2 * annual)});
    ASSERT_TRUE(overloaded(twice));
    EXPECT_EQ(twice.notes.front(), "Overloaded: the traffic's cumulative damage factor is 2.0000, above 1: it uses up the "
                                   "pavement's life of 20 years in 10.0 years.");
}

// A mix of airliners on a flexible and on a rigid pavement, for the sums.
const EvaluatedPavement kFlexible = FlexiblePcnPavement{36, 8};
const EvaluatedPavement kRigid = RigidPcnPavement{15, 150, 650};

std::vector<TrafficRow> mix(double factor = 1) {
    std::vector<TrafficRow> rows = {trafficRow("B737-800", 3000 * factor), trafficRow("A320-200 Twin std", 2000 * factor),
                                    trafficRow("B777-300 ER", 400 * factor, 700000), trafficRow("B747-400", 200 * factor)};
    rows[1].annualGrowthPct = 3;
    return rows;
}

TEST(Evaluation, DamageAddsUpByMinersRule) {
    for (const EvaluatedPavement& pavement : {kFlexible, kRigid}) {
        SCOPED_TRACE(std::holds_alternative<FlexiblePcnPavement>(pavement) ? "flexible" : "rigid");
        const PavementEvaluation e = evaluated(pavement, mix());
        double sum = 0;
        size_t critical = 0;
        for (size_t i = 0; i < e.rows.size(); ++i) {
            // A row alone does the damage it does in the mix.
            const EvaluatedRow alone = evaluated(pavement, {mix()[i]}).rows[0];
            EXPECT_NEAR(alone.cdf, e.rows[i].cdf, 1e-12 * e.cdf);
            EXPECT_NEAR(e.rows[i].damageShare, e.rows[i].cdf / e.cdf, 1e-12);
            sum += alone.cdf;
            if (alone.cdf > e.rows[critical].cdf) critical = i;
        }
        EXPECT_NEAR(e.cdf, sum, 1e-12 * sum);
        EXPECT_EQ(e.criticalRow, critical);
        const EvaluatedRow& c = e.rows[critical];
        EXPECT_NEAR(e.equivalentAnnualDepartures, c.totalDepartures * e.cdf / c.cdf / 20, 1e-9 * e.equivalentAnnualDepartures);
        EXPECT_EQ(e.maxAllowableWeightLb, *c.maxWeightLb);
        EXPECT_EQ(e.value, *c.ratingAtMaxWeight);

        // Twice the departures: twice the damage of every row, and a lower weight for the mix.
        const PavementEvaluation twice = evaluated(pavement, mix(2));
        EXPECT_NEAR(twice.cdf, 2 * e.cdf, 1e-12 * e.cdf);
        for (size_t i = 0; i < e.rows.size(); ++i) EXPECT_NEAR(twice.rows[i].cdf, 2 * e.rows[i].cdf, 1e-12 * e.cdf);
        EXPECT_EQ(twice.criticalRow, e.criticalRow);
        EXPECT_LT(twice.maxAllowableWeightLb, e.maxAllowableWeightLb);
        EXPECT_LT(twice.value, e.value);
    }
}

// A row's maximum allowable weight is the weight at which it alone, flying the whole traffic as
// its own departures, uses up the life: evaluated so, it is critical with a CDF of 1. The
// flexible relation is exact; the slab design finds its thickness to 0.01 in, which moves a CDF
// by up to about 2 % (the coverage factor turns 0.05 % of thickness into 1 to 2 % of coverages).
TEST(Evaluation, EachRowsMaximumWeightUsesUpTheLife) {
    for (const auto& [pavement, tolerance] : {std::pair{kFlexible, 1e-9}, std::pair{kRigid, 0.03}}) {
        const PavementEvaluation e = evaluated(pavement, mix());
        for (size_t i = 0; i < e.rows.size(); ++i) {
            const EvaluatedRow& r = e.rows[i];
            SCOPED_TRACE(r.aircraft);
            ASSERT_TRUE(r.maxWeightLb);
            TrafficRow alone = mix()[i];
            alone.grossWeight = *r.maxWeightLb;
            alone.annualGrowthPct = 0;
            alone.annualDepartures = r.totalDepartures * e.cdf / r.cdf / 20;
            const PavementEvaluation at = evaluated(pavement, {alone});
            EXPECT_NEAR(at.cdf, 1, tolerance);
            EXPECT_NEAR(at.value, *r.ratingAtMaxWeight, 1e-9 * at.value);
        }
    }
}

// The critical aircraft's CDF against its weight passes through the traffic's CDF at its own
// weight and through 1 at W*, and grows with the weight.
TEST(Evaluation, TheCriticalAircraftsDamageAgainstItsWeight) {
    for (const auto& [pavement, tolerance] : {std::pair{kFlexible, 1e-9}, std::pair{kRigid, 0.03}}) {
        const std::vector<TrafficRow> traffic = mix();
        EvaluationInput in;
        in.pavement = pavement;
        in.traffic = traffic;
        NoRunControl quiet;
        const PavementEvaluation e = evaluatePavement(in, quiet);
        const double own = traffic[e.criticalRow].grossWeightLb();
        const std::vector<WeightDamage> curve =
            criticalDamageAgainstWeight(in, e, {0.8 * e.maxAllowableWeightLb, own, e.maxAllowableWeightLb}, quiet);
        ASSERT_EQ(curve.size(), 3u);
        for (const WeightDamage& p : curve) ASSERT_TRUE(p.cdf) << p.fault;
        EXPECT_NEAR(*curve[1].cdf, e.cdf, 1e-9 * e.cdf);
        EXPECT_NEAR(*curve[2].cdf, 1, tolerance);
        EXPECT_LT(*curve[0].cdf, *curve[2].cdf);
    }
}

TEST(Evaluation, ANegligibleAircraftLeavesTheResultAsItIs) {
    for (const EvaluatedPavement& pavement : {kFlexible, kRigid}) {
        const PavementEvaluation e = evaluated(pavement, mix());
        std::vector<TrafficRow> more = mix();
        more.push_back(trafficRow("D-50", 0.001));
        const PavementEvaluation with = evaluated(pavement, more);
        EXPECT_LT(with.rows.back().damageShare, 1e-6);
        EXPECT_EQ(strengthCodeText(with.code), strengthCodeText(e.code));
        EXPECT_NEAR(with.value, e.value, 1e-6 * e.value);
        EXPECT_EQ(with.criticalRow, e.criticalRow);
    }
}

// Stronger in every figure: less damage, a heavier critical aircraft, and a higher number as long
// as the subgrade category stays (on a stronger category the same aircraft has a lower ACN).
TEST(Evaluation, AStrongerPavementEvaluatesStronger) {
    const EvaluatedPavement flexible = FlexiblePcnPavement{36, 7}, rigid = kRigid;
    const struct {
        EvaluatedPavement stronger, weaker;
    } cases[] = {
        {FlexiblePcnPavement{40, 7}, flexible},   // thicker
        {FlexiblePcnPavement{36, 8}, flexible},   // a stronger subgrade, category C still
        {RigidPcnPavement{16, 150, 650}, rigid},  // thicker
        {RigidPcnPavement{15, 200, 650}, rigid},  // a stiffer foundation, category C still
        {RigidPcnPavement{15, 150, 750}, rigid},  // stronger concrete
    };
    for (const auto& c : cases) {
        const PavementEvaluation stronger = evaluated(c.stronger, mix()), weaker = evaluated(c.weaker, mix());
        EXPECT_EQ(stronger.code.subgrade, weaker.code.subgrade);
        EXPECT_LT(stronger.cdf, weaker.cdf);
        EXPECT_GT(stronger.value, weaker.value);
        if (stronger.criticalRow == weaker.criticalRow) {
            EXPECT_GT(stronger.maxAllowableWeightLb, weaker.maxAllowableWeightLb);
        }
    }
}

TEST(Evaluation, GrowthAddsUpYearByYear) {
    const struct {
        double annual, growthPct;
        int life;
        double total;
    } cases[] = {
        {100, 0, 20, 2000},
        {100, 10, 3, 100 + 110 + 121},
        {100, -50, 3, 100 + 50 + 25},
        {100, 5, 20, 100 * (1.0 - 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 *
                                      1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05 * 1.05) /
                             (1 - 1.05)},
        {250, 7, 1, 250},
    };
    for (const auto& c : cases) EXPECT_NEAR(totalDepartures(c.annual, c.growthPct, c.life), c.total, 1e-9 * c.total);

    // A row's damage follows its total departures.
    std::vector<TrafficRow> grown = {trafficRow("B737-800", 3000)};
    grown[0].annualGrowthPct = 5;
    const double flat = evaluated(kFlexible, {trafficRow("B737-800", 3000)}).cdf;
    EXPECT_NEAR(evaluated(kFlexible, grown).cdf, flat * totalDepartures(1, 5, 20) / 20, 1e-12 * flat);
}

TEST(Evaluation, ARowWithoutDamageIsNamedAndNoDamageAtAllGivesNoStrength) {
    std::vector<TrafficRow> traffic = mix();
    traffic.push_back(trafficRow("B737-800", 0));
    const PavementEvaluation e = evaluated(kFlexible, traffic);
    const EvaluatedRow& idle = e.rows.back();
    EXPECT_EQ(idle.cdf, 0);
    EXPECT_FALSE(idle.maxWeightLb);
    EXPECT_TRUE(idle.ratingAtWeight);
    EXPECT_NE(std::find(e.notes.begin(), e.notes.end(), "Row 5 (B737-800) does no damage: it has no departures."), e.notes.end());

    // A pavement far thicker than the light aircraft need: with the revised '06 alphas, which level
    // off, no number of its coverages needs it.
    const PavementEvaluation thick = evaluated(FlexiblePcnPavement{20, 10}, {trafficRow("D-50", 1000), trafficRow("B747-400", 10)},
                                               AlphaFamily::Revised06);
    EXPECT_FALSE(thick.rows[0].figures.allowableCoverages);
    EXPECT_EQ(thick.rows[0].cdf, 0);
    EXPECT_EQ(thick.criticalRow, 1u);

    EXPECT_THROW(evaluated(kFlexible, {trafficRow("B737-800", 0), trafficRow("B747-400", 0)}), NoStrengthError);
    EXPECT_THROW(evaluated(kFlexible, {}), EvaluationInputError);
}

}  // namespace
}  // namespace dunaro
