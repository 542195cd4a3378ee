// The PCR on rigid pavement: the ACR's slab tension on the evaluated structure, and the fatigue of
// concrete.
//
// The tension is the one the ACR's rigid design reads: the largest horizontal principal stress at
// the bottom of the slab under the tire centres, of all the leg's tires together, the slab
// sliding on what lies below it and the layers further down bonded. Over the concrete's flexural
// strength it is the stress ratio, which allows the coverages of the fatigue relation
// (ConcreteFatigue.h). The ACR uses no pass-to-coverage ratio; the evaluation needs one to turn
// departures into repetitions at the most loaded point of the slab, and takes the program's rigid
// ratio (tandem tires in one track count once) for the tire prints of the ACR's computation at
// the weight: the tire pressure kept, the contact area following the load, as in the ACN mode.
#include <cmath>

#include "engine/acr/RigidAcr.h"
#include "engine/aircraft/DerivedQuantities.h"
#include "engine/evaluation/CodeDerivation.h"
#include "engine/evaluation/ConcreteFatigue.h"
#include "engine/evaluation/PcrMethods.h"
#include "engine/evaluation/PcrRow.h"
#include "engine/evaluation/PcrStructure.h"
#include "engine/strength/AcnAtWeight.h"

namespace dunaro {

namespace {

struct RigidSetup {
    layered::Structure structure;
    double slab_mm = 0;
    double flexuralStrength_mpa = 0;
};

class RigidRow final : public PcrRow {
public:
    RigidRow(const TrafficRow& row, const RigidSetup& setup, char subgrade, RunControl& control)
        : PcrRow(row, setup.structure, setup.slab_mm, layered::Side::Above, 'R', subgrade, control), setup_(setup) {}

    RowDamage damage(double totalDepartures) override {
        const Repetitions at = repetitionsAt(rowWeightLb());
        RowDamage d = coverageDamage(totalDepartures, at.passToCoverage, at.allowableCoverages);
        d.layered = LayeredFigures{at.stress_mpa, at.stress_mpa / setup_.flexuralStrength_mpa};
        return d;
    }

    double weightForDepartures(double totalDepartures) override {
        return weightOfUnitDamage([&](double weightLb) {
            const Repetitions at = repetitionsAt(weightLb);
            return at.allowableCoverages ? totalDepartures / at.passToCoverage / *at.allowableCoverages : 0.0;
        });
    }

private:
    struct Repetitions {
        double stress_mpa = 0;
        double passToCoverage = 0;
        std::optional<double> allowableCoverages;  // none: unlimited
    };

    Repetitions repetitionsAt(double weightLb) const {
        Repetitions r;
        r.stress_mpa = acr::largestTension(underTires(gearAt(weightLb))).stress_mpa;
        r.allowableCoverages = pcaFatigueCoverages(std::max(0.0, r.stress_mpa / setup_.flexuralStrength_mpa));
        AnalysisAircraft at = aircraftAtWeight(aircraft(), weightLb);
        const PassToCoverageResult ratio = updatePassToCoverage(at.gear, control());
        if (ratio.status != PassToCoverageResult::Status::Computed || !(ratio.RigidPtoC > 0))
            throw AnalysisError(ratio.fault.empty() ? std::string("the pass-to-coverage ratio cannot be computed") : ratio.fault);
        r.passToCoverage = ratio.RigidPtoC;
        return r;
    }

    const RigidSetup& setup_;
};

class RigidPcr final : public EvaluationMethod {
public:
    explicit RigidPcr(const RigidPcrPavement& pavement)
        : subgrade_(subgradeCategoryOfModulus(pavement.structure.subgradeModulus_mpa)) {
        setup_.structure = layeredStructure(pavement.structure, true);
        setup_.slab_mm = pavement.structure.layers.front().thickness_mm;
        setup_.flexuralStrength_mpa = pavement.flexuralStrength_mpa;
    }

    StrengthMethod method() const override { return StrengthMethod::PCR; }
    char pavementType() const override { return 'R'; }
    char subgradeCategory() const override { return subgrade_; }
    std::unique_ptr<RowModel> row(const TrafficRow& row, RunControl& control) const override {
        return std::make_unique<RigidRow>(row, setup_, subgrade_, control);
    }

private:
    char subgrade_;
    RigidSetup setup_;
};

}  // namespace

std::unique_ptr<EvaluationMethod> rigidPcrMethod(const RigidPcrPavement& pavement) {
    return std::make_unique<RigidPcr>(pavement);
}

}  // namespace dunaro
