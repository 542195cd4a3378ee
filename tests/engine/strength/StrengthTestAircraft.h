#pragma once
// Aircraft of the strength analysis tests: built-in ones as selection gives them, and the single
// wheel at the standard tire pressure of the ACN method.
#include <string>

#include "engine/analysis/Analysis.h"
#include "engine/library/BuiltinLibrary.h"
#include "engine/units/Units.h"

namespace dunaro::testing {

inline const AircraftLibrary& builtinLibrary() {
    static const AircraftLibrary lib = [] {
        AircraftLibrary l;
        buildInternalLibrary(l);
        return l;
    }();
    return lib;
}

inline int builtinRecord(const std::string& name) { return findRecordByName(builtinLibrary(), name); }

inline AnalysisAircraft builtinAircraft(const std::string& name) {
    return aircraftFromRecord(builtinLibrary(), builtinRecord(name), true);
}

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
