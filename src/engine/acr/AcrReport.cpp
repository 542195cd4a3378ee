#include "engine/acr/AcrReport.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::acr {

namespace {

std::string field(int width, double value, const char* pattern) { return RightJustify(width, formatNumber(value, pattern)); }

// A table's heading: each title right-justified in its column's width.
std::string header(std::initializer_list<std::pair<int, const char*>> columns) {
    std::string h;
    for (const auto& [width, title] : columns) h += RightJustify(width, title);
    return h;
}

std::string baseText(BaseModulus b) {
    switch (b) {
    case BaseModulus::BarkerBrabston: return "E by Barker and Brabston";
    case BaseModulus::Fixed: return "E " + formatNumber(kFixedBaseModulus_mpa, "#,##0") + " MPa";
    case BaseModulus::Sublayered: return "sublayered, E 0.2 h^0.45 times the layer below";
    }
    return {};
}

std::string lawText(FailureLaw law) {
    return law == FailureLaw::OneSlope ? "C = (0.004 / e)^8.1"
                                       : "C = (0.004 / e)^8.1 up to 12,100, (0.002428 / e)^14.21 above";
}

std::string repetitionsText(Repetitions r) {
    return r == Repetitions::TireCoverages ? "each tire's pass, on the 254 mm strips within its contact width"
                                           : "one per axle, from the lateral strain profile";
}

std::string derivedWheelText(DerivedWheel d) {
    return d == DerivedWheel::SameDamagePerCoverage ? "the gear's damage per coverage in one repetition"
                                                    : "the gear's largest strain";
}

std::string materialText(double modulus_mpa, double poisson) {
    return "E " + formatNumber(modulus_mpa, "#,##0") + " MPa, v " + formatNumber(poisson, "0.00");
}

// The reference pavements the run designed, a line per category: the layers from the top, then
// the subgrade.
void structureLines(const AcrResult& result, Pavement pavement, const std::function<void(const std::string&)>& line) {
    line("Reference pavements, layers from the top:");
    for (Category c : kAllCategories) {
        const std::optional<layered::Structure> s = referenceStructure(result, pavement, c);
        if (!s) continue;
        std::string text = RightJustify(3, categoryLetter(c)) + ":";
        for (const layered::Layer& l : s->layers)
            text += " " + formatNumber(l.thickness_mm, "0.0") + " mm (" + materialText(l.modulus_mpa, l.poisson) + "),";
        line(text + " subgrade (" + materialText(s->subgrade.modulus_mpa, s->subgrade.poisson) + ")");
    }
}

}  // namespace

