// The PCR on flexible pavement: the ACR's flexible damage model on the evaluated structure.
//
// Each departure is one pass of the aircraft, wandering normally about the pavement's centre line
// with the ACR's standard deviation, every main leg at its own lateral position. The ACR's model
// counts the damage on strips of the pavement: a pass of a tire covers a strip when the strip's
// centre lies within its contact width, and each covering does the damage of one repetition of
// the vertical compressive strain at the top of the subgrade under that tire's centre (the strain
// of all the leg's tires together), against the ACR's failure law (Miner's rule). The damages of
// the traffic add up strip by strip; the mix's CDF is the largest sum.
//
// The strips are the ACR's, 254 mm wide, their centres taken every 254 / 16 mm across the pavement:
// the damage of a strip depends only on where its centre lies, and a grid of centres 254 mm apart
// would miss a leg's largest damage by up to 0.9 % wherever its track fell between two of them
// (the ACR's own design centres a strip under its leg). So spaced, no leg loses more than 1e-4 of
// it, and a pavement the ACR designed carries the aircraft's design passes with a CDF of 1.
//
// Every leg's strains are those of its own tires, as the ACR computes its critical leg: the
// other legs lie metres away, where the strain they add is far below the method's accuracy.
#include <algorithm>
#include <cmath>

#include "engine/acr/FlexibleAcr.h"
#include "engine/acr/FlexibleDamage.h"
#include "engine/analysis/AcrAnalysis.h"
#include "engine/evaluation/CodeDerivation.h"
#include "engine/evaluation/MainLegs.h"
#include "engine/evaluation/PcrMethods.h"
#include "engine/evaluation/PcrRow.h"
#include "engine/evaluation/PcrStructure.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

// The model of the ACR's flexible design that the evaluation applies: its failure law, on the
// coverages of each tire across the strips. A change of the ACR's model to another count of the
// repetitions must reach the evaluation too.
constexpr acr::FlexibleModel kModel{};
static_assert(kModel.repetitions == acr::Repetitions::TireCoverages,
              "the PCR counts the damage as the ACR's flexible design does: tire coverages of the strips");

constexpr double kPositionStep_mm = acr::kStripWidth_mm / 16;
// How far beyond the legs' outer tires the positions reach: the wander's reach and a tire's radius
// (no tire of a gross weight the evaluation takes is wider).
constexpr double kTireRadiusRoom_mm = 2000;

struct FlexibleSetup {
    layered::Structure structure;
    double depth_mm = 0;
    std::vector<double> positions_mm;
};

// The legs of a row, and whether the record gave them.
struct Legs {
    std::vector<MainLeg> legs;
    bool fromRecord = true;
};

Legs legsOf(const AircraftRecord& record) {
    if (std::optional<std::vector<MainLeg>> legs = mainLegsOf(record)) return {std::move(*legs), true};
    return {{MainLeg{}}, false};
}

class FlexibleRow final : public PcrRow {
public:
    FlexibleRow(const TrafficRow& row, const FlexibleSetup& setup, char subgrade, RunControl& control)
        : PcrRow(row, setup.structure, setup.depth_mm, layered::Side::Below, 'F', subgrade, control),
          setup_(setup),
          legs_(legsOf(row.record)) {}

    RowDamage damage(double totalDepartures) override {
        const Loading at = loadingAt(rowWeightLb());
        const std::vector<double> perPass = profile(at, 1);
        const size_t worst = static_cast<size_t>(std::max_element(perPass.begin(), perPass.end()) - perPass.begin());
        RowDamage d;
        for (double v : perPass) d.damage.push_back(totalDepartures * v);
        // The strip of the row's own largest damage, as a count of coverages.
        double coveragesPerPass = 0;
        forEachTire(at, [&](double y, double) { coveragesPerPass += acr::stripCoverage(setup_.positions_mm[worst] - y, at.radius_mm); });
        if (coveragesPerPass > 0) {
            d.figures.passToCoverage = 1 / coveragesPerPass;
            d.figures.coverages = totalDepartures * coveragesPerPass;
            if (perPass[worst] > 0) d.figures.allowableCoverages = coveragesPerPass / perPass[worst];
        }
        d.layered = LayeredFigures{*std::max_element(at.strain.begin(), at.strain.end()), std::nullopt};
        if (!legs_.fromRecord)
            d.notes.push_back("its record gives no tire tracks for its main legs; its leg is taken on the pavement's centre line");
        return d;
    }

