#pragma once
// The texts of a pavement evaluation in display units, the same on the command line, in the
// evaluation window and in its printed report: the summary lines (the code, the pavement and the
// settings it was computed from, the CDF, the critical aircraft, the equivalent departures, the
// maximum allowable weight, the notes), the table of the aircraft, and its rows as CSV.
#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluation/Evaluation.h"
#include "engine/strength/StrengthReport.h"
#include "engine/units/UnitSystem.h"

namespace dunaro {

// "flexible pavement, evaluation thickness 30.00 in, subgrade CBR 6.00", "flexible pavement,
// 2 layers of 506.0 mm on a subgrade of 80 MPa". A PCR's structure is in the ACR's own units.
std::string pavementText(const EvaluatedPavement& pavement, const UnitSystem& u);

// A PCR pavement's structure, a line per layer from the top and one for the subgrade:
// "Layer 1 (slab)", "400.0 mm, E 27,579 MPa, v 0.15"; none for a PCN pavement.
std::vector<ReportLine> structureLines(const EvaluatedPavement& pavement);

// The summary: the code and what it says, the computed strength, the pavement (a PCR's structure
// layer by layer), the life, the alpha factors (flexible PCN pavement), the tire pressure category
// and where it comes from, how a PCR counts the damage, the CDF (and the flexible PCR's critical
// strip), the critical aircraft with its row and share, the equivalent annual departures, the
// maximum allowable weight and the notes.
std::vector<ReportLine> evaluationSummary(const EvaluationInput& input, const PavementEvaluation& result,
                                          const UnitSystem& u);

// One row per aircraft: row number (the critical one marked "*"), aircraft, gross weight, annual
// departures, growth, total departures, pass-to-coverage ratio, coverages, allowable coverages
// ("unlimited"), CDF, share of the damage, rating at the gross weight, maximum allowable weight
// and the rating there ("-" where none). A PCR adds the response its damage comes from (the
// subgrade strain, or the slab's tension and its stress ratio) before the P/C, and the flexible
// PCR each row's own largest CDF and where it lies after the CDF.
TextTable evaluationTable(const PavementEvaluation& result, const UnitSystem& u);

// The rows as CSV in English units and kg, each number in fixed decimals (weights to a tenth of a
// pound or a gram, ratings to three decimals, the CDF and shares to six), empty cells where there
// is no number (unlimited allowable coverages among them), the critical row marked "yes",
// why a row has no maximum weight in the last column "error"; lines ended by lineEnd. A PCR adds
// before "critical" its response: subgrade_strain, largest_cdf and largest_cdf_at_mm (flexible),
// stress_mpa and stress_ratio (rigid).
std::string evaluationCsv(const PavementEvaluation& result, std::string_view lineEnd);

}  // namespace dunaro
