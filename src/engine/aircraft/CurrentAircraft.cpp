#include "engine/aircraft/CurrentAircraft.h"

namespace dunaro {

void CategoryResults::clearFlexible() {
    CatCBR.fill(0);
    FlexThickness.fill(0);
    ACNFlex.fill(0);
}

void CategoryResults::clearRigid() {
    CatK.fill(0);
    RigidThickness.fill(0);
    ACNRigid.fill(0);
}

void loadRecordInto(CurrentAircraft& a, const AircraftRecord& r, bool acnMode) {
    a.ACName = r.ACName;
    a.GrossWeight = r.GrossWeight;
    a.NMainGears = r.NMainGears;
    a.PctGWMainGears = r.PctGWMainGears[acnMode ? 1 : 2];
    a.NWheels = r.NTires;
    for (int k = 1; k <= r.NTires; ++k) {
        a.WheelX[k] = r.TY[k];
        a.WheelY[k] = r.TX[k];
    }
    a.TirePressure = r.TirePressure;
    a.Coverages = r.Coverages;
    a.GridXOrigin = r.GridXOrigin;
    a.GridXMax = r.GridXMax;
    a.GridNX = r.GridNX;
    a.GridYOrigin = r.GridYOrigin;
    a.GridYMax = r.GridYMax;
    a.GridNY = r.GridNY;
    a.ContactArea = r.ContactArea;
    a.RigidCutoff = 3.0;
}

void startSettingsFromRecord(CurrentAircraft& a, const AircraftRecord& r) {
    a.UnitsName = "English Units";
    a.InputAlpha = a.AlphaUsed = r.Alpha;
    a.ConcreteStrength = 650.0;
    a.DesignCBR = a.DesignK = 0;
}

}  // namespace dunaro
