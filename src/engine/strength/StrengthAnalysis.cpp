#include "engine/strength/StrengthAnalysis.h"

#include <cmath>
#include <string>

#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {

std::string faultText(const std::exception& error) {
    if (dynamic_cast<const AnalysisError*>(&error) != nullptr) return error.what();
    const ComputationError e = asComputationError(error);
    return "error " + std::to_string(e.number()) + " in " + e.source() + ": " + e.description();
}

WeightRange grossWeightRange(double recordWeightLb) { return {0.1 * recordWeightLb, 10 * recordWeightLb}; }

std::optional<std::string> recordWeightFault(double recordWeightLb) {
    if (std::isfinite(recordWeightLb) && recordWeightLb > 0) return std::nullopt;
    return "the record's gross weight of " + formatNumber(recordWeightLb, "#,###,##0") + " lbs is not a weight greater than 0";
}

void requireRecordWeight(double recordWeightLb) {
    if (const std::optional<std::string> fault = recordWeightFault(recordWeightLb)) throw AnalysisError(*fault);
}

std::optional<double> allowableWeightLb(const WeightSearchResult& result) {
    if (result.status == WeightSearchStatus::NoWeightPermitted) return std::nullopt;
    return result.weightLb;
}

AircraftCheck ratedCheck(const RatingAtWeight& ratingAt, double recordWeightLb, TirePressure tirePressure,
                         const StrengthCode& code, double weightLb) {
    requireRecordWeight(recordWeightLb);
    const WeightRange range = grossWeightRange(recordWeightLb);
    if (!std::isfinite(weightLb) || !range.holds(weightLb))
        throw AnalysisError("the gross weight must lie between " + formatNumber(range.lowestLb, "#,###,##0") + " and " +
                            formatNumber(range.highestLb, "#,###,##0") + " lbs");
    AircraftCheck c;
    c.weightLb = weightLb;
    c.recordWeightLb = recordWeightLb;
    c.tirePressure = tirePressure;
    c.rating = ratingAt(weightLb);
    c.check = checkAgainstCode(c.rating, tirePressure, code);
    return c;
}

AircraftCheck checkAtWeight(const RatingAtWeight& ratingAt, double recordWeightLb, TirePressure tirePressure,
                            const StrengthCode& code, double weightLb, const ParallelOptions& parallel) {
    AircraftCheck c = ratedCheck(ratingAt, recordWeightLb, tirePressure, code, weightLb);
    if (c.check.tireWithinLimit) {
        const std::optional<double> atRecord = weightLb == recordWeightLb ? std::optional(c.rating) : std::nullopt;
        c.allowable = allowableWeights(ratingAt, recordWeightLb, code, atRecord, parallel);
    }
    return c;
}

AircraftCheck checkAircraft(const AnalysisAircraft& aircraft, const AnalysisSettings& settings, const StrengthCode& code,
                            double weightLb, RunControl& control, const ParallelOptions& parallel) {
    const TirePressure tire{aircraft.gear.TirePressure, PressureUnit::psi};
    return checkAtWeight(ratingAtWeight(aircraft, settings, ratingOf(code), code.pavement, code.subgrade, control),
                         static_cast<double>(aircraft.record.GrossWeight), tire, code, weightLb, parallel);
}

}  // namespace dunaro
