#pragma once
// A traffic row of a built-in aircraft for the evaluation's tests: at its record's gross weight
// unless another is given (lb), with its annual departures and no growth.
#include <string>

#include "BuiltinAircraft.h"
#include "engine/evaluation/EvaluationInput.h"

namespace dunaro::testing {

inline TrafficRow trafficRow(const std::string& name, double annualDepartures, double weightLb = 0) {
    TrafficRow row;
    row.record = builtinAircraft(name).record;
    row.grossWeight = weightLb > 0 ? weightLb : row.record.GrossWeight;
    row.annualDepartures = annualDepartures;
    return row;
}

}  // namespace dunaro::testing
