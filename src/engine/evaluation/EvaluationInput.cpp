#include "engine/evaluation/EvaluationInput.h"

#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/strength/StrengthAnalysis.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

std::string shown(double v) { return formatNumber(v, "#,###,##0.###"); }

bool finite(double v) { return std::isfinite(v); }

std::optional<InputFault> outside(double v, InputRange r, std::string key, const char* unit = "") {
    if (finite(v) && v >= r.lowest && v <= r.highest) return std::nullopt;
    return InputFault{std::nullopt, std::move(key),
                      "must lie between " + shown(r.lowest) + " and " + shown(r.highest) + unit + (finite(v) ? ", not " + shown(v) : "")};
}

std::optional<InputFault> notPositive(double v, std::string key) {
    if (finite(v) && v > 0) return std::nullopt;
    return InputFault{std::nullopt, std::move(key), "must be a number above 0" + (finite(v) ? ", not " + shown(v) : "")};
}

std::optional<InputFault> notPoisson(double v, std::string key) {
    if (finite(v) && v >= 0 && v < 0.5) return std::nullopt;
    return InputFault{std::nullopt, std::move(key),
                      "must be a Poisson's ratio from 0 up to, not including, 0.5" + (finite(v) ? ", not " + shown(v) : "")};
}

// A fault of a layer names it as the user counts the layers: from the top, the slab first.
std::optional<InputFault> ofLayer(std::optional<InputFault> fault, size_t layer, bool slab) {
    if (fault) fault->problem += layer == 0 && slab ? " (the slab, layer 1 from the top)"
                                                    : " (layer " + std::to_string(layer + 1) + " from the top)";
    return fault;
}

std::optional<InputFault> structureFault(const PcrStructure& s, bool slab) {
    if (s.layers.empty())
        return InputFault{std::nullopt, "pavement.layers",
                          slab ? "has no layer: a rigid pavement needs its concrete slab as the first layer"
                               : "has no layer: the structure needs at least one layer on the subgrade"};
    if (s.layers.size() > kMaxPcrLayers)
        return InputFault{std::nullopt, "pavement.layers",
                          "has " + std::to_string(s.layers.size()) + " layers, more than the " + std::to_string(kMaxPcrLayers) +
                              " the layered elastic analysis takes"};
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const PcrLayer& l = s.layers[i];
        const std::string key = "pavement.layers[" + std::to_string(i) + "].";
        if (auto fault = ofLayer(notPositive(l.thickness_mm, key + "thickness_mm"), i, slab)) return fault;
        if (auto fault = ofLayer(notPositive(l.modulus_mpa, key + "modulus_mpa"), i, slab)) return fault;
        if (auto fault = ofLayer(notPoisson(l.poisson, key + "poisson"), i, slab)) return fault;
    }
    if (auto fault = notPositive(s.subgradeModulus_mpa, "pavement.subgrade_modulus_mpa")) return fault;
    return notPoisson(s.subgradePoisson, "pavement.subgrade_poisson");
}

std::optional<InputFault> pavementFault(const EvaluatedPavement& pavement) {
    if (const auto* f = std::get_if<FlexiblePcnPavement>(&pavement)) {
        if (auto fault = notPositive(f->thicknessIn, "pavement.thickness_in")) return fault;
        return outside(f->cbr, kEvaluationCbr, "pavement.cbr");
    }
    if (const auto* r = std::get_if<RigidPcnPavement>(&pavement)) {
        if (auto fault = notPositive(r->thicknessIn, "pavement.thickness_in")) return fault;
        if (auto fault = outside(r->kPci, kEvaluationK, "pavement.k_pci", " pci")) return fault;
        return outside(r->flexuralStrengthPsi, kEvaluationFlexuralStrength, "pavement.flexural_strength_psi", " psi");
    }
    if (const auto* f = std::get_if<FlexiblePcrPavement>(&pavement)) return structureFault(f->structure, false);
    const auto& r = std::get<RigidPcrPavement>(pavement);
    if (auto fault = structureFault(r.structure, true)) return fault;
    return outside(r.flexuralStrength_mpa, kEvaluationFlexuralStrengthMpa, "pavement.flexural_strength_mpa", " MPa");
}

}  // namespace

