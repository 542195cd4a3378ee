#pragma once
// The built-in part of the aircraft library.
#include "engine/aircraft/AircraftRecord.h"

namespace dunaro {

// Starts the library afresh with the built-in aircraft as records 1..135 in their six groups,
// each with its tire contact area and the gear layout its gear letter stands for (tires, tire
// tracks, response evaluation points), a belly-gear record after the last one for every dual
// tandem aircraft with a centre gear (letter "H"), no alpha of its own, 10,000 coverages and no
// response grid of its own. Ends with the empty "External Library" group (group 7, first record
// 136), ready for the external aircraft to be appended.
void buildInternalLibrary(AircraftLibrary& lib);

// The built-in aircraft alone, built once on first use and shared read-only (safe from any
// thread): for the computations over the built-in library without a user's file, such as the
// benchmarks and the reviewed tables.
const AircraftLibrary& builtinLibrary();

}  // namespace dunaro
