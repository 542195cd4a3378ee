#include "engine/strength/FleetCheck.h"

#include "engine/core/CsvText.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

std::string field(const std::optional<double>& value, std::string_view pattern) {
    return value ? formatNumber(*value, pattern) : std::string();
}

// The allowable weight and its status as two fields; a check whose tire pressure rules out every
// weight has no search.
std::string weightFields(const std::optional<AllowableWeights>& weights, const WeightSearchResult AllowableWeights::*search) {
    if (!weights) return ",tire pressure";
    const WeightSearchResult& r = (*weights).*search;
    return field(allowableWeightLb(r), "0") + "," + std::string(weightSearchStatusText(r.status));
}

}  // namespace

std::vector<FleetRow> checkFleet(const AircraftLibrary& library, const std::vector<int>& records, const StrengthCode& code,
                                 bool new06Alphas, const BatchRun& run) {
    const std::atomic<bool> never{false};
    std::vector<FleetRow> rows(records.size());
    parallelFor(
        records.size(),
        [&](size_t i) {
            FleetRow& row = rows[i];
            row.record = records[i];
            row.name = library[row.record].ACName;
            row.recordWeightLb = library[row.record].GrossWeight;
            StopFlagControl control(run.stop != nullptr ? *run.stop : never);
            try {
                const AnalysisAircraft aircraft = aircraftFromRecord(library, row.record, true);
                row.check = checkAircraft(aircraft, acnSettings(aircraft.record, new06Alphas), code, row.recordWeightLb, control);
            } catch (const AnalysisStopped&) {
                throw;
            } catch (const std::exception& e) {
                row.error = faultText(e);
            }
            if (run.finished != nullptr) ++*run.finished;
        },
        run.parallel);
    return rows;
}

std::string fleetCsv(const std::vector<FleetRow>& rows, Rating rating, std::string_view lineEnd) {
    std::string csv = "name,weight_lb," + std::string(ratingKey(rating)) +
                      ",ratio,tire_pressure_psi,tire_ok,verdict,max_weight_lb,max_weight_status,"
                      "max_overload_weight_lb,max_overload_weight_status,error";
    csv += lineEnd;
    for (const FleetRow& row : rows) {
        csv += csvName(row.name) + "," + formatNumber(row.check ? row.check->weightLb : row.recordWeightLb, "0.#") + ",";
        if (const auto& c = row.check) {
            csv += formatNumber(c->rating, "0.000") + "," + formatNumber(c->check.ratio, "0.0000") + "," +
                   formatNumber(c->tirePressure.psi(), "0.###") + "," + (c->check.tireWithinLimit ? "yes" : "no") + "," +
                   std::string(verdictText(c->check.verdict)) + "," + weightFields(c->allowable, &AllowableWeights::atPcn) +
                   "," + weightFields(c->allowable, &AllowableWeights::atOverloadLimit) + ",";
        } else {
            csv += ",,,,,,,,," + csvName(row.error);
        }
        csv += lineEnd;
    }
    return csv;
}

}  // namespace dunaro
