#pragma once
// Aircraft of the strength analysis tests: built-in ones as selection gives them (the benchmarks'
// BuiltinAircraft.h), and the single wheels at the standard tire pressures of the ACN and the ACR
// methods.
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

// The single wheel of the ACR's definition: S-50's one wheel carrying the whole gross weight at
// 1.50 MPa. Its ACR is its load in kilograms over 50 on every pavement and category. The pressure
// is set on the aircraft, in double precision: the record's single-precision psi would put it a
// few parts in 1E8 off the standard pressure.
inline AnalysisAircraft standardAcrSingleWheel() {
    AnalysisAircraft wheel = builtinAircraft("S-50");
    wheel.gear.TirePressure = 1.50 * units::kPsiPerMPa;
    return wheel;
}

}  // namespace dunaro::testing
