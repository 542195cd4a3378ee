#include "engine/evaluation/EvaluationReport.h"

#include "engine/acr/FlexibleDamage.h"
#include "engine/core/CsvText.h"
#include "engine/core/NumberFormat.h"
#include "engine/evaluation/PcrStructure.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

constexpr const char* kNone = "-";

std::string count(double v) { return formatNumber(v, "#,###,##0"); }

std::string ratingText(const std::optional<double>& v) { return v ? formatNumber(*v, "0.00") : kNone; }

std::string weightCell(const std::optional<double>& lb, const UnitSystem& u) {
    return lb ? formatNumber(*lb * u.WeightFactor, u.WeightFormat) : kNone;
}

// A number of a CSV cell in the decimals its quantity is stated to, empty where there is none.
std::string cell(const std::optional<double>& v, const char* pattern) { return v ? formatNumber(*v, pattern) : std::string(); }

std::string tireSource(const PavementEvaluation& r, const UnitSystem& u) {
    if (!r.tireCategoryFromTraffic) return "as set by the engineer";
    if (r.code.pavement == 'R') return "the category of rigid pavement, whose slab spreads the tire load";
    return "the most restrictive that admits the traffic's highest tire pressure of " +
           formatNumber(r.highestTirePressurePsi * u.PressureFactor, u.PressureFormat) + " " + u.PressureUnit + " (" +
           formatNumber(r.highestTirePressurePsi / units::kPsiPerMPa, "0.00") + " MPa)";
}

const PcrStructure& structureOf(const EvaluatedPavement& pavement) {
    if (const auto* f = std::get_if<FlexiblePcrPavement>(&pavement)) return f->structure;
    return std::get<RigidPcrPavement>(pavement).structure;
}

std::string materialText(double modulus_mpa, double poisson) {
    return "E " + formatNumber(modulus_mpa, "#,##0.#") + " MPa, v " + formatNumber(poisson, "0.00#");
}

// How the PCR counts the damage, in a line.
std::string damageModelText(bool rigid) {
    if (rigid)
        return "the ACR's tension at the bottom of the slab under the tire centres (the slab sliding on what lies below "
               "it), the Portland Cement Association's fatigue relation of concrete for the stress ratio, coverages by the "
               "program's rigid pass-to-coverage ratio";
    return "the ACR's flexible model on this structure: the vertical strain at the top of the subgrade under each tire, "
           "the ACR's failure law, the tires' coverages of " +
           formatNumber(acr::kStripWidth_mm, "0") + " mm strips across a wander of " +
           formatNumber(acr::kWanderStandardDeviation_mm, "0") +
           " mm, one pass per departure, every main leg at its lateral position";
}

bool isPcr(const PavementEvaluation& r) { return r.method == StrengthMethod::PCR; }

}  // namespace

std::string pavementText(const EvaluatedPavement& pavement, const UnitSystem& u) {
    const auto length = [&](double in) { return formatNumber(in * u.LengthFactor, u.LengthFormat) + " " + u.LengthUnit; };
    if (const auto* f = std::get_if<FlexiblePcnPavement>(&pavement))
        return "flexible pavement, evaluation thickness " + length(f->thicknessIn) + ", subgrade CBR " +
               formatNumber(f->cbr, "0.00");
    if (const auto* r = std::get_if<RigidPcnPavement>(&pavement))
        return "rigid pavement, slab thickness " + length(r->thicknessIn) + ", k " + formatNumber(r->kPci * u.KFactor, u.KFormat) +
               " " + u.KUnit + ", flexural strength " + formatNumber(r->flexuralStrengthPsi * u.PressureFactor, u.PressureFormat) +
               " " + u.PressureUnit;
    const PcrStructure& s = structureOf(pavement);
    const std::string layers = std::to_string(s.layers.size()) + (s.layers.size() == 1 ? " layer" : " layers") + " of " +
                               formatNumber(subgradeDepth_mm(s), "#,##0.0") + " mm on a subgrade of " +
                               formatNumber(s.subgradeModulus_mpa, "#,##0.#") + " MPa";
    if (const auto* r = std::get_if<RigidPcrPavement>(&pavement))
        return "rigid pavement, " + layers + ", concrete flexural strength " + formatNumber(r->flexuralStrength_mpa, "0.00") +
               " MPa";
    return "flexible pavement, " + layers;
}

