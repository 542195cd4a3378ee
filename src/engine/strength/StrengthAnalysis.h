#pragma once
// The check of one aircraft at one gross weight against a published pavement strength: its rating
// on the code's pavement type and subgrade category (the ACN against a PCN, the ACR against a
// PCR), the ratio to the code's number, its tire pressure against the code's category, the
// verdict, and the maximum allowable gross weights (the one at which the rating equals the number
// and the one at the top of the overload band).
//
// The verdict takes the rating as the engines compute it, not rounded: the weight searches and the
// check then agree on every edge (the weight found at the top of the band is an overload, not
// "not permitted" because its rating rounds up).
//
// The rating at a weight comes in as a function (RatingAtWeight.h), so that one check serves both
// methods.
#include <exception>
#include <optional>
#include <string>

#include "engine/strength/RatingAtWeight.h"
#include "engine/strength/StrengthCheck.h"

namespace dunaro {

// A failed computation in one line, for a row of a table: the message of an AnalysisError, or
// "error 11 in ComputeRigidACN: Division by zero (...)" for a run-time fault of an engine.
std::string faultText(const std::exception& error);

// The gross weights a check and a curve take, lb: 0.1 to 10 times the record's gross weight, the
// range of the window's gross load dialog.
struct WeightRange {
    double lowestLb = 0, highestLb = 0;
    bool holds(double weightLb) const { return weightLb >= lowestLb && weightLb <= highestLb; }
};
WeightRange grossWeightRange(double recordWeightLb);

// Why a record's gross weight gives no range of weights to check or to draw a curve over (a
// user's library file may hold one of 0 or less): "the record's gross weight of -100,000 lbs is
// not a weight greater than 0"; none for a weight greater than 0.
std::optional<std::string> recordWeightFault(double recordWeightLb);
// Throws AnalysisError with recordWeightFault's text when there is one.
void requireRecordWeight(double recordWeightLb);

struct AircraftCheck {
    double weightLb = 0;        // the gross weight checked
    double recordWeightLb = 0;  // the record's gross weight, where the weight searches start
    double rating = 0;          // ratingOf(code) at weightLb, on the code's pavement type and subgrade category
    TirePressure tirePressure;  // the aircraft's
    StrengthCheck check;
    // The maximum allowable gross weights; none when the tire pressure is above the code's limit,
    // which no weight mends (the tire pressure stays as the record has it).
    std::optional<AllowableWeights> allowable;
};

// The weight a search gives as the allowable one: none when no weight is permitted; the highest
// weight searched when the rating stays within the target up to it (the allowable weight is at
// least that).
std::optional<double> allowableWeightLb(const WeightSearchResult& result);

// The check without its allowable weights: the rating at the weight, the ratio, the tire check and
// the verdict. Throws AnalysisError for a weight outside grossWeightRange, and what ratingAt throws.
AircraftCheck ratedCheck(const RatingAtWeight& ratingAt, double recordWeightLb, TirePressure tirePressure,
                         const StrengthCode& code, double weightLb);

// The check with ratingAt, the rating the code is compared with at a gross weight on its pavement
// type and subgrade category; its two weight searches on parallel's threads (allowableWeights).
// Throws as ratedCheck does, and what the weight searches throw.
AircraftCheck checkAtWeight(const RatingAtWeight& ratingAt, double recordWeightLb, TirePressure tirePressure,
                            const StrengthCode& code, double weightLb, const ParallelOptions& parallel = {1, {}});

// The check of an aircraft loaded for the ACN computation (aircraftFromRecord in ACN mode), with
// its ACN or ACR from the engines (ratingAtWeight). settings are the ACN's; the ACR takes none.
// With more than one thread in parallel, control must be safe to call from several at once.
AircraftCheck checkAircraft(const AnalysisAircraft& aircraft, const AnalysisSettings& settings, const StrengthCode& code,
                            double weightLb, RunControl& control, const ParallelOptions& parallel = {1, {}});

}  // namespace dunaro
