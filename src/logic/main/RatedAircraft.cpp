/*
 * Takes a snapshot of the current aircraft for rating, or a refusal sentence in its place, and
 * words the headings that name it. ratedAircraftOf copies gear and settings out of the program
 * state, so a snapshot kept earlier can be compared with a fresh one through sameRatings. The text
 * functions read only the snapshot and its edited flag.
 */
#include "logic/main/RatedAircraft.h"

#include <algorithm>

#include "engine/strength/StrengthReport.h"
#include "logic/main/RunSupport.h"

namespace dunaro {

RatedSubject ratedAircraftOf(const ProgramState& s) {
    RatedSubject r;
    if (s.CurAC < 1 || s.CurAC > s.library.LibCount) {
        r.refusal = "No aircraft is selected in the main window.";
        return r;
    }
    if (!s.ACNMode) {
        r.refusal = "The main window is in the Pavement Thickness mode, whose loads are not those the ACN and the ACR "
                    "rate " + s.ac.ACName + " at: choose \"ACN Computation\" in the main window's Computational Mode to rate it.";
        return r;
    }
    // From here ACNMode is known to be set, which is why GearChanged is passed true.
    RatedAircraft a;
    a.aircraft = analysisAircraftOf(s);
    a.acnSettings = analysisSettingsOf(s);
    a.acnSettings.Coverages = 10000;  // the coverages an ACN is defined for
    a.edited = GearChanged(s, true);
    r.aircraft = std::move(a);
    return r;
}

bool sameRatings(const RatedAircraft& a, const RatedAircraft& b) {
    const CurrentAircraft &x = a.aircraft.gear, &y = b.aircraft.gear;
    // Copies just the wheels in use, from element 1: with NWheels 4, elements 1 to 4. Leftover
    // coordinates beyond the count therefore make no difference, and the clamp keeps a bad count
    // inside the array.
    const auto wheels = [](const CurrentAircraft& g, const OneBased<double, kMaxWheels>& w) {
        return std::vector<double>(w.begin() + 1, w.begin() + 1 + std::clamp(g.NWheels, 0, kMaxWheels));
    };
    // The edited flag and Coverages are not compared; ratedAircraftOf gives every snapshot the
    // same Coverages. Numbers must match exactly, without tolerance.
    const AnalysisSettings &s = a.acnSettings, &t = b.acnSettings;
    return x.ACName == y.ACName && x.GrossWeight == y.GrossWeight && x.TirePressure == y.TirePressure &&
           x.PctGWMainGears == y.PctGWMainGears && x.NMainGears == y.NMainGears && x.NWheels == y.NWheels &&
           wheels(x, x.WheelX) == wheels(y, y.WheelX) && wheels(x, x.WheelY) == wheels(y, y.WheelY) &&
           x.GridXOrigin == y.GridXOrigin && x.GridXMax == y.GridXMax && x.GridNX == y.GridNX &&
           x.GridYOrigin == y.GridYOrigin && x.GridYMax == y.GridYMax && x.GridNY == y.GridNY &&
           a.aircraft.acnMode == b.aircraft.acnMode && s.InputAlpha == t.InputAlpha && s.New06Alphas == t.New06Alphas &&
           s.RigidCutoff == t.RigidCutoff;
}

// An aircraft never equals a refusal. In the Pavement Thickness mode the refusal contains the
// aircraft's name, so selecting another aircraft there also counts as a change.
bool sameRatings(const RatedSubject& a, const RatedSubject& b) {
    if (a.aircraft && b.aircraft) return sameRatings(*a.aircraft, *b.aircraft);
    return !a.aircraft && !b.aircraft && a.refusal == b.refusal;
}

std::string gearNameAsEdited(const std::string& name, bool edited) {
    return name + (edited ? " as edited in the main window (not saved in the library)" : "");
}

std::string ratedAircraftText(const RatedAircraft& a, const UnitSystem& u) {
    return (a.edited ? gearNameAsEdited(a.name(), true) : a.name() + " as the main window has it (the library record)") +
           ", at the main window's gross weight of " + weightInBothUnits(a.weightLb(), u);
}

std::string ratedAircraftSource(const RatedAircraft& a) {
    return a.name() + (a.edited ? ", as edited in the main window (not saved in the library)" : ", the library record");
}

}  // namespace dunaro
