/*
 * Compares the aircraft on screen with its library record and stores it into a record.
 * effectiveAcnMode has to be asked before a store, because the store clears ModeJustChanged, on
 * which its answer rests. Wheel arrays count from 1, and the record's TY goes with the current
 * WheelX and its TX with WheelY, in the comparison and the store alike.
 */
#include "logic/state/ProgramState.h"

#include "engine/core/NumberFormat.h"

namespace dunaro {

bool effectiveAcnMode(const ProgramState& s, int highlightedRecord) {
    if (s.ModeJustChanged && highlightedRecord == s.CurAC) return !s.ACNMode;
    return s.ACNMode;
}

// The store rounds these values to single precision, so a 0.1 held as a double would differ from
// its own stored copy without the same rounding here.
bool GearChanged(const ProgramState& s, bool acnMode) {
    const AircraftRecord& r = s.library[s.CurAC];
    const CurrentAircraft& a = s.ac;
    if (a.NWheels != r.NTires) return true;
    if (toSingle(a.GrossWeight) != r.GrossWeight) return true;
    if (toSingle(a.NMainGears) != r.NMainGears) return true;
    if (acnMode) {
        if (toSingle(a.PctGWMainGears) != r.PctGWMainGears[1]) return true;
        if (toSingle(a.TirePressure) != r.TirePressure) return true;
    } else {
        if (toSingle(a.PctGWMainGears) != r.PctGWMainGears[2]) return true;
        // The record keeps the area unrounded, so both sides are rounded.
        if (toSingle(a.ContactArea) != toSingle(r.ContactArea)) return true;
    }
    for (int k = 1; k <= a.NWheels && k <= kTiresPerRecord; ++k) {
        if (toSingle(a.WheelX[k]) != r.TY[k] || toSingle(a.WheelY[k]) != r.TX[k]) return true;
    }
    return false;
}

void LoadRecordIntoCurrent(ProgramState& s, int i) { loadRecordInto(s.ac, s.library[i], s.ACNMode); }

void StoreCurrentInRecord(ProgramState& s, int i, bool acnMode) {
    storeCurrentInto(s, s.library[i], s.library[s.CurAC], acnMode);
}

void storeCurrentInto(ProgramState& s, AircraftRecord& r, const AircraftRecord& cur, bool acnMode) {
    const CurrentAircraft& a = s.ac;
    // Take the current record's other-mode values before record i (which may be CurAC) changes.
    const float pct1 = cur.PctGWMainGears[1], pct2 = cur.PctGWMainGears[2];
    const float pressure = cur.TirePressure;
    const double area = cur.ContactArea;
    r.ACName = a.ACName;
    r.GrossWeight = toSingle(a.GrossWeight);
    r.NMainGears = toSingle(a.NMainGears);
    if (acnMode) {
        r.PctGWMainGears[1] = toSingle(a.PctGWMainGears);
        r.TirePressure = toSingle(a.TirePressure);
        r.PctGWMainGears[2] = pct2;
        r.ContactArea = area;
    } else {
        r.PctGWMainGears[1] = pct1;
        r.TirePressure = pressure;
        r.PctGWMainGears[2] = toSingle(a.PctGWMainGears);
        r.ContactArea = a.ContactArea;
    }
    s.ModeJustChanged = false;
    r.NTires = a.NWheels;
    // Coordinates beyond the new wheel count stay in the record as they were; NTires bounds the
    // loop in GearChanged.
    for (int k = 1; k <= a.NWheels && k <= kTiresPerRecord; ++k) {
        r.TY[k] = toSingle(a.WheelX[k]);
        r.TX[k] = toSingle(a.WheelY[k]);
    }
    r.Coverages = a.Coverages;
    r.GridXOrigin = a.GridXOrigin;
    r.GridXMax = a.GridXMax;
    r.GridYOrigin = a.GridYOrigin;
    r.GridYMax = a.GridYMax;
    // A grid of the record's own is kept (with the current counts); a default grid computed for
    // the gear is not stored.
    if (r.GridNX != 0 && r.GridNY != 0) {
        r.GridNX = roundHalfEven(a.GridNX);
        r.GridNY = roundHalfEven(a.GridNY);
    } else {
        r.GridNX = 0;
        r.GridNY = 0;
    }
}

}  // namespace dunaro
