#include "engine/aircraft/DerivedQuantities.h"

namespace dunaro {

GearGeometry updateGearGeometry(CurrentAircraft& a, const AircraftRecord& record, bool acnMode) {
    GearGeometryInput in;
    in.xs = a.WheelX;
    in.ys = a.WheelY;
    in.n = a.NWheels;
    in.loading = {acnMode, a.GrossWeight, a.PctGWMainGears, a.NMainGears, a.NWheels, a.TirePressure, a.ContactArea};
    in.RecordGridNX = record.GridNX;
    in.RecordGridNY = record.GridNY;
    const GearGeometry g = ComputeGearGeometry(in);
    if (g.ok()) {
        a.ContactRadius = g.ContactRadius;
        a.GearSymmetry = g.GearSymmetry;
        if (g.defaultGridComputed) {
            a.GridXOrigin = g.GridXOrigin;
            a.GridXMax = g.GridXMax;
            a.GridNX = g.GridNX;
            a.GridYOrigin = g.GridYOrigin;
            a.GridYMax = g.GridYMax;
            a.GridNY = g.GridNY;
        }
    } else {
        a.ContactRadius = 0;
        const bool recordGrid = record.GridNX != 0 && record.GridNY != 0;
        if (!recordGrid) a.GridXOrigin = a.GridXMax = a.GridNX = a.GridYOrigin = a.GridYMax = a.GridNY = 0;
    }
    return g;
}

PassToCoverageResult updatePassToCoverage(CurrentAircraft& a, RunControl& control) {
    PassToCoverageInput in;
    in.NWheels = a.NWheels;
    in.WheelX = a.WheelX;
    in.WheelY = a.WheelY;
    in.ContactRadius = a.ContactRadius;
    in.Coverages = a.Coverages;
    const PassToCoverageResult r = computePassToCoverage(in, control);
    a.FlexCtoPMax = r.FlexCtoPMax;
    a.RigidCtoPMax = r.RigidCtoPMax;
    if (r.status == PassToCoverageResult::Status::Computed) {
        a.FlexPtoC = r.FlexPtoC;
        a.RigidPtoC = r.RigidPtoC;
        a.FlexAnnualDepartures = r.FlexAnnualDepartures;
        a.RigidAnnualDepartures = r.RigidAnnualDepartures;
    }
    return r;
}

}  // namespace dunaro
