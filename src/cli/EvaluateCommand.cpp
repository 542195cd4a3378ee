// dunaro-cli evaluate: the technical evaluation of a pavement from an evaluation file (its
// pavement and traffic, or the traffic of a CSV file): the code, the CDF, the critical aircraft
// and one row per aircraft, as text, JSON or CSV. The files are only read.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CliSession.h"
#include "cli/CodeJson.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Outcomes.h"
#include "engine/evaluation/EvaluationFile.h"
#include "engine/evaluation/EvaluationReport.h"
#include "engine/evaluation/TrafficCsv.h"
#include "engine/strength/AcnAtWeight.h"
#include "engine/units/Units.h"

namespace dunaro::cli {

namespace {

nlohmann::json orNull(const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); }

nlohmann::json kgOf(const std::optional<double>& lb) {
    return lb ? nlohmann::json(*lb / units::kLbPerKg) : nlohmann::json(nullptr);
}

nlohmann::json evaluationJson(const EvaluationInput& in, const PavementEvaluation& r) {
    nlohmann::json rows = nlohmann::json::array();
    for (const EvaluatedRow& row : r.rows) {
        nlohmann::json j = {{"aircraft", row.aircraft},
                            {"gross_weight_lb", row.grossWeightLb},
                            {"gross_weight_kg", row.grossWeightLb / units::kLbPerKg},
                            {"annual_departures", row.annualDepartures},
                            {"annual_growth_pct", row.annualGrowthPct},
                            {"total_departures", row.totalDepartures},
                            {"cdf", row.cdf},
                            {"damage_share", row.damageShare},
                            {"max_allowable_weight_lb", orNull(row.maxWeightLb)},
                            {"max_allowable_weight_kg", kgOf(row.maxWeightLb)},
                            {"rating_at_weight", orNull(row.ratingAtWeight)},
                            {"rating_at_max_weight", orNull(row.ratingAtMaxWeight)},
                            {"pass_to_coverage", row.figures.passToCoverage},
                            {"coverages", row.figures.coverages},
                            {"allowable_coverages", orNull(row.figures.allowableCoverages)}};
        if (row.layered && row.layered->stressRatio) {
            j["stress_mpa"] = row.layered->response;
            j["stress_ratio"] = *row.layered->stressRatio;
        } else if (row.layered) {
            j["subgrade_strain"] = row.layered->response;
        }
        if (r.criticalPosition) {
            j["largest_cdf"] = row.largestCdf;
            j["largest_cdf_at_mm"] = orNull(row.largestAt_mm);
        }
        if (!row.fault.empty()) j["error"] = row.fault;
        rows.push_back(std::move(j));
    }
    nlohmann::json j = {{"rating", methodName(r.method)},
                        {"value", r.value},
                        {"code", codeJson(r.code)},
                        {"cdf", r.cdf},
                        {"critical_aircraft", r.rows[r.criticalRow].aircraft},
                        {"critical_row", r.criticalRow},
                        {"equivalent_annual_departures", r.equivalentAnnualDepartures},
                        {"max_allowable_weight_lb", r.maxAllowableWeightLb},
                        {"max_allowable_weight_kg", r.maxAllowableWeightLb / units::kLbPerKg},
                        {"notes", r.notes},
                        {"pavement", nlohmann::json::parse(pavementJsonText(in.pavement))},
                        {"life_years", in.lifeYears},
                        {"aircraft", std::move(rows)}};
    if (std::holds_alternative<FlexiblePcnPavement>(in.pavement))
        j["alpha"] = in.alpha == AlphaFamily::Original ? "original" : "revised06";
    if (r.criticalPosition) j["critical_position_mm"] = r.positions_mm[*r.criticalPosition];
    return j;
}

}  // namespace

int runEvaluate(const CommonOptions& opt, const EvaluateOptions& e) {
    if (opt.json && e.csv) throw UsageError("give --json or --csv, not both");
    const Session session(executableFolder(), opt.libraryFile, opt.metric);
    EvaluationInput input;
    try {
        const bool ownTraffic = !e.trafficCsv.empty();
        input = readEvaluationFile(e.file, session.library, ownTraffic ? TrafficSource::Elsewhere : TrafficSource::File);
        if (ownTraffic) input.traffic = readTrafficCsvFile(e.trafficCsv, session.library);
    } catch (const EvaluationFileError& error) {
        throw UsageError(error.what());
    }

    const auto started = std::chrono::steady_clock::now();
    NoRunControl control;
    PavementEvaluation result;
    try {
        result = evaluatePavement(input, control, {}, ParallelOptions{});
    } catch (const EvaluationInputError& error) {
        throw UsageError(error.what());
    } catch (const NoStrengthError& error) {
        std::cerr << "dunaro-cli: no strength can be derived: " << error.what() << '\n';
        return 1;
    } catch (const AnalysisError& error) {
        std::cerr << "dunaro-cli: " << error.what() << '\n';
        return 1;
    }
    if (e.timing)
        printComputationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                             input.traffic.size(), "traffic rows");

    if (e.csv) std::cout << evaluationCsv(result, "\n");
    else if (opt.json) std::cout << jsonText(evaluationJson(input, result)) << '\n';
    else
        std::cout << reportText(evaluationSummary(input, result, session.units), "\n") << '\n'
                  << alignedTable(evaluationTable(result, session.units), "\n") << "* the critical aircraft\n";
    return 0;
}

}  // namespace dunaro::cli
