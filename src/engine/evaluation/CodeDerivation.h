#pragma once
// How an evaluation states its result as a strength code: the subgrade category of the evaluated
// subgrade, the tire pressure category the traffic needs, and the code's number from the computed
// strength.
#include <optional>
#include <vector>

#include "engine/strength/StrengthCode.h"

namespace dunaro {

// The PCN subgrade category of a subgrade CBR: A above 13, B above 8 up to 13, C above 4 up to 8,
// D at 4 and below. The categories are stated as ranges that meet at their boundaries; a
// boundary value takes the weaker category, so that the code never claims a stronger subgrade
// than the one evaluated.
char subgradeCategoryOfCbr(double cbr);

// The same for the modulus k of the foundation of a slab, pci: A above 442, B above 221 up to 442,
// C above 92 up to 221, D at 92 and below.
char subgradeCategoryOfK(double kPci);

// The PCR subgrade category of a subgrade modulus, MPa, by the ACR's own table: A at 150 and
// above, B from 100 up to 150, C from 60 up to 100, D below 60. The table states its ranges with
// their lower ends included, so a boundary value takes the stronger category.
char subgradeCategoryOfModulus(double modulus_mpa);

// The tire pressure category a pavement of type 'F' or 'R' is published with when the engineer
// sets none: on flexible pavement the most restrictive category that still admits the highest
// tire pressure of the traffic (Z up to 0.50 MPa, Y up to 1.25, X up to 1.75, W above; a pressure
// in psi compared to its tenth of a psi, as a check compares it); W on rigid pavement, whose slab
// spreads the tire's load.
char tireCategoryForTraffic(char pavement, const std::vector<TirePressure>& tirePressures);

// The code's number from the computed strength: the whole number at or below it (52.0 and 52.9
// give 52), to one decimal below 1 (0.87 gives 0.8), so that the code never states more than was
// computed. A strength that lands a relative 1E-9 below a whole number counts as that number, as
// the checks compare a rating with a limit. None when the strength is below 0.1 or above 9,999,
// which no code can state.
std::optional<double> codeNumber(double strength);

}  // namespace dunaro
