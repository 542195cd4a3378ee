#pragma once
// A small hand-made library: two internal groups and an empty "External Library" group.
#include "engine/aircraft/AircraftRecord.h"

namespace dunaro::testing {

inline AircraftRecord singleWheel(const char* name, float weight, float pressure) {
    AircraftRecord r;
    r.ACName = name;
    r.GrossWeight = weight;
    r.NMainGears = 1;
    r.PctGWMainGears[1] = r.PctGWMainGears[2] = 100;
    r.NTires = 1;
    r.TirePressure = pressure;
    r.ContactArea = weight / pressure;
    r.Coverages = 10000;
    return r;
}

inline AircraftRecord dualTandem(const char* name, float weight, float pct, float pressure) {
    AircraftRecord r;
    r.ACName = name;
    r.GrossWeight = weight;
    r.NMainGears = 2;
    r.PctGWMainGears[1] = pct;
    r.PctGWMainGears[2] = 95;
    r.NTires = 4;
    const float tx[] = {-17, 17, -17, 17}, ty[] = {0, 0, 45, 45};
    for (int k = 1; k <= 4; ++k) {
        r.TX[k] = tx[k - 1];
        r.TY[k] = ty[k - 1];
    }
    r.TirePressure = pressure;
    r.ContactArea = 0.475 * weight / pressure / 4;
    r.Coverages = 10000;
    return r;
}

inline AircraftLibrary smallLibrary() {
    AircraftLibrary lib;
    lib[1] = singleWheel("S-50", 50000, 180);
    lib[2] = singleWheel("S-30", 30000, 75);
    lib[3] = dualTandem("2D-200", 200000, 95, 160);
    lib[4] = dualTandem("2D-300", 300000, 95, 180);
    lib[5] = dualTandem("2D-400", 400000, 95, 200);
    lib.LibCount = 5;
    lib.LibGroupCount = 3;
    lib.LibGroupName[1] = "Generic";
    lib.LibGroupFirst[1] = 1;
    lib.LibGroupName[2] = "Heavy";
    lib.LibGroupFirst[2] = 3;
    lib.LibGroupName[3] = "External Library";
    lib.LibGroupFirst[3] = 6;
    lib.LibExternalGroup = 3;
    return lib;
}

}  // namespace dunaro::testing
