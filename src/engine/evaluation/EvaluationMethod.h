#pragma once
// The part of a pavement evaluation that depends on the pavement and the rating: how one
// aircraft damages the pavement, at what weight a number of its departures uses the life up
// exactly, and its rating at a weight. The rest (the traffic, its growth, Miner's sum, the
// critical aircraft, the equivalent departures, the code) is the evaluation's own
// (Evaluation.h) and the same for every method.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunControl.h"
#include "engine/evaluation/EvaluationInput.h"
#include "engine/strength/StrengthCode.h"

namespace dunaro {

// The load repetitions of a method that counts coverages: the departures turned into coverages by
// the gear's pass-to-coverage ratio, and the coverages the pavement allows the aircraft. The
// flexible PCR counts them on the strip where the aircraft does its own largest damage: the
// passes per coverage of that strip, its coverages, and the coverages that would do a damage of 1
// there at the strains of the tires that cover it.
struct CoverageFigures {
    double passToCoverage = 0;                 // the program's, to two decimals as it shows it; the
                                               // flexible PCR's strip's unrounded
    double coverages = 0;                      // total departures / passToCoverage
    std::optional<double> allowableCoverages;  // none: unlimited, the aircraft does no damage
};

// What the PCR's layered elastic analysis finds for the aircraft at its weight: the response its
// criterion reads.
struct LayeredFigures {
    // Flexible: the largest vertical compressive strain at the top of the subgrade under a tire
    // centre. Rigid: the largest horizontal principal tension at the bottom of the slab under a
    // tire centre, MPa.
    double response = 0;
    std::optional<double> stressRatio;  // rigid: the tension over the concrete's flexural strength
};

// One aircraft's damage under its departures (applied over allowed repetitions, Miner's rule),
// at each lateral position the method tells apart (EvaluationMethod::positions_mm): one for the
// PCN and the rigid PCR, whose methods count coverages at the most loaded point of the pavement.
struct RowDamage {
    std::vector<double> damage;
    CoverageFigures figures;
    std::optional<LayeredFigures> layered;  // the PCR's
    std::vector<std::string> notes;         // what the method assumed of the row, for the user
};

// The damage of a method that counts coverages: the applied coverages over the allowable ones,
// none where they are unlimited.
inline RowDamage coverageDamage(double totalDepartures, double passToCoverage, std::optional<double> allowableCoverages) {
    RowDamage d;
    d.figures = {passToCoverage, totalDepartures / passToCoverage, allowableCoverages};
    d.damage = {allowableCoverages ? d.figures.coverages / *allowableCoverages : 0.0};
    return d;
}

// One traffic row's aircraft on the evaluated pavement. Its functions throw AnalysisError (with a
// message for the user) when the method has no answer for the row, AnalysisStopped when the run
// was stopped, ComputationError on a run-time fault of an engine.
class RowModel {
public:
    virtual ~RowModel() = default;
    // The damage of totalDepartures (>= 0) of the aircraft at the row's gross weight.
    virtual RowDamage damage(double totalDepartures) = 0;
    // The gross weight, lb, at which totalDepartures (> 0) of the aircraft alone use up the life
    // (damage 1 at its worst position).
    virtual double weightForDepartures(double totalDepartures) = 0;
    // The aircraft's rating (its ACN for a PCN, its ACR for a PCR) at a gross weight, lb, on the standard subgrade of
    // the evaluated pavement's category.
    virtual double ratingAt(double weightLb) = 0;
};

class EvaluationMethod {
public:
    virtual ~EvaluationMethod() = default;
    virtual StrengthMethod method() const = 0;
    virtual char pavementType() const = 0;      // 'F' or 'R'
    virtual char subgradeCategory() const = 0;  // 'A' .. 'D'
    // The lateral positions of the pavement, mm from its centreline, at which the rows' damages
    // are given, ascending; empty for a method of one position, the most loaded point.
    virtual const std::vector<double>& positions_mm() const;
    // The model of one row; may already compute with it (the design of its aircraft).
    virtual std::unique_ptr<RowModel> row(const TrafficRow& row, RunControl& control) const = 0;
};

// The method of the input's pavement and rating.
std::unique_ptr<EvaluationMethod> evaluationMethodFor(const EvaluationInput& input);

}  // namespace dunaro
