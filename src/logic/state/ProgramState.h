#pragma once
// The one program-wide state: library, current aircraft, results, modes, units and the flags of
// the window workflow. It lives for the whole run and is read and written by the window logic
// on the one user-interface thread.
#include <string>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/aircraft/CurrentAircraft.h"
#include "engine/core/Limits.h"
#include "engine/units/UnitSystem.h"

namespace dunaro {

// The step of the wheel editor: the command armed (or none), and the last step done.
enum class WheelEditStep {
    Idle = 0,
    Move = 1,
    Add = 2,
    Remove = 3,
    Select = 4,       // armed; also the last step once a wheel was selected in the plot
    TypedChange = 6,  // the last step: a coordinate of the selected wheel was typed
};

// Where the save prompt stands while a list click that offered it is handled.
enum class SavePromptStage {
    Ask = 0,        // no prompt under way: a click offers to save a changed gear
    Cancelled = 2,  // the user cancelled: the nested clicks that restore the lists do nothing
    Answered = 6,   // answered Yes or No: the click the prompt re-applies goes on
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
    bool New06Alphas = false;      // the "'06 Alphas" box: the revised alpha factors are used
    SavePromptStage SavePromptState = SavePromptStage::Ask;
    bool GearEdited = false;
    int CurGroupIndex = 0, CurListIndex = 0, CurGroup = 0;
    int SelectAfterRefill = 0;

    // Wheel editor and plot.
    WheelEditStep WheelEditMode = WheelEditStep::Idle, WheelEditPrev = WheelEditStep::Idle;
    int HitWheel = 0, SelectedWheel = 0;
    double SelectedX = 0, SelectedY = 0;
    int MarkedWheel = 0;
    bool GraphHidden = false;
    double PointerX = 0, PointerY = 0;  // the last pointer position over the plot, in
                                        // (X longitudinal, drawn vertically; Y lateral)
    // Why the contact radius and grid, or the pass-to-coverage ratios, of the current gear could
    // not be computed; empty when they could. lblMessage shows the first of the two.
    std::string GeometryFault, PassToCoverageFault;

    UnitSystem units = UnitSystem::english();
    int ParmRows = 11;

    // Start-up and file names.
    std::string AppFolder;         // application folder followed by a separator
    std::string LibFileBase;       // "DUNAROaircraft" or "AircraftLibrary"
    std::string LibFormatTag, LibHeaderText;
    // Why the "External Library" group lacks aircraft of the library file, which the start-up
    // read only in part (LibraryFileContents::unread); empty when the group holds the whole file.
    // While it is not empty the file is never rewritten.
    std::string LibFileUnread;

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
