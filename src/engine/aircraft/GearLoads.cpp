#include "engine/aircraft/GearLoads.h"

#include <cmath>

namespace dunaro {

DerivedPressure pressureFromContactArea(const CurrentAircraft& a, int nWheels) {
    DerivedPressure p;
    auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (nWheels < 1) p.fault = "the gear has no wheels";
    else if (!positive(a.NMainGears)) p.fault = "the number of main gears is zero";
    else if (!positive(a.ContactArea)) p.fault = "the tire contact area is zero";
    if (!p.ok()) return p;
    p.psi = a.PctGWMainGears * a.GrossWeight / nWheels / a.NMainGears / a.ContactArea / 100;
    return p;
}

}  // namespace dunaro
