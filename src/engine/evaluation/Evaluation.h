#pragma once
// The technical evaluation of a pavement's strength from its structure and its traffic: the
// strength number such that the traffic, expressed as departures of one aircraft, uses up exactly
// the pavement's life.
//
// Damage adds up by Miner's rule: each row's damage is its applied load repetitions over those
// the pavement allows it; the cumulative damage factor (CDF) of the traffic is their sum (1: the
// life is used up exactly). The critical aircraft is the row that does the most damage, not
// necessarily the heaviest. The whole traffic, as departures of the critical aircraft c, is
// n_eq = n_c x CDF / CDF_c; the maximum allowable gross weight W* of c is the weight at which n_eq
// of its departures give a CDF of 1, and the strength number is c's rating at W* (the PCN: its
// ACN, the PCR: its ACR) on the standard subgrade of the pavement's category. Each row's own
// maximum allowable weight is found alike, for the whole traffic expressed as its departures.
// Where the method tells lateral positions of the pavement apart (the flexible PCR), damage adds
// up position by position: the traffic's CDF is the largest sum, each row's damage is taken
// there, and the maximum allowable weights are those at which a row alone does a damage of 1 at
// its own worst position.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ParallelFor.h"
#include "engine/core/RunControl.h"
#include "engine/evaluation/EvaluationInput.h"
#include "engine/evaluation/EvaluationMethod.h"
#include "engine/strength/StrengthCode.h"

namespace dunaro {

// An input that breaks its limits (checkEvaluationInput), with the fault.
struct EvaluationInputError : std::invalid_argument {
    explicit EvaluationInputError(InputFault f);
    InputFault fault;
};

// A valid input from which no strength can be derived (no row does any damage, the critical row's
// weight or rating could not be computed, a strength no code can state), with why.
struct NoStrengthError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The maximum allowable weight of the critical aircraft counts as far above what it flies (an
// over-designed pavement) beyond this multiple of the larger of its row's gross weight and its
// record's, the aircraft's largest.
inline constexpr double kOverDesignedWeightFactor = 1.5;

// The CDF as every text shows it: to four decimals. The pavement counts as overloaded when the CDF
// so shown is above 1, never for a CDF that reads 1.0000.
inline constexpr const char* kCdfFormat = "0.0000";
std::string cdfText(double cdf);

struct EvaluatedRow {
    std::string aircraft;
    double grossWeightLb = 0;
    double annualDepartures = 0;
    double annualGrowthPct = 0;
    double totalDepartures = 0;   // over the life
    CoverageFigures figures;      // the method's load repetitions
    std::optional<LayeredFigures> layered;  // the PCR's response and stress ratio
    double cdf = 0;               // the row's damage (at the traffic's critical position)
    double damageShare = 0;       // of the traffic's CDF, 0 to 1
    // The row's own largest damage over the lateral positions and where it lies (the cdf and
    // none where the method tells one position apart), and its damage at every position.
    double largestCdf = 0;
    std::optional<double> largestAt_mm;
    std::vector<double> damageProfile;
    std::optional<double> ratingAtWeight;     // its ACN at its gross weight
    // The gross weight at which the whole traffic, as departures of this row's aircraft
    // (totalDepartures x CDF / cdf), uses up the life, and the rating there; none for a row that
    // does no damage, or when it could not be computed (fault says why).
    std::optional<double> maxWeightLb;
    std::optional<double> ratingAtMaxWeight;
    std::string fault;
};

struct PavementEvaluation {
    StrengthMethod method = StrengthMethod::PCN;
    double value = 0;             // the strength as computed: the critical row's rating at W*
    StrengthCode code;            // its number as codeNumber states it
    bool tireCategoryFromTraffic = true;  // the input set none
    double highestTirePressurePsi = 0;    // of the traffic's records
    double cdf = 0;
    size_t criticalRow = 0;       // 0-based
    // The lateral positions of the pavement the damages are given at (mm from its centre line,
    // ascending) and the one of the traffic's CDF; empty and none for a method of one position.
    std::vector<double> positions_mm;
    std::optional<size_t> criticalPosition;
    double equivalentAnnualDepartures = 0;  // of the critical aircraft: n_eq / life
    double maxAllowableWeightLb = 0;        // W*
    std::vector<std::string> notes;
    std::vector<EvaluatedRow> rows;
};

// Told of the progress: done of total steps (a row's damage, then each row's weights and ratings).
using EvaluationProgress = std::function<void(int done, int total, const std::string& text)>;

// The evaluation. Lets events run and honours a stop request through control (AnalysisStopped).
// Throws EvaluationInputError for an input out of its limits, NoStrengthError when no strength
// can be derived, AnalysisError when a row's damage cannot be computed (with the row named, the
// first such row), ComputationError on a run-time fault of an engine. The rows' damages, and then
// their weights, are the tasks of a batch plan on parallel's threads (one by default, in the
// order of the rows): with more, control and progress must be safe to call from any of them (the
// progress is told under a lock, its count in order).
PavementEvaluation evaluatePavement(const EvaluationInput& input, RunControl& control,
                                    const EvaluationProgress& progress = {}, const ParallelOptions& parallel = {1, {}});

// The critical aircraft's CDF against its gross weight: the damage that the whole traffic, as the
// critical aircraft's equivalent departures, does with the aircraft at each weight (the traffic's
// CDF at the aircraft's own weight, 1 at W*). A weight whose damage cannot be computed has none
// and its fault. Throws AnalysisStopped when control stopped it.
struct WeightDamage {
    double weightLb = 0;
    std::optional<double> cdf;
    std::string fault;
};
std::vector<WeightDamage> criticalDamageAgainstWeight(const EvaluationInput& input, const PavementEvaluation& result,
                                                      const std::vector<double>& weightsLb, RunControl& control);

// "traffic[2].annual_departures: must be 0 or more, not -5" (the row 0-based), "cbr: ...".
std::string inputFaultText(const InputFault& fault);

// The row as the messages name it: "row 3 (B737-800)", 1-based.
std::string rowName(size_t row, const std::string& aircraft);

}  // namespace dunaro
