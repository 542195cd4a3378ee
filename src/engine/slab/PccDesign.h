#pragma once
// Concrete (PCC) slab thickness design for one subgrade k: the free-edge stress of the slab under
// the gear must not exceed the allowable stress. Standard gears (by their gear letter) use the
// table method directly; any other wheel layout uses the general method. The thickness found is
// adjusted for the coverage level.
//
// The caller copies the program state into PccDesignInput (the current aircraft's values, its
// library record library[CurAC], LibGroupName(CurGroup), GearSymmetry and GearEdited), runs
// DesignPCCThickness with a run control whose stillRunning() reads RigidRunning, and writes back:
// GearEdited, the record changes of the gear classification (recordWrites.applyTo the record)
// and, when `designed`, CatK(1) = DesignK and RigidThickness(1) = thickness. Showing and hiding
// the progress label and bar is the caller's; the progress report gives the bar's value.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/slab/EdgeStress.h"
#include "engine/slab/PccSearch.h"
#include "engine/aircraft/AircraftRecord.h"
#include "engine/core/Limits.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/RunControl.h"

namespace dunaro {

struct PccDesignInput {
    double DesignK = 0;           // subgrade modulus, pci; <= 0 skips the design
    double ConcreteStrength = 0;  // flexural strength, psi
    double Coverages = 0;
    double GrossWeight = 0;       // lb
    double PctGWMainGears = 0;    // percent on all main gears (thickness column)
    double NMainGears = 0;
    double TirePressure = 0;      // psi; in thickness mode derived from the contact area
    int NWheels = 0;
    OneBased<double, kMaxWheels> WheelX{};  // longitudinal, in
    OneBased<double, kMaxWheels> WheelY{};  // lateral, in
    bool GearEdited = false;
    AircraftRecord record;        // the current aircraft's library record (record CurAC)
    bool externalGroup = false;   // the record is one of the "External Library" group
    int GearSymmetry = 0;         // 1 symmetric about both axes .. 4 asymmetric
};

// What the gear classification writes into the library record. Only the fields that are set
// change; the writes last until the program ends.
struct GearRecordWrites {
    std::optional<std::string> GearIDLetter;
    std::optional<float> TT, B;
    std::vector<std::pair<int, float>> TX, TY;  // (tire number, value)

    void applyTo(AircraftRecord& r) const;
};

struct GearClassification {
    bool UseTableMethod = false;
    GearRecordWrites writes;
};

struct PccDesignResult {
    bool GearEdited = false;        // the input flag, set when the gear differs from its record
    bool UseTableMethod = false;
    GearRecordWrites recordWrites;
    bool designed = false;          // a thickness was found and is to be stored
    bool stopped = false;           // the run was stopped; nothing is stored
    double thickness = 0;           // in, adjusted for coverages
};

// True when the wheel count or any wheel (each coordinate rounded to single precision) differs
// from the record's tires (WheelX against TY, WheelY against TX).
bool GearDiffersFromRecord(const PccDesignInput& in);

// Method choice and, where needed, classification of the gear from its wheel coordinates:
// an edited asymmetric gear takes the general method; an unedited library gear of a standard
// letter the table method; otherwise two wheels become a dual "D" or a single tandem "E", six a
// dual tridem "N", four a dual tandem "F" or a row of four "Y" (symmetric gears only).
GearClassification classifyGear(const PccDesignInput& in, bool gearEdited);

// Fills the load case for thickness h. The table method takes the layout of one main gear from
// the gear letter of the (classified) record; the general method builds its own layouts.
// NMainGears = 0 with the table method throws error 11.
void SetupPccLoadCase(double h, bool useTable, const PccDesignInput& in, const AircraftRecord& record,
                      PccLoadCase& c);

// Allowable edge stress: strength / 1.3 / 0.75, psi.
double AllowableEdgeStress(double concreteStrength);

// Thickness factor for the coverage level, 1 at 5,000 coverages:
// 1 + Log10(c / 5000) x 0.15603 from 5,000 up, x 0.07058 below. Coverages <= 0 throw error 5.
double coverageFactor(double coverages);

// The coverages whose factor is `factor` (> 0): the inverse of coverageFactor, continuous at 5,000
// coverages where both branches give 1. Infinite when the factor asks for more coverages than a
// double holds.
double coveragesOfFactor(double factor);

// The edge stress of the gear at slab thickness h (in), psi, by the method and with the gear
// classification the design takes (DesignK, TirePressure and the gear as in a design; the
// strength and the coverages are not read). At a fixed tire contact area the stress grows in
// proportion to the gear load. Throws ComputationError as the design's stress computation does.
double designEdgeStress(const PccDesignInput& in, double h, RunControl& run);

// The design. Throws ComputationError on bad input (strength or coverages not positive: 5; see
// also EdgeStress and PccSearch), when the stress is still above the allowable stress at a slab
// thickness of 408 in (error 6), so a load case that never converges cannot hang the run, and
// when a tire print is longer than the influence table reaches at the thickness found (error 5,
// with a description that says so): the method has no answer for such a gear.
//
// With a progress report the general method searches as the progress bar counts it, every
// gear-stress evaluation of both orientations at every thickness, on the calling thread. Without
// one it asks of each thickness only whether the stress exceeds the allowable stress
// (PccSearch::BisectThicknessBeyond): the same thicknesses and result from fewer evaluations,
// with the two orientations side by side when parallel has more than one thread (run must then
// be safe to call from any thread).
PccDesignResult DesignPCCThickness(const PccDesignInput& in, RunControl& run, ProgressReport progress = {},
                                   const ParallelOptions& parallel = {1, {}});

}  // namespace dunaro
