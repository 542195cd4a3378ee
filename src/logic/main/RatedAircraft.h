#pragma once
// The main window's current aircraft as the analysis windows rate it (the Pavement Strength window,
// the ACR window): the gear on screen as edited, at the main window's gross weight, loaded for the
// ACN computation, with the main window's ACN settings (its alpha and rigid cutoff, the "'06
// Alphas" box, the 10,000 coverages an ACN is defined for). Both windows rate this one aircraft,
// so that they agree with each other and with the main window's ACN runs.
//
// In the Pavement Thickness mode the aircraft carries the loads of the thickness design (its
// percentage on the main gears, a tire pressure from the contact area), which are not the loads
// the ACN and the ACR classify it at: it is not rated then, and the windows say how to go on.
#include <optional>
#include <string>

#include "engine/analysis/Analysis.h"
#include "engine/units/UnitSystem.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

struct RatedAircraft {
    AnalysisAircraft aircraft;
    AnalysisSettings acnSettings;
    bool edited = false;  // it differs from its library record

    const std::string& name() const { return aircraft.gear.ACName; }
    double weightLb() const { return aircraft.gear.GrossWeight; }
};

// The aircraft the windows rate now, or why there is none.
struct RatedSubject {
    std::optional<RatedAircraft> aircraft;
    std::string refusal;  // a sentence: no aircraft is current, or the main window's mode
};

RatedSubject ratedAircraftOf(const ProgramState& s);

// True when the two give the same ratings: the same name, loads, wheels, response grid and
// settings.
bool sameRatings(const RatedAircraft& a, const RatedAircraft& b);
// The same for what the windows rate: both the same aircraft by sameRatings, or both none for the
// same reason.
bool sameRatings(const RatedSubject& a, const RatedSubject& b);

// The heading that says what is rated: "B737-800 as edited in the main window (not saved in the
// library), at the main window's gross weight of 150,000 lbs (68,039 kg)".
std::string ratedAircraftText(const RatedAircraft& a, const UnitSystem& u);
// The gear's name, followed by " as edited in the main window (not saved in the library)" when it
// differs from its library record: how the windows beside the main window name a gear they take.
std::string gearNameAsEdited(const std::string& name, bool edited);
// Where the aircraft comes from, for a report's title block: "B737-800, the library record" or
// "B737-800, as edited in the main window (not saved in the library)".
std::string ratedAircraftSource(const RatedAircraft& a);

}  // namespace dunaro
