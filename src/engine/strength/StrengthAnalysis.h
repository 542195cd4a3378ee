#pragma once
// The check of one aircraft at one gross weight against a published pavement strength: its ACN on
// the code's pavement type and subgrade category, the ratio to the PCN, its tire pressure against
// the code's category, the verdict, and the maximum allowable gross weights (the one at which the
// ACN equals the PCN and the one at the top of the overload band).
//
// The verdict takes the ACN as the engines compute it, not rounded: the weight searches and the
// check then agree on every edge (the weight found at the top of the band is an overload, not
// "not permitted" because its ACN rounds up).
//
// The rating at a weight comes in as a function: the ACN today, so that the check against a PCR
// can take the aircraft's ACR the same way.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/strength/AcnAtWeight.h"
#include "engine/strength/StrengthCheck.h"

namespace dunaro {

// Why a PCR is not checked: it is compared with the aircraft's ACR, which is not computed yet.
inline constexpr std::string_view kPcrNotChecked =
    "a PCR is checked against the aircraft's ACR, which this program does not compute yet; give a PCN code, "
    "e.g. PCN 80/R/B/W/T";

// Throws AnalysisError (with kPcrNotChecked) for a code that is not checked against an ACN.
void requireAcnCode(const StrengthCode& code);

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

struct AircraftCheck {
    double weightLb = 0;        // the gross weight checked
    double recordWeightLb = 0;  // the record's gross weight, where the weight searches start
    double acn = 0;             // at weightLb, on the code's pavement type and subgrade category
    TirePressure tirePressure;  // the aircraft's
    StrengthCheck check;
    // The maximum allowable gross weights; none when the tire pressure is above the code's limit,
    // which no weight mends (the tire pressure stays as the record has it).
    std::optional<AllowableWeights> allowable;
};

// The weight a search gives as the allowable one: none when no weight is permitted; the highest
// weight searched when the ACN stays within the target up to it (the allowable weight is at
// least that).
std::optional<double> allowableWeightLb(const WeightSearchResult& result);

// The check with acnAt, the rating at a gross weight on the code's pavement type and subgrade
// category. Throws AnalysisError for a PCR and a weight outside grossWeightRange, and what acnAt
// and the weight searches throw.
AircraftCheck checkAtWeight(const AcnAtWeight& acnAt, double recordWeightLb, TirePressure tirePressure,
                            const StrengthCode& code, double weightLb);

// The check of an aircraft loaded for the ACN computation (aircraftFromRecord in ACN mode), with
// its ACN from the engines (acnAtWeight).
AircraftCheck checkAircraft(const AnalysisAircraft& aircraft, const AnalysisSettings& settings, const StrengthCode& code,
                            double weightLb, RunControl& control);

}  // namespace dunaro