StrengthMethod ratingOf(const EvaluatedPavement& pavement) {
    return std::holds_alternative<FlexiblePcnPavement>(pavement) || std::holds_alternative<RigidPcnPavement>(pavement)
               ? StrengthMethod::PCN
               : StrengthMethod::PCR;
}

bool isRigid(const EvaluatedPavement& pavement) {
    return std::holds_alternative<RigidPcnPavement>(pavement) || std::holds_alternative<RigidPcrPavement>(pavement);
}

double TrafficRow::grossWeightLb() const { return weightUnit == WeightUnit::Kg ? grossWeight * units::kLbPerKg : grossWeight; }

std::optional<InputFault> checkTrafficRow(const TrafficRow& row) {
    const bool kg = row.weightUnit == WeightUnit::Kg;
    const std::string weightKey = kg ? "gross_weight_kg" : "gross_weight_lb";
    const double perLb = kg ? 1 / units::kLbPerKg : 1;
    // A record of 0 lb or less (a user's library file may hold one) gives no range: said as such,
    // not as a range of negative weights.
    if (const std::optional<std::string> fault = recordWeightFault(row.record.GrossWeight))
        return InputFault{std::nullopt, weightKey, row.record.ACName + ": " + *fault};
    const WeightRange range = grossWeightRange(row.record.GrossWeight);
    if (!finite(row.grossWeight) || !range.holds(row.grossWeightLb()))
        return InputFault{std::nullopt, weightKey,
                          "must lie between " + formatNumber(range.lowestLb * perLb, "#,###,##0") + " and " +
                              formatNumber(range.highestLb * perLb, "#,###,##0") + (kg ? " kg" : " lb") +
                              ", a tenth to ten times the gross weight of " + row.record.ACName + " in the library" +
                              (finite(row.grossWeight) ? ", not " + shown(row.grossWeight) : "")};
    if (!finite(row.annualDepartures) || row.annualDepartures < 0)
        return InputFault{std::nullopt, "annual_departures",
                          "must be 0 or more" + (finite(row.annualDepartures) ? ", not " + shown(row.annualDepartures) : "")};
    if (!finite(row.annualGrowthPct) || row.annualGrowthPct <= -100)
        return InputFault{std::nullopt, "annual_growth_pct",
                          "must be a number above -100" + (finite(row.annualGrowthPct) ? ", not " + shown(row.annualGrowthPct) : "")};
    return std::nullopt;
}

std::optional<InputFault> checkEvaluationInput(const EvaluationInput& in) {
    if (auto fault = pavementFault(in.pavement)) return fault;
    if (in.lifeYears < kShortestLifeYears || in.lifeYears > kLongestLifeYears)
        return InputFault{std::nullopt, "life_years",
                          "must be a whole number of years from " + std::to_string(kShortestLifeYears) + " to " +
                              std::to_string(kLongestLifeYears) + ", not " + std::to_string(in.lifeYears)};
    if (in.tireCategory && std::string_view("WXYZ").find(*in.tireCategory) == std::string_view::npos)
        return InputFault{std::nullopt, "tire_category", "must be one of W, X, Y, Z"};
    if (in.traffic.empty()) return InputFault{std::nullopt, "traffic", "has no aircraft: the evaluation needs at least one row"};
    for (size_t i = 0; i < in.traffic.size(); ++i) {
        if (auto fault = checkTrafficRow(in.traffic[i])) {
            fault->row = i;
            return fault;
        }
    }
    return std::nullopt;
}

double totalDepartures(double annualDepartures, double annualGrowthPct, int lifeYears) {
    const double growth = 1 + annualGrowthPct / 100;
    double years = 0, factor = 1;
    for (int y = 0; y < lifeYears; ++y) {
        years += factor;
        factor *= growth;
    }
    return annualDepartures * years;
}

}  // namespace dunaro