    double weightForDepartures(double totalDepartures) override {
        return weightOfUnitDamage([&](double weightLb) {
            const std::vector<double> perPass = profile(loadingAt(weightLb), 1);
            return totalDepartures * *std::max_element(perPass.begin(), perPass.end());
        });
    }

private:
    // The leg's tires at a weight: their lateral coordinates in the leg, the vertical compressive
    // strains at the top of the subgrade under their centres, their contact radius.
    struct Loading {
        std::vector<double> y_mm, strain;
        double radius_mm = 0;
    };

    Loading loadingAt(double weightLb) const {
        const acr::AcrGear gear = gearAt(weightLb);
        const std::vector<layered::Response> r = underTires(gear);
        Loading at;
        at.radius_mm = gear.contactRadius_mm();
        for (size_t i = 0; i < gear.tires.size(); ++i) {
            at.y_mm.push_back(gear.tires[i].y_mm);
            at.strain.push_back(-r[i].ezz);
        }
        return at;
    }

    // Every tire of every leg with its lateral position on the pavement and its strain.
    template <typename Visit>
    void forEachTire(const Loading& at, Visit visit) const {
        for (const MainLeg& leg : legs_.legs)
            for (size_t i = 0; i < at.y_mm.size(); ++i)
                visit(leg.offset_mm + (leg.mirrored ? -at.y_mm[i] : at.y_mm[i]), at.strain[i]);
    }

    // The damage of `passes` passes at every position. A tire under which the subgrade is not
    // compressed does none.
    std::vector<double> profile(const Loading& at, double passes) const {
        std::vector<double> ys, strains;
        forEachTire(at, [&](double y, double strain) {
            if (strain > 0) ys.push_back(y), strains.push_back(strain);
        });
        std::vector<double> damage(setup_.positions_mm.size());
        acr::addTireCoverageDamage(ys, strains, at.radius_mm, kModel.law, passes, setup_.positions_mm, damage);
        return damage;
    }

    const FlexibleSetup& setup_;
    Legs legs_;
};

class FlexiblePcr final : public EvaluationMethod {
public:
    FlexiblePcr(const FlexiblePcrPavement& pavement, const std::vector<TrafficRow>& traffic)
        : subgrade_(subgradeCategoryOfModulus(pavement.structure.subgradeModulus_mpa)) {
        setup_.structure = layeredStructure(pavement.structure, false);
        setup_.depth_mm = subgradeDepth_mm(pavement.structure);
        double widest = 0;
        for (const TrafficRow& row : traffic) {
            double legWidth = 0;
            for (int i = 1; i <= std::min(row.record.NTires, kTiresPerRecord); ++i)
                legWidth = std::max(legWidth, std::abs(static_cast<double>(row.record.TX[static_cast<size_t>(i)])));
            for (const MainLeg& leg : legsOf(row.record).legs)
                widest = std::max(widest, std::abs(leg.offset_mm) + legWidth * units::kMmPerInch);
        }
        const double reach = widest + acr::kWanderReach_sd * acr::kWanderStandardDeviation_mm + kTireRadiusRoom_mm;
        const int n = static_cast<int>(std::ceil(reach / kPositionStep_mm));
        for (int k = -n; k <= n; ++k) setup_.positions_mm.push_back(k * kPositionStep_mm);
    }

    StrengthMethod method() const override { return StrengthMethod::PCR; }
    char pavementType() const override { return 'F'; }
    char subgradeCategory() const override { return subgrade_; }
    const std::vector<double>& positions_mm() const override { return setup_.positions_mm; }
    std::unique_ptr<RowModel> row(const TrafficRow& row, RunControl& control) const override {
        return std::make_unique<FlexibleRow>(row, setup_, subgrade_, control);
    }

private:
    char subgrade_;
    FlexibleSetup setup_;
};

}  // namespace

std::unique_ptr<EvaluationMethod> flexiblePcrMethod(const FlexiblePcrPavement& pavement, const std::vector<TrafficRow>& traffic) {
    return std::make_unique<FlexiblePcr>(pavement, traffic);
}

}  // namespace dunaro
