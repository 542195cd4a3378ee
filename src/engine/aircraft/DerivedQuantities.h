#pragma once
// The quantities the program derives from the current aircraft's wheels and loads, written into
// it: the gear geometry (contact radius, symmetry, default response grid) and the
// pass-to-coverage ratios with the annual departures.
#include "engine/aircraft/CurrentAircraft.h"
#include "engine/aircraft/GearGeometry.h"
#include "engine/aircraft/PassToCoverage.h"
#include "engine/core/RunControl.h"

namespace dunaro {

// Computes the gear geometry of a (loaded under acnMode, from record) and writes the contact
// radius, the symmetry and, unless the record has a grid of its own, the default response grid.
// When the geometry cannot be computed, the contact radius is 0 and so is the grid unless it is
// the record's. Returns the geometry found, with its fault.
GearGeometry updateGearGeometry(CurrentAircraft& a, const AircraftRecord& record, bool acnMode);

// Computes the pass-to-coverage ratios of a and writes the two maxima; the ratios and annual
// departures only when they were computed (a gear without wheels or with a fault keeps them).
PassToCoverageResult updatePassToCoverage(CurrentAircraft& a, RunControl& control);

}  // namespace dunaro
