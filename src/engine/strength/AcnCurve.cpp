#include "engine/strength/AcnCurve.h"

#include <cmath>
#include <string>

#include "engine/core/CsvText.h"
#include "engine/core/NumberFormat.h"
#include "engine/strength/StrengthAnalysis.h"

namespace dunaro {

namespace {

std::string lbs(double weight) { return formatNumber(weight, "#,###,##0") + " lbs"; }

}  // namespace

CurveRange defaultCurveRange(double recordWeightLb) { return {recordWeightLb / 2, recordWeightLb, recordWeightLb / 20}; }

std::vector<double> curveWeights(const CurveRange& range, double recordWeightLb) {
    const WeightRange allowed = grossWeightRange(recordWeightLb);
    for (const double w : {range.fromLb, range.toLb})
        if (!std::isfinite(w) || !allowed.holds(w))
            throw AnalysisError("the weights of the curve must lie between " + lbs(allowed.lowestLb) + " and " +
                                lbs(allowed.highestLb));
    if (range.fromLb > range.toLb) throw AnalysisError("the lowest weight of the curve is above its highest weight");
    if (!std::isfinite(range.stepLb) || range.stepLb <= 0)
        throw AnalysisError("the weight step of the curve is not a number greater than 0");
    const double steps = std::floor((range.toLb - range.fromLb) / range.stepLb);
    if (steps + 2 > kMaxCurvePoints)
        throw AnalysisError("the curve would have more than " + std::to_string(kMaxCurvePoints) +
                            " points; take a larger weight step");
    std::vector<double> weights;
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        const double w = range.fromLb + i * range.stepLb;
        if (range.toLb - w > 1e-3 * range.stepLb) weights.push_back(w);
    }
    weights.push_back(range.toLb);
    return weights;
}

std::vector<AcnCurvePoint> acnCurve(const AnalysisAircraft& aircraft, const AnalysisSettings& settings,
                                    const std::vector<double>& weightsLb, const BatchRun& run) {
    const std::atomic<bool> never{false};
    std::vector<AcnCurvePoint> points(weightsLb.size());
    parallelFor(
        weightsLb.size(),
        [&](size_t i) {
            StopFlagControl control(run.stop != nullptr ? *run.stop : never);
            AcnCurvePoint& p = points[i];
            p.weightLb = weightsLb[i];
            const auto acns = [&](char pavement, std::optional<CategoryAcns>& into) {
                try {
                    into = pavementAcns(aircraftAtWeight(aircraft, p.weightLb), settings, pavement, control);
                } catch (const AnalysisStopped&) {
                    throw;
                } catch (const std::exception& e) {
                    p.fault += (p.fault.empty() ? "" : "; ") + faultText(e);
                }
            };
            acns('F', p.flexible);
            acns('R', p.rigid);
            if (run.finished != nullptr) ++*run.finished;
        },
        run.parallel);
    return points;
}

std::string acnCurveCsv(const std::vector<AcnCurvePoint>& points, std::string_view lineEnd) {
    std::string csv = "weight_lb,flex_acn_A,flex_acn_B,flex_acn_C,flex_acn_D,rigid_acn_A,rigid_acn_B,rigid_acn_C,rigid_acn_D,error";
    csv += lineEnd;
    for (const AcnCurvePoint& p : points) {
        csv += formatNumber(p.weightLb, "0.#");
        for (const std::optional<CategoryAcns>* acns : {&p.flexible, &p.rigid}) {
            if (!*acns) csv += ",,,,";
            else
                for (const double acn : **acns) csv += "," + formatNumber(acn, "0.000");
        }
        csv += "," + (p.fault.empty() ? std::string() : csvName(p.fault)) + std::string(lineEnd);
    }
    return csv;
}

}  // namespace dunaro