std::string acrDetailsReport(const AcrResult& result, const AcrOptions& options) {
    const AcrGear& g = result.gear;
    std::string s;
    const auto line = [&s](const std::string& text) { s += text + kCrLf; };

    line(g.name + ", Aircraft Classification Rating (layered elastic analysis)");
    line("");
    line(header({{16, "GROSS MASS, kg"}, {15, "PCNT ON MAIN"}, {12, "MAIN LEGS"}, {8, "TIRES"}, {16, "TIRE LOAD, kg"},
                 {16, "PRESSURE, MPa"}, {13, "RADIUS, mm"}}));
    line(field(16, g.grossMass_kg, "#,###,##0") + field(15, g.percentOnMainLegs, "0.00") + field(12, g.mainLegs, "0") +
         field(8, static_cast<double>(g.tires.size()), "0") + field(16, g.tireLoad_kg(), "#,###,##0") +
         field(16, g.tirePressure_mpa, "0.000") + field(13, g.contactRadius_mm(), "0.0"));
    line("");
    line("Tire coordinates, mm");
    line(header({{4, "No."}, {10, "X"}, {10, "Y"}}));
    for (size_t i = 0; i < g.tires.size(); ++i)
        line(field(4, static_cast<double>(i + 1), "0") + field(10, g.tires[i].x_mm, "0.0") + field(10, g.tires[i].y_mm, "0.0"));

    if (options.flexible) {
        const FlexibleModel& m = result.flexibleModel;
        line("");
        line("Flexible pavement: asphalt " + formatNumber(kAsphaltThickness_mm, "0") + " mm (E " +
             formatNumber(kAsphaltModulus_mpa, "#,##0") + " MPa, v " + formatNumber(kAsphaltPoisson, "0.00") +
             "), crushed-aggregate base (" + baseText(m.base) + ", v " + formatNumber(kBasePoisson, "0.00") +
             "), subgrade (v " + formatNumber(kFlexibleSubgradePoisson, "0.00") + "), bonded");
        line("Failure law: vertical strain e at the top of the subgrade, " + lawText(m.law) + ", " +
             formatNumber(kDesignPasses, "#,##0") + " passes");
        line("Wander: normal, standard deviation " + formatNumber(kWanderStandardDeviation_mm, "0") + " mm");
        line("Repetitions per pass in the design: " + repetitionsText(m.repetitions));
        line("Derived single wheel: " + derivedWheelText(m.derivedWheel) +
             "; REPS: the repetitions of a pass of the gear, the rainflow cycles of its strain along its most damaging "
             "line in the direction of travel");
        line(header({{3, "CAT"}, {11, "E SG, MPa"}, {10, "BASE, mm"}, {11, "TOTAL, mm"}, {13, "E BASE, MPa"},
                     {8, "DAMAGE"}, {13, "STRIP Y, mm"}, {14, "STRAIN, 1E-6"}, {10, "AT X, mm"}, {10, "AT Y, mm"},
                     {6, "REPS"}, {12, "DSWL, kg"}, {8, "ACR"}}));
        for (Category c : kAllCategories) {
            const auto& r = result.flexible[static_cast<size_t>(categoryIndex(c))];
            const FlexibleCategoryAcr v = r ? *r : FlexibleCategoryAcr{};
            line(RightJustify(3, categoryLetter(c)) + field(11, subgradeModulus_mpa(c), "0") + field(10, v.base_mm, "0.0") +
                 field(11, r ? v.total_mm() : 0, "0.0") + field(13, v.baseModulus_mpa, "0") + field(8, v.damage, "0.000") +
                 field(13, v.damageAt_mm, "0") + field(14, 1e6 * v.strain, "0.0") + field(10, v.strainPoint.x_mm, "0.0") +
                 field(10, v.strainPoint.y_mm, "0.0") + field(6, v.repetitions, "0.00") + field(12, v.dswl_kg, "#,###,##0") +
                 field(8, v.acr, "0.0"));
        }
        structureLines(result, Pavement::Flexible, line);
    }
    if (options.rigid) {
        line("");
        line("Rigid pavement: concrete slab (E " + formatNumber(kSlabModulus_mpa, "#,##0") + " MPa, v " +
             formatNumber(kSlabPoisson, "0.00") + ") on the subgrade (v " + formatNumber(kRigidSubgradePoisson, "0.00") +
             "), frictionless");
        line("Criterion: horizontal principal stress at the bottom of the slab under the tire centres, " +
             formatNumber(kDesignFlexuralStress_mpa, "0.00") + " MPa");
        line(header({{3, "CAT"}, {11, "E SG, MPa"}, {10, "SLAB, mm"}, {13, "STRESS, MPa"}, {6, "TIRE"}, {12, "DSWL, kg"},
                     {8, "ACR"}}));
        for (Category c : kAllCategories) {
            const auto& r = result.rigid[static_cast<size_t>(categoryIndex(c))];
            const RigidCategoryAcr v = r ? *r : RigidCategoryAcr{};
            line(RightJustify(3, categoryLetter(c)) + field(11, subgradeModulus_mpa(c), "0") + field(10, v.slab_mm, "0.0") +
                 field(13, v.stress_mpa, "0.0000") + field(6, r ? v.criticalTire + 1 : 0, "0") +
                 field(12, v.dswl_kg, "#,###,##0") + field(8, v.acr, "0.0"));
        }
        structureLines(result, Pavement::Rigid, line);
    }
    line("");
    return s;
}

}  // namespace dunaro::acr
