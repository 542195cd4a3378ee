#pragma once
// Derived single wheel load (DSWL) as a polynomial of the rigid slab thickness, one row per
// standard subgrade category: DSWL = c1 + c2 h + c3 h^2 + c4 h^3 + c5 h^4 + c6 h^5, with h in
// inches and DSWL in pounds. Each row inverts the design of a single wheel at the standard tire
// pressure of 1.25 MPa on that subgrade, so the DSWL is the single wheel load that needs the same
// slab as the gear.
#include "engine/core/Limits.h"

namespace dunaro {

// DSWLCoefficients[category][1..6]; category 1 = D (ultra low) .. 4 = A (high).
extern const OneBased<OneBased<double, 6>, kCategories> DSWLCoefficients;

}  // namespace dunaro