std::vector<ReportLine> structureLines(const EvaluatedPavement& pavement) {
    if (ratingOf(pavement) != StrengthMethod::PCR) return {};
    const PcrStructure& s = structureOf(pavement);
    std::vector<ReportLine> lines;
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const PcrLayer& l = s.layers[i];
        lines.push_back({"Layer " + std::to_string(i + 1) + (i == 0 && isRigid(pavement) ? " (slab)" : ""),
                         formatNumber(l.thickness_mm, "#,##0.0") + " mm, " + materialText(l.modulus_mpa, l.poisson)});
    }
    lines.push_back({"Subgrade", materialText(s.subgradeModulus_mpa, s.subgradePoisson)});
    return lines;
}

std::vector<ReportLine> evaluationSummary(const EvaluationInput& in, const PavementEvaluation& r, const UnitSystem& u) {
    const std::string method(methodName(r.method));
    const std::string rated(ratingName(isPcr(r) ? Rating::ACR : Rating::ACN));
    const EvaluatedRow& c = r.rows[r.criticalRow];
    std::vector<ReportLine> lines = {
        {"Pavement strength", strengthCodeText(r.code)},
        {"", codeDescription(r.code)},
        {method, formatNumber(r.code.value, "0.#") + " (computed " + formatNumber(r.value, "0.00") + ", the " + rated +
                     " of the critical aircraft at its maximum allowable weight)"},
        {"Pavement", pavementText(in.pavement, u) + ", subgrade category " + r.code.subgrade},
    };
    for (ReportLine& line : structureLines(in.pavement)) lines.push_back(std::move(line));
    lines.push_back({"Life", std::to_string(in.lifeYears) + " years"});
    if (std::holds_alternative<FlexiblePcnPavement>(in.pavement))
        lines.push_back({"Alpha factors", in.alpha == AlphaFamily::Original ? "original (design chart)" : "revised '06"});
    lines.push_back({"Tire pressure category", std::string(1, std::get<char>(r.code.tire)) + ", " + tireSource(r, u)});
    if (isPcr(r)) lines.push_back({"Damage", damageModelText(isRigid(in.pavement))});
    lines.push_back({"Cumulative damage factor", cdfText(r.cdf)});
    if (r.criticalPosition)
        lines.push_back({"Critical strip", "centred " + formatNumber(r.positions_mm[*r.criticalPosition], "#,##0") +
                                               " mm from the pavement's centre line, where the damages add up to the most"});
    lines.push_back({"Critical aircraft", c.aircraft + " (row " + std::to_string(r.criticalRow + 1) + "), " +
                                              formatNumber(100 * c.damageShare, "0.0") + " % of the damage"});
    lines.push_back({"Equivalent annual departures", count(r.equivalentAnnualDepartures) + " of the critical aircraft"});
    lines.push_back({"Maximum allowable weight", weightText(r.maxAllowableWeightLb, u) + " (the critical aircraft, at " +
                                                     count(r.equivalentAnnualDepartures) + " annual departures)"});
    for (const std::string& note : r.notes) lines.push_back({"Note", note});
    return lines;
}

