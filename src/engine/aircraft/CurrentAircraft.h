#pragma once
// The aircraft the user edits and computes with, and the results of its computations per
// subgrade category.
#include <string>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/core/Limits.h"

namespace dunaro {

// The working copy of one record that the user edits and computes with (all doubles).
// WheelX is the longitudinal coordinate (shown as "X", drawn vertically, taken from the record's
// TY); WheelY the lateral one (shown as "Y", drawn horizontally, taken from TX).
struct CurrentAircraft {
    std::string ACName;
    double GrossWeight = 0;       // lbs
    double TirePressure = 0;      // psi
    double PctGWMainGears = 0;    // percent on all main gears (mode's column of the record)
    double NMainGears = 0;
    int NWheels = 0;
    OneBased<double, kMaxWheels> WheelX{};
    OneBased<double, kMaxWheels> WheelY{};
    double ContactArea = 0;       // in^2
    double ContactRadius = 0;     // in, radius of the circle of the tire contact area
    double InputAlpha = 0;        // 0 = computed default
    double AlphaUsed = 0;
    double Coverages = 0;
    double FlexPtoC = 0, RigidPtoC = 0;
    double FlexAnnualDepartures = 0, RigidAnnualDepartures = 0;
    double FlexCtoPMax = 0, RigidCtoPMax = 0;  // largest coverages per pass
    double RigidCutoff = 0;       // multiples of the radius of relative stiffness
    double ConcreteStrength = 0;  // psi
    double DesignCBR = 0;         // thickness mode; 0 = not given
    double DesignK = 0;           // pci; 0 = not given
    double GridXOrigin = 0, GridXMax = 0, GridNX = 0;
    double GridYOrigin = 0, GridYMax = 0, GridNY = 0;
    int GearSymmetry = 0;         // 1..4, found with the default response grid
    std::string UnitsName;
};

// Results per subgrade category 1..4 (ACN mode: 1 = D .. 4 = A; thickness mode: entry 1 only).
// 0 means "not computed".
struct CategoryResults {
    OneBased<double, kCategories> CatCBR{};
    OneBased<double, kCategories> FlexThickness{};  // in
    OneBased<double, kCategories> ACNFlex{};
    OneBased<double, kCategories> CatK{};           // pci
    OneBased<double, kCategories> RigidThickness{}; // in
    OneBased<double, kCategories> ACNRigid{};

    void clearFlexible();
    void clearRigid();
    void clearAll() { clearFlexible(); clearRigid(); }
};

// Copies record r into a: name, loads (the percentage of the mode's column: ACN or thickness),
// wheels (WheelX from TY, WheelY from TX), tire pressure, contact area, coverages and response
// grid, and the standard rigid cutoff of 3 radii. Alpha, concrete strength, design values, the
// derived quantities and the results are left as they are.
void loadRecordInto(CurrentAircraft& a, const AircraftRecord& r, bool acnMode);

// The run settings a selection starts from: English unit names in the reports, the record's own
// alpha (also as the alpha used), a concrete strength of 650 psi and no design values.
void startSettingsFromRecord(CurrentAircraft& a, const AircraftRecord& r);

}  // namespace dunaro
