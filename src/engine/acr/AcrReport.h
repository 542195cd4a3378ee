#pragma once
// The ACR details report: the gear (masses, tire load and pressure, contact radius, tire
// coordinates), each theoretical pavement's structure and criterion, and per subgrade category
// the design thickness, the critical point or strip, the derived single wheel load and the ACR,
// then the reference pavement each category designed, layer by layer.
// Plain text for a fixed-pitch font, lines ending in CR LF, in the ACR's units (mm, kg, MPa).
#include <string>

#include "engine/acr/AcrRun.h"

namespace dunaro::acr {

// The report of a finished or stopped run: a section per pavement type the run was asked for;
// the categories it did not finish show 0.
std::string acrDetailsReport(const AcrResult& result, const AcrOptions& options);

}  // namespace dunaro::acr
