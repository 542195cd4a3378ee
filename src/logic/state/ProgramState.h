#pragma once
// The one program-wide state: library, current aircraft, results, modes, units and the flags of
// the window workflow. It lives for the whole run and is read and written by the window logic
// on the one user-interface thread.
#include <string>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/core/Limits.h"
#include "engine/units/UnitSystem.h"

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

// Row numbers of the parameter grid.
struct ParmGridRows {
    int RowGrossWeight = 0, RowPctGW = 1, RowNMainGears = 2, RowNWheels = 3, RowTire = 4,
        RowInputAlpha = 5, RowAlphaUsed = 6, RowCoverages = 7, RowFlexAnnDep = 8, RowRigAnnDep = 9,
        RowRigidCutoff = 10, RowConcreteStrength = 11;
};

struct ProgramState {
    AircraftLibrary library;
    int CurAC = 0;                 // record number of the current aircraft
    CurrentAircraft ac;
    CategoryResults results;
    std::string FlexDetails, RigidDetails;

    // Modes and workflow flags.
    bool ACNMode = true;           // true: "ACN Computation"; false: "Pavement Thickness"
    bool ModeJustChanged = false;
    bool Metric = false;
    bool FlexRunning = false, RigidRunning = false, StopRequested = false;
    int SavePromptState = 0;       // 0 ask, 2 cancelled, 6 answered Yes or No
    bool GearEdited = false;
    int CurGroupIndex = 0, CurListIndex = 0, CurGroup = 0;
    int SelectAfterRefill = 0;

    // Wheel editor and plot.
    int WheelEditMode = 0, WheelEditPrev = 0, HitWheel = 0, SelectedWheel = 0;
    double SelectedX = 0, SelectedY = 0;
    int MarkedWheel = 0;
    bool GraphHidden = false;
    // Why the contact radius and grid, or the pass-to-coverage ratios, of the current gear could
    // not be computed; empty when they could. lblMessage shows the first of the two.
    std::string GeometryFault, PassToCoverageFault;

    UnitSystem units = UnitSystem::english();
    ParmGridRows rows;
    int ParmRows = 11;

    // Start-up and file names.
    std::string AppFolder;         // application folder followed by a separator
    std::string LibFileBase;       // "DUNAROaircraft" or "AircraftLibrary"
    std::string LibFormatTag, LibHeaderText;

    std::string externalLibraryPath() const { return AppFolder + LibFileBase + ".Ext"; }
};

// Effective mode of the save comparison: the mode the values on screen were loaded under.
// highlightedRecord is the record the two lists highlight now.
bool effectiveAcnMode(const ProgramState& s, int highlightedRecord);

// True when the current aircraft differs from record CurAC (each current value rounded to single
// precision first); name, alpha, coverages, grid, cutoff and strength are not compared.
bool GearChanged(const ProgramState& s, bool acnMode);

// Copies record i into the current aircraft; alpha, concrete strength, design values and results
// are left as they are.
void LoadRecordIntoCurrent(ProgramState& s, int i);

// Copies the current aircraft into record i under the given effective mode. Alpha of the record
// is not changed.
void StoreCurrentInRecord(ProgramState& s, int i, bool acnMode);
// The same into record r, with the other mode's values taken from own, the current aircraft's
// record as it was before records moved (r and own may be the same record).
void storeCurrentInto(ProgramState& s, AircraftRecord& r, const AircraftRecord& own, bool acnMode);

}  // namespace dunaro