TextTable evaluationTable(const PavementEvaluation& r, const UnitSystem& u) {
    const std::string rated(ratingName(isPcr(r) ? Rating::ACR : Rating::ACN));
    const bool lateral = r.criticalPosition.has_value();
    const bool rigidPcr = isPcr(r) && r.code.pavement == 'R';
    const std::string weight = ", " + u.WeightUnit;
    std::vector<std::string> titles = {"Row", "Aircraft", "Gross weight" + weight, "Annual departures", "Growth, %", "Total departures"};
    if (isPcr(r)) titles.push_back(rigidPcr ? "Stress, MPa" : "Strain, 1E-6");
    if (rigidPcr) titles.push_back("SR");
    for (const char* t : {"P/C", "Coverages", "Allowable coverages", "CDF"}) titles.push_back(t);
    if (lateral) titles.insert(titles.end(), {"Largest CDF", "at, mm"});
    for (const std::string& t : {std::string("Share, %"), rated, "Max. weight" + weight, rated + " at max. weight"})
        titles.push_back(t);
    TextTable t = {titles};
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const EvaluatedRow& row = r.rows[i];
        const CoverageFigures& f = row.figures;
        std::vector<std::string> cells = {std::to_string(i + 1) + (i == r.criticalRow ? "*" : ""), row.aircraft,
                                          formatNumber(row.grossWeightLb * u.WeightFactor, u.WeightFormat),
                                          count(row.annualDepartures), formatNumber(row.annualGrowthPct, "0.0#"),
                                          count(row.totalDepartures)};
        if (isPcr(r)) {
            const double response = row.layered ? row.layered->response : 0;
            cells.push_back(rigidPcr ? formatNumber(response, "0.000") : formatNumber(1e6 * response, "#,##0.0"));
        }
        if (rigidPcr) cells.push_back(row.layered && row.layered->stressRatio ? formatNumber(*row.layered->stressRatio, "0.0000") : kNone);
        cells.insert(cells.end(), {formatNumber(f.passToCoverage, "0.00"), count(f.coverages),
                                   f.allowableCoverages ? count(*f.allowableCoverages) : "unlimited", cdfText(row.cdf)});
        if (lateral)
            cells.insert(cells.end(), {cdfText(row.largestCdf),
                                       row.largestAt_mm ? formatNumber(*row.largestAt_mm, "#,##0") : kNone});
        cells.insert(cells.end(), {formatNumber(100 * row.damageShare, "0.0"), ratingText(row.ratingAtWeight),
                                   weightCell(row.maxWeightLb, u), ratingText(row.ratingAtMaxWeight)});
        t.push_back(std::move(cells));
    }
    return t;
}

std::string evaluationCsv(const PavementEvaluation& r, std::string_view lineEnd) {
    const bool lateral = r.criticalPosition.has_value();
    const bool rigidPcr = isPcr(r) && r.code.pavement == 'R';
    std::string text = "row,aircraft,gross_weight_lb,gross_weight_kg,annual_departures,annual_growth_pct,total_departures,"
                       "pass_to_coverage,coverages,allowable_coverages,cdf,damage_share,rating_at_weight,"
                       "max_allowable_weight_lb,max_allowable_weight_kg,rating_at_max_weight,";
    if (isPcr(r)) text += rigidPcr ? "stress_mpa,stress_ratio," : "subgrade_strain,largest_cdf,largest_cdf_at_mm,";
    text += "critical,error";
    text += lineEnd;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const EvaluatedRow& row = r.rows[i];
        const std::optional<double> maxKg = row.maxWeightLb ? std::optional(*row.maxWeightLb / units::kLbPerKg) : std::nullopt;
        text += std::to_string(i + 1) + "," + csvName(row.aircraft) + "," + cell(row.grossWeightLb, "0.#") + "," +
                cell(row.grossWeightLb / units::kLbPerKg, "0.###") + "," + cell(row.annualDepartures, "0.###") + "," +
                cell(row.annualGrowthPct, "0.###") + "," + cell(row.totalDepartures, "0.###") + "," +
                cell(row.figures.passToCoverage, "0.00") + "," + cell(row.figures.coverages, "0.###") + "," +
                cell(row.figures.allowableCoverages, "0.###") + "," + cell(row.cdf, "0.000000") + "," +
                cell(row.damageShare, "0.000000") + "," + cell(row.ratingAtWeight, "0.000") + "," + cell(row.maxWeightLb, "0.#") +
                "," + cell(maxKg, "0.###") + "," + cell(row.ratingAtMaxWeight, "0.000") + ",";
        if (isPcr(r)) {
            const std::optional<double> response = row.layered ? std::optional(row.layered->response) : std::nullopt;
            if (rigidPcr)
                text += cell(response, "0.000000") + "," + cell(row.layered ? row.layered->stressRatio : std::nullopt, "0.000000") + ",";
            else
                text += cell(response, "0.000000000") + "," + cell(row.largestCdf, "0.000000") + "," +
                        cell(lateral ? row.largestAt_mm : std::nullopt, "0.#") + ",";
        }
        text += std::string(i == r.criticalRow ? "yes" : "") + "," + (row.fault.empty() ? std::string() : csvName(row.fault));
        text += lineEnd;
    }
    return text;
}

}  // namespace dunaro
