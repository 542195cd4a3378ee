#include "engine/evaluation/PcrRow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/analysis/AcrAnalysis.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/RootSearch.h"
#include "engine/strength/AcnAtWeight.h"
#include "engine/strength/RatingAtWeight.h"

namespace dunaro {

namespace {

// The weight search works on the logarithms of the weight and of the damage, in which the damage
// is nearly a straight line: it grows like the strain to the power 8.1 and, in the fatigue of
// concrete, the stress ratio's exponential; a weight changes either about in proportion.
constexpr double kLogTolerance = 1e-10;
constexpr double kDamageSlope = 8;
constexpr int kMaxEvaluations = 60;
// The logarithm of "no damage" (a slab below its endurance limit), as a finite number.
const double kNoDamage = std::log(std::numeric_limits<double>::min());

std::string lbs(double weightLb) { return formatNumber(weightLb, "#,###,##0") + " lbs"; }

}  // namespace

PcrRow::PcrRow(const TrafficRow& row, const layered::Structure& structure, double depth_mm, layered::Side side, char pavement,
               char subgrade, RunControl& control)
    : aircraft_(aircraftFromRecord(row.record, row.externalGroup, true)),
      settings_(acnSettings(row.record, false)),
      rowWeightLb_(row.grossWeightLb()),
      pavement_(pavement),
      subgrade_(subgrade),
      control_(control),
      responses_(structure, depth_mm, side) {}

double PcrRow::ratingAt(double weightLb) {
    return ratingAtWeight(aircraft_, settings_, Rating::ACR, pavement_, subgrade_, control_)(weightLb);
}

acr::AcrGear PcrRow::gearAt(double weightLb) const {
    if (control_.stopRequested()) throw AnalysisStopped();
    acr::AcrGear gear = acrGearOf(aircraft_, weightLb);
    acr::checkGear(gear);
    return gear;
}

std::vector<layered::Response> PcrRow::underTires(const acr::AcrGear& gear) const {
    StopPoll poll(control_);
    try {
        return responses_.underTires(gear, poll);
    } catch (const ComputationError& e) {
        // A gear the layered analysis refuses on this structure is the row's to report, no fault.
        if (e.kind() != FailureKind::NotServed) throw;
        throw AnalysisError(e.description());
    }
}

double PcrRow::weightOfUnitDamage(const std::function<double(double weightLb)>& damageAt) const {
    const double record = aircraft_.record.GrossWeight;
    RootSearchOptions o;
    o.lo = std::log(kLightestSearched * record);
    const double heaviest = std::max(kHeaviestSearched * record, rowWeightLb_);
    o.hi = std::log(heaviest);
    o.increasing = true;
    o.tolerance = kLogTolerance;
    o.maxEvaluations = kMaxEvaluations;
    o.first = std::clamp(std::log(rowWeightLb_), o.lo, o.hi);
    o.slope = kDamageSlope;
    const RootSearchResult r = findRoot(
        [&](double logWeight) -> RootValue {
            try {
                const double d = damageAt(std::exp(logWeight));
                return d > 0 ? std::log(d) : kNoDamage;
            } catch (const AnalysisError& e) {
                return RootValue::failed(e.what());
            }
        },
        o);
    switch (r.status) {
    case RootStatus::Found: return std::exp(r.point.x);
    case RootStatus::BelowRange:
        throw AnalysisError("the maximum allowable weight lies below a tenth of the aircraft's gross weight in the library (" +
                            lbs(kLightestSearched * record) + "): there these departures already use up more than the life");
    case RootStatus::AboveRange:
        throw AnalysisError("the maximum allowable weight lies above " + lbs(heaviest) +
                            ", the heaviest weight the evaluation computes the aircraft at: there these departures use up " +
                            formatNumber(100 * std::exp(r.point.f), "0.0##") + " % of the life");
    case RootStatus::NotConverged: throw AnalysisError("the search for the maximum allowable weight did not converge");
    case RootStatus::Transient: throw AnalysisError("at a gross weight of " + lbs(std::exp(r.failedAt)) + ": " + r.failure);
    case RootStatus::Stopped: break;
    }
    throw AnalysisStopped();
}

}  // namespace dunaro
