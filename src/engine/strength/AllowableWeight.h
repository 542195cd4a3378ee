#pragma once
// The maximum allowable gross weight of an aircraft on a pavement: the weight at which its ACN
// equals the PCN, and the weight at the top of the overload band (ACN = 1.10 PCN on flexible,
// 1.05 PCN on rigid pavement).
//
// The ACN at a weight comes from the caller (a full ACN computation on the code's pavement type and
// subgrade category, tens of milliseconds each), so the search spends few evaluations. It starts
// from the ACN at the record's gross weight and its first guess takes the ACN as proportional to
// the weight, which it nearly is; from there it extrapolates by secant steps until the target is
// bracketed and then closes the bracket by the Illinois variant of false position, never
// evaluating within half the tolerance of a bracket end. The ACN is taken to grow with the weight.
//
// The searched weights run from 10 % to 200 % of the record's gross weight. The record carries no
// operating empty weight, and a tenth of the gross weight lies below any aircraft's empty weight,
// so an ACN above the target there means that no weight is permitted. Above the record's gross
// weight the search goes on up to twice it, so that a pavement's reserve shows as a weight above
// the record's; an ACN still within the target at twice the gross weight is reported as such.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/strength/StrengthCode.h"

namespace dunaro {

// The ACN of the aircraft at a gross weight in lb. May throw (the engines throw ComputationError);
// the search lets the exception through.
using AcnAtWeight = std::function<double(double weightLb)>;

inline constexpr double kLowestWeightFraction = 0.10;   // of the record's gross weight
inline constexpr double kHighestWeightFraction = 2.0;   // of the record's gross weight
inline constexpr double kWeightTolerance = 1e-3;        // of the weight found
inline constexpr int kMaxAcnEvaluations = 20;  // faulted ones included
inline constexpr double kFaultNudge = kWeightTolerance / 4;  // of a trial weight

enum class WeightSearchStatus {
    Found,               // the target lies within the searched weights
    NoWeightPermitted,   // the ACN at the lowest searched weight is above the target
    AboveHighestWeight,  // the ACN at the highest searched weight is still within the target
    EvaluationLimit,     // the evaluations ran out before the bracket closed
};

// "found", "none permitted", "above highest weight" or "evaluation limit".
std::string_view weightSearchStatusText(WeightSearchStatus status);

struct WeightSearchResult {
    WeightSearchStatus status = WeightSearchStatus::Found;
    // Found: the weight at which the ACN reaches the target, on the safe side: its ACN is within
    // the target and the weight 0.1 % higher has one above it (or the ACN equals the target).
    // NoWeightPermitted / AboveHighestWeight: the lowest / highest searched weight.
    // EvaluationLimit: the highest weight evaluated whose ACN was within the target, or the lowest
    // weight evaluated when none was.
    double weightLb = 0;
    double acn = 0;        // the ACN at weightLb
    int evaluations = 0;   // calls of acnAt made by this search
};

// The gross weight at which the ACN equals targetAcn (> 0). recordWeightLb (> 0) is the record's
// gross weight, where the search starts; acnAtRecordWeight saves the evaluation there when the
// caller already has it. maxEvaluations (>= 1) caps the calls of acnAt. Throws
// std::invalid_argument for an input out of range or an ACN from acnAt that is not a positive
// finite number.
//
// A trial weight at which acnAt throws a ComputationError is moved by a quarter of the tolerance,
// down and then up, before the fault goes through: the rigid engine's gear position search can
// fail at an isolated weight (its three samples nearly in a straight line put the gear beyond the
// cutoff, and the stress is 0), while a weight a few pounds away computes. Each ACN the search
// keeps is still the engines' own at the weight it is paired with. The record's gross weight is
// never moved: a fault there is the ACN computation's own.
WeightSearchResult weightForAcn(const AcnAtWeight& acnAt, double targetAcn, double recordWeightLb,
                                std::optional<double> acnAtRecordWeight = std::nullopt,
                                int maxEvaluations = kMaxAcnEvaluations);

struct AllowableWeights {
    WeightSearchResult atPcn;            // ACN = PCN
    WeightSearchResult atOverloadLimit;  // ACN = overloadLimit x PCN
};

// Both weights for a PCN code; the ACN at the record's gross weight is evaluated once (counted in
// atPcn) unless given. Throws std::invalid_argument for a PCR or a code whose number or pavement
// type is invalid, and as weightForAcn does.
AllowableWeights allowableWeights(const AcnAtWeight& acnAt, double recordWeightLb, const StrengthCode& code,
                                  std::optional<double> acnAtRecordWeight = std::nullopt);

}  // namespace dunaro
