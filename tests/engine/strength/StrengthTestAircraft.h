#pragma once
// Aircraft of the strength analysis tests: built-in ones as selection gives them (the benchmarks'
// BuiltinAircraft.h), and the single wheel at the standard tire pressure of the ACN method.
#include <string>

#include "BuiltinAircraft.h"
#include "engine/units/Units.h"

namespace dunaro::testing {

using dunaro::builtinAircraft;
using dunaro::builtinLibrary;

inline int builtinRecord(const std::string& name) { return findRecordByName(builtinLibrary(), name); }

// The single wheel of the ACN's definition: S-50's one wheel carrying the whole gross weight,
// 50 tonnes at 1.25 MPa (181.297 psi). Its ACN is twice its load in tonnes.
constexpr double kStandardPressurePsi = 1.25 * units::kPsiPerMPa;
constexpr double kSingleWheelTonnes = 50;

inline AnalysisAircraft standardSingleWheel() {
    AircraftLibrary lib = builtinLibrary();
    AircraftRecord& r = lib[findRecordByName(lib, "S-50")];
    r.GrossWeight = static_cast<float>(kSingleWheelTonnes * units::kLbPerTonne);
    r.TirePressure = static_cast<float>(kStandardPressurePsi);
    return aircraftFromRecord(lib, findRecordByName(lib, "S-50"), true);
}

}  // namespace dunaro::testing
