#pragma once
// The evaluation file: a pavement evaluation's inputs as JSON, read by dunaro-cli evaluate and
// read and written by the evaluation window.
//
//   {"rating": "PCN" | "PCR",
//    "pavement": PCN {"type": "flexible", "thickness_in": t, "cbr": c}
//              | PCN {"type": "rigid", "thickness_in": h, "k_pci": k, "flexural_strength_psi": r}
//              | PCR {"type": "flexible", "layers": [{"thickness_mm": t, "modulus_mpa": e, "poisson": v}, ...],
//                     "subgrade_modulus_mpa": e, "subgrade_poisson": v}
//              | PCR {"type": "rigid", "layers": [the slab first, ...], "subgrade_modulus_mpa": e,
//                     "subgrade_poisson": v, "flexural_strength_mpa": r},
//    "life_years": 20,                          optional, default 20
//    "alpha": "original" | "revised06",         optional, flexible PCN pavement only; default "original"
//    "tire_category": "W" | "X" | "Y" | "Z",    optional; default from the traffic
//    "traffic": [{"aircraft": "B737-800", "gross_weight_lb": 174900 (or "gross_weight_kg"),
//                 "annual_departures": 3000, "annual_growth_pct": 0 (optional)}, ...]}
//
// The reader is strict: a field it does not know is refused rather than ignored, since a
// mistyped optional field ("life_year") would otherwise leave its default standing unseen.
// Aircraft are looked up as the command line looks them up (exact name, else the one name equal
// without regard to letter case), the external library's included.
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/evaluation/EvaluationInput.h"

namespace dunaro {

// A file that is not a valid evaluation, with one line naming the field (or the CSV line and
// column) at fault: "traffic[2].gross_weight_lb: expected a number, found a string".
struct EvaluationFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The largest evaluation file read: far more than any traffic table needs.
inline constexpr size_t kMaxEvaluationFileBytes = 16 * 1024 * 1024;

// Where the traffic comes from: the file itself, or a table read apart (dunaro-cli evaluate
// --traffic), in which case the file may leave its "traffic" out; traffic it holds is still read
// and checked, so that a file is valid or not on its own.
enum class TrafficSource { File, Elsewhere };

// The evaluation the text holds, its names looked up in library and every value checked against
// its limits (checkEvaluationInput; with the traffic elsewhere, an empty traffic is not a fault).
// Throws EvaluationFileError.
EvaluationInput parseEvaluation(std::string_view text, const AircraftLibrary& library,
                                TrafficSource traffic = TrafficSource::File);

// The file's text for input: the fields in the order above, numbers with the full precision of a
// double, each row's weight in the unit it carries, the optional fields only where they say
// something (an alpha family on flexible pavement, a tire category the engineer set).
std::string evaluationText(const EvaluationInput& input);

// The pavement as the file states it, and a structure as its PCR pavements state theirs (layers,
// subgrade_modulus_mpa, subgrade_poisson), as compact JSON texts for other JSON to hold.
std::string pavementJsonText(const EvaluatedPavement& pavement);
std::string structureJsonText(const PcrStructure& structure);

// Reads the file at path (a regular file of at most kMaxEvaluationFileBytes). Throws
// EvaluationFileError with the file's name and what is wrong.
EvaluationInput readEvaluationFile(const std::string& path, const AircraftLibrary& library,
                                   TrafficSource traffic = TrafficSource::File);

// Writes input to path safely: a new file beside it renamed over the old one, so that on any
// failure the old file stays whole. Returns the operating system's error, empty on success.
std::error_code writeEvaluationFile(const std::string& path, const EvaluationInput& input);

}  // namespace dunaro
