#pragma once
// The flexible details report: the inputs and results of the last flexible run as plain text for
// a fixed-pitch font, lines ended by CR LF. Coordinates, grid and radii are in inches and tire
// pressures in psi; masses, loads and results in both kg and lb, cm and in.
#include <string>

#include "engine/flexible/FlexibleAcn.h"

namespace dunaro {

// Composes the report of a run that ended without a run-time fault (completed, stopped, or with
// categories beyond the end of the CBR curve). The result tables have four rows in ACN mode and
// one in thickness mode; a category the run did not compute shows zeros beside its target CBR,
// and one line for each such category after the tables says why (flexCategoryNote).
std::string WriteFlexDetails(const FlexibleInput& input, const FlexibleResult& result);

}  // namespace dunaro
