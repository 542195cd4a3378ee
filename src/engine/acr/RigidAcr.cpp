#include "engine/acr/RigidAcr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/acr/AcrErrors.h"
#include "engine/acr/AcrSearch.h"
#include "engine/acr/DerivedSingleWheel.h"
#include "engine/acr/GearField.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::acr {

namespace {

constexpr double kThicknessTolerance = 1e-8;
constexpr int kMaxEvaluations = 60;
// The tension falls nearly like the slab thickness to the power -1.7 (Westergaard: 1 / h^2 times
// the log of the radius of relative stiffness, which grows like h^0.75).
constexpr double kSlope = -1.7;
// The first slab thickness of each category's search: what a single tire of 18.5 t at 1.41 MPa
// (the B737-800's) needs on A to D, scaled by the gear's tire load to the power 0.6. A function of
// the gear and the category alone, so that a category's design is the same whichever ran before.
constexpr double kReferenceTire_kg = 18500;
constexpr double kReferenceSlab_mm[kAcrCategories] = {311, 335, 353, 373};

// A tire takes the lead only with a tension larger by more than this, relative: of the mirror
// images of a symmetric gear the first tire stays, whatever the last bits of their tensions.
constexpr double kTie = 1e-12;

// The largest principal tension of the summed stresses under the tire centres, at the bottom of
// the slab.
SlabTension gearTension(const AcrGear& gear, double slab, Category c, StopPoll& poll) {
    const GearField field(gear, rigidStructure(slab, c), slab, layered::Side::Above, gear.tires, poll);
    std::vector<layered::Response> underTires;
    for (const TirePosition& t : gear.tires) underTires.push_back(field.at(t));
    return largestTension(underTires);
}

double firstSlab_mm(const AcrGear& gear, Category c) {
    const double h = kReferenceSlab_mm[categoryIndex(c)] * std::pow(gear.tireLoad_kg() / kReferenceTire_kg, 0.6);
    return std::clamp(h, kMinSlab_mm, kMaxSlab_mm);
}

}  // namespace

SlabTension largestTension(std::span<const layered::Response> underTireCentres) {
    SlabTension t{-HUGE_VAL, 0};
    for (size_t i = 0; i < underTireCentres.size(); ++i) {
        const double s = layered::principalHorizontalStress(underTireCentres[i]);
        if (i == 0 || s > t.stress_mpa + kTie * std::abs(t.stress_mpa)) t = {s, static_cast<int>(i)};
    }
    return t;
}

RigidCategoryAcr rigidAcr(const AcrGear& gear, Category c, StopPoll& poll) {
    // Each thickness tried, with its tension: the design's own need not be computed again.
    std::vector<std::pair<double, SlabTension>> tried;
    const auto tension = [&](double slab) {
        tried.emplace_back(slab, gearTension(gear, slab, c, poll));
        return tried.back().second.stress_mpa;
    };
    const DesignSearch range{firstSlab_mm(gear, c), kSlope, kMinSlab_mm, kMaxSlab_mm, kThicknessTolerance, kMaxEvaluations};
    const DesignOutcome slab = searchLogLog(tension, kDesignFlexuralStress_mpa, range);
    const std::string where = " (category " + std::string(categoryLetter(c)) + ")";
    const std::string outside = "the slab thickness for a tension of 2.75 MPa lies outside " +
                                formatNumber(kMinSlab_mm, "#,##0") + " to " + formatNumber(kMaxSlab_mm, "#,##0") + " mm" + where;
    switch (slab.status) {
    case RootStatus::Found: break;
    case RootStatus::BelowRange: throwOutOfRange(outside, FailureKind::BelowRange);
    case RootStatus::AboveRange: throwOutOfRange(outside, FailureKind::AboveRange);
    case RootStatus::NotConverged:
        throwNotConverged("the slab thickness search did not converge in " + std::to_string(kMaxEvaluations) + " steps" + where);
    default: throw makeError(kErrOverflow, "ACR");
    }

    RigidCategoryAcr r;
    r.category = c;
    r.subgradeModulus_mpa = subgradeModulus_mpa(c);
    r.slab_mm = slab.x;
    const auto design = std::find_if(tried.begin(), tried.end(), [&](const auto& t) { return t.first == slab.x; });
    const SlabTension critical = design != tried.end() ? design->second : gearTension(gear, slab.x, c, poll);
    r.stress_mpa = critical.stress_mpa;
    r.criticalTire = critical.tire;

    // The single tire under its own centre on the same slab.
    r.dswl_kg = derivedSingleWheelLoad(rigidStructure(slab.x, c), slab.x, layered::Side::Above,
                                       layered::principalHorizontalStress, r.stress_mpa, gear, poll);
    r.acr = r.dswl_kg / kKgPerAcr;
    return r;
}

}  // namespace dunaro::acr
