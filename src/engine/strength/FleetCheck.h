#pragma once
// The fleet table: every aircraft of a list (the whole library, say) checked at its record's gross
// weight against one pavement strength code, with its rating (the ACN against a PCN, the ACR
// against a PCR), the ratio to the code's number, the tire check, the verdict and the maximum
// allowable gross weights. The aircraft are checked in parallel; an aircraft whose computation
// fails gets its message in its row, and the others go on.
#include <optional>
#include <string>
#include <vector>

#include "engine/strength/AcnCurve.h"
#include "engine/strength/StrengthAnalysis.h"

namespace dunaro {

struct FleetRow {
    int record = 0;
    std::string name;
    double recordWeightLb = 0;
    std::optional<AircraftCheck> check;  // none when the computation failed
    std::string error;                   // why it failed, one line
};

// The rows in the order of records. Throws AnalysisStopped after a stop (no table then).
std::vector<FleetRow> checkFleet(const AircraftLibrary& library, const std::vector<int>& records, const StrengthCode& code,
                                 bool new06Alphas, const BatchRun& run = {});

// The table as comma-separated text: the header and one line per row, in English units (the
// weight checked, which is the record's in a fleet table); empty fields where a value is missing,
// each line ended by lineEnd. Against a PCN
//   name,weight_lb,acn,ratio,tire_pressure_psi,tire_ok,verdict,max_weight_lb,max_weight_status,
//   max_overload_weight_lb,max_overload_weight_status,error
// and against a PCR the same with acr in place of acn (rating: the code's).
std::string fleetCsv(const std::vector<FleetRow>& rows, Rating rating, std::string_view lineEnd);

}  // namespace dunaro
