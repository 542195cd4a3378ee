// dunaro-cli curve: the ACN of one aircraft against its gross weight, flexible and rigid pavement
// on subgrade categories A to D, from a low to a high weight; the weights computed in parallel.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Outcomes.h"
#include "engine/core/NumberFormat.h"
#include "engine/strength/StrengthReport.h"
#include "engine/units/Units.h"

namespace dunaro::cli {

namespace {

// The weights in lb of the options given in lb or in kg.
CurveRange rangeOf(const CurveOptions& c, double recordWeightLb) {
    const auto lb = [](const std::optional<double>& inLb, const std::optional<double>& inKg) -> std::optional<double> {
        if (inKg) return *inKg * units::kLbPerKg;
        return inLb;
    };
    CurveRange range = defaultCurveRange(recordWeightLb);
    range.fromLb = lb(c.fromLb, c.fromKg).value_or(range.fromLb);
    range.toLb = lb(c.toLb, c.toKg).value_or(range.toLb);
    // Without a step, ten steps over the range given.
    const std::optional<double> step = lb(c.stepLb, c.stepKg);
    range.stepLb = step ? *step : range.toLb > range.fromLb ? (range.toLb - range.fromLb) / 10 : range.stepLb;
    return range;
}

}  // namespace

int runCurve(const CommonOptions& opt, const StrengthOptions& s, const CurveOptions& c, const std::string& name) {
    const Session session(executableFolder(), opt.libraryFile, opt.metric);
    const int record = session.findAircraft(name);
    const AnalysisAircraft aircraft = aircraftFromRecord(session.library, record, true);
    const std::string& acName = aircraft.gear.ACName;
    std::vector<double> weights;
    try {
        weights = curveWeights(rangeOf(c, aircraft.record.GrossWeight), aircraft.record.GrossWeight);
    } catch (const AnalysisError& e) {
        throw UsageError(acName + ": " + e.what());
    }

    const auto started = std::chrono::steady_clock::now();
    const std::vector<AcnCurvePoint> points = acnCurve(aircraft, acnSettings(aircraft.record, s.alpha06), weights);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    if (s.timing) printComputationTime(elapsed.count(), points.size(), "weights");

    // A weight at which an engine failed keeps the other pavement's ACNs and the other weights.
    int status = 0;
    for (const AcnCurvePoint& p : points) {
        if (p.fault.empty()) continue;
        std::cerr << acName << " at " << weightText(p.weightLb, session.units) << ": " << p.fault << '\n';
        status = 1;
    }
    const auto acns = [](const std::optional<CategoryAcns>& a) { return a ? nlohmann::json(*a) : nlohmann::json(nullptr); };
    if (s.csv) {
        std::cout << acnCurveCsv(points, "\n");
    } else if (opt.json) {
        nlohmann::json list = nlohmann::json::array();
        for (const AcnCurvePoint& p : points) {
            list.push_back({{"weight_lb", p.weightLb}, {"flexible", acns(p.flexible)}, {"rigid", acns(p.rigid)}});
            if (!p.fault.empty()) list.back()["error"] = p.fault;
        }
        std::cout << jsonText({{"aircraft", acName}, {"points", list}}) << '\n';
    } else {
        std::cout << acName << ": ACN against gross weight on flexible and rigid pavement, subgrade categories A to D\n\n"
                  << alignedTable(curveTable(points, session.units), "\n");
    }
    return status;
}

}  // namespace dunaro::cli
