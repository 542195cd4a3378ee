#include "engine/library/BuiltinLibrary.h"

#include <string>
#include <string_view>

#include "engine/library/BuiltinAircraftData.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {
namespace {

constexpr double kDefaultCoverages = 10000;  // 20-year coverages unless the user changes them

// Tires on one gear of the entry, the divisor of its load per tire: the standard layouts by
// gear letter, the tires given for the others. "A320 Twin opt" keeps the divisor 4 its entry has
// always had, although its gear is a dual (its area is about half that of "A320-200 Twin std").
int tiresPerGear(const BuiltinAircraft& a) {
    if (a.ACName == "A320 Twin opt") return 4;
    const std::string_view l = a.GearIDLetter;
    if (l == "A" || l == "B") return 1;
    if (l == "D") return 2;
    if (l == "F" || l == "H" || l == "J") return 4;
    if (l == "N") return 6;
    return a.NTires;
}

AircraftRecord recordOf(const BuiltinAircraft& a) {
    AircraftRecord r;
    r.ACName = std::string(a.ACName);
    r.GrossWeight = toSingle(a.GrossWeight);
    r.EvalGearFraction[1] = toSingle(a.FractionAcn);
    r.EvalGearFraction[2] = toSingle(a.FractionThk);
    r.TirePressure = toSingle(a.TirePressure);
    r.GearIDLetter = std::string(a.GearIDLetter);
    r.GearIDNumber = a.GearIDNumber;
    r.TT = toSingle(a.TT);
    r.TS = toSingle(a.TS);
    r.TG = toSingle(a.TG);
    r.B = toSingle(a.B);
    r.B1 = toSingle(a.B1);
    r.B2 = toSingle(a.B2);
    r.NMainGears = toSingle(a.NMainGears);
    r.PctGWMainGears[1] = toSingle(a.PctGWAcn);
    r.PctGWMainGears[2] = toSingle(a.PctGWThk);
    r.NTires = a.NTires;
    for (int k = 1; k <= a.NTires; ++k) {
        r.TX[k] = toSingle(a.TX[static_cast<size_t>(k - 1)]);
        r.TY[k] = toSingle(a.TY[static_cast<size_t>(k - 1)]);
    }
    r.NTTracks = a.NTTracks;
    for (int k = 1; k <= a.NTTracks; ++k) r.XAC[k] = toSingle(a.XAC[static_cast<size_t>(k - 1)]);
    r.NEVPTS = a.NEVPTS;
    for (int k = 1; k <= a.NEVPTS; ++k) {
        r.EVPTX[k] = toSingle(a.EVPTX[static_cast<size_t>(k - 1)]);
        r.EVPTY[k] = toSingle(a.EVPTY[static_cast<size_t>(k - 1)]);
    }
    // Contact area: the load on one tire of the thickness gear at the tire pressure, unless the
    // area is published directly.
    r.ContactArea = a.ContactArea != 0
                        ? a.ContactArea
                        : static_cast<double>(r.EvalGearFraction[2]) * r.GrossWeight / r.TirePressure / tiresPerGear(a);
    return r;
}

void setTire(AircraftRecord& r, int k, double x, double y) {
    r.TX[k] = toSingle(x);
    r.TY[k] = toSingle(y);
}

void setEvalPoint(AircraftRecord& r, int k, double x, double y) {
    r.EVPTX[k] = toSingle(x);
    r.EVPTY[k] = toSingle(y);
}

// Percent of gross weight on all main gears from the share on one gear.
void setMainGears(AircraftRecord& r, int gears) {
    r.NMainGears = toSingle(gears);
    for (int j = 1; j <= 2; ++j) r.PctGWMainGears[j] = toSingle(gears * static_cast<double>(r.EvalGearFraction[j]) * 100);
}

// A dual gear on each side: its two tire tracks and those of the mirror gear.
void setDualTracks(AircraftRecord& r) {
    const double tt = r.TT, ts = r.TS;
    r.NTTracks = 4;
    r.XAC[1] = toSingle(-ts / 2 - tt);
    r.XAC[2] = toSingle(-ts / 2);
    r.XAC[3] = toSingle(ts / 2);
    r.XAC[4] = toSingle(ts / 2 + tt);
}

// Two tires TT apart and the response points from the outer tire to the gear's centre line.
void setDual(AircraftRecord& r) {
    const double tt = r.TT;
    r.NTires = 2;
    setTire(r, 1, -tt / 2, 0);
    setTire(r, 2, tt / 2, 0);
    r.NEVPTS = 4;
    setEvalPoint(r, 1, 0.5 * tt, 0);
    setEvalPoint(r, 2, 0.375 * tt, 0);
    setEvalPoint(r, 3, 0.25 * tt, 0);
    setEvalPoint(r, 4, 0, 0);
}

// Dual tandem: duals TT apart, the rear pair B behind the front pair.
void setDualTandemTires(AircraftRecord& r) {
    const double h = r.TT / 2.0, b = r.B;
    r.NTires = 4;
    setTire(r, 1, -h, 0);
    setTire(r, 2, h, 0);
    setTire(r, 3, -h, b);
    setTire(r, 4, h, b);
}

// Response points of a dual tandem gear: from the outer tire's centre along a straight line to
// the point c on the gear's centre line (c from the dual and tandem spacings, never below the
// front axle), then up the centre line to the middle of the tandem.
void setDualTandemEvalPoints(AircraftRecord& r) {
    const double tt = r.TT, b = r.B;
    const double h = tt / 2;
    double c = tt * 0.5604 - b * 0.2637;
    if (c < 0) c = 0;
    const double s = -c / h;
    r.NEVPTS = 8;
    setEvalPoint(r, 1, h, 0);
    const double steps[] = {0.8, 0.6, 0.4, 0.2};
    for (int k = 2; k <= 5; ++k) {
        const double x = steps[k - 2] * h;
        setEvalPoint(r, k, x, x * s + c);
    }
    setEvalPoint(r, 6, 0, c);
    setEvalPoint(r, 7, 0, (b / 2 - c) / 2 + c);
    setEvalPoint(r, 8, 0, b / 2);
}

// Lays out the evaluation gear of a standard gear letter; other letters carry their own layout.
void deriveGearLayout(AircraftRecord& r) {
    const std::string_view l = r.GearIDLetter;
    const double tt = r.TT;
    if (l == "A" || l == "B") {
        r.NTires = 1;
        setTire(r, 1, 0, 0);
        r.TS = r.TG = r.B = 0;
        if (l == "A") {
            setMainGears(r, 1);
            r.NTTracks = 1;
            r.XAC[1] = 0;
        } else {
            setMainGears(r, 2);
            r.NTTracks = 2;
            r.XAC[1] = toSingle(-tt / 2);
            r.XAC[2] = toSingle(tt / 2);
        }
        r.NEVPTS = 1;
        setEvalPoint(r, 1, 0, 0);
    } else if (l == "D") {
        setDual(r);
        r.TG = r.B = 0;
        setMainGears(r, 2);
        setDualTracks(r);
    } else if (l == "H" || l == "F") {
        setDualTandemTires(r);
        setMainGears(r, 2);
        setDualTracks(r);
        setDualTandemEvalPoints(r);
    } else if (l == "J") {
        // Four dual tandem gears: two under the body TG apart, two under the wings TS outboard.
        setDualTandemTires(r);
        setMainGears(r, 4);
        const double x1 = -r.TG / 2.0 - 2 * tt - r.TS;
        const double x2 = x1 + tt;
        const double x3 = x2 + r.TS;
        const double x4 = x3 + tt;
        const double xs[] = {x1, x2, x3, x4, -x4, -x3, -x2, -x1};
        r.NTTracks = 8;
        for (int k = 1; k <= 8; ++k) r.XAC[k] = toSingle(xs[k - 1]);
        setDualTandemEvalPoints(r);
    } else if (l == "N") {
        // Six wheels: three axles of duals, B1 in front of the middle axle and B2 behind it.
        const double h = tt / 2, b1 = r.B1, b2 = r.B2;
        r.NTires = 6;
        setTire(r, 1, -h, -b1);
        setTire(r, 2, h, -b1);
        setTire(r, 3, -h, 0);
        setTire(r, 4, h, 0);
        setTire(r, 5, -h, b2);
        setTire(r, 6, h, b2);
        setMainGears(r, 2);
        r.NEVPTS = 6;
        const double steps[] = {0.5, 0.4, 0.3, 0.2, 0.1, 0};
        for (int k = 1; k <= 6; ++k) setEvalPoint(r, k, steps[k - 1] * tt, 0);
        setDualTracks(r);
    }
}

// The centre (belly) gear of a dual tandem aircraft with three main gears: a dual whose tires
// stand the parent's four-gear spacing TG apart and which carries the share of gross weight the
// two main gears leave of 95 %. Its thickness share, main-gear count and percentages and its
// contact area stay 0: the record is never listed.
AircraftRecord bellyGearOf(const AircraftRecord& parent) {
    AircraftRecord r;
    r.ACName = parent.ACName + " Belly";
    r.GrossWeight = parent.GrossWeight;
    const double parentFraction = parent.EvalGearFraction[1];
    r.EvalGearFraction[1] = toSingle(0.95 - 2 * parentFraction);
    // Fixed belly-tire pressures for three aircraft names (compared exactly; of the built-in
    // names only "KC-10" matches); the others scale the parent's pressure by the belly gear's
    // share of the load per tire.
    if (parent.ACName == "KC-10" || parent.ACName == "DC-10-30")
        r.TirePressure = 153;
    else if (parent.ACName == "MD-11")
        r.TirePressure = 180;
    else
        r.TirePressure = toSingle(2 * static_cast<double>(parent.TirePressure) * r.EvalGearFraction[1] / parentFraction);
    r.GearIDLetter = "HB";
    r.GearIDNumber = 2;
    r.TT = parent.TG;
    r.TS = r.TG = r.B = 0;
    setDual(r);
    r.NTTracks = 2;
    r.XAC[1] = toSingle(-r.TT / 2.0);
    r.XAC[2] = toSingle(r.TT / 2.0);
    return r;
}

}  // namespace

void buildInternalLibrary(AircraftLibrary& lib) {
    lib = AircraftLibrary{};

    // The entries in order; a group starts where the group name changes.
    int i = 0;
    for (const BuiltinAircraft& a : kBuiltinAircraft) {
        ++i;
        if (lib.LibGroupCount == 0 || lib.LibGroupName[static_cast<size_t>(lib.LibGroupCount)] != a.group) {
            ++lib.LibGroupCount;
            lib.LibGroupName[static_cast<size_t>(lib.LibGroupCount)] = std::string(a.group);
            lib.LibGroupFirst[static_cast<size_t>(lib.LibGroupCount)] = i;
        }
        lib[i] = recordOf(a);
    }
    lib.LibCount = kBuiltinAircraftCount;

    // Gear layouts; a centre gear becomes a record of its own after the listed ones. Those belly
    // records belong to no group and give way to the external aircraft.
    int written = lib.LibCount;
    for (int r = 1; r <= lib.LibCount; ++r) {
        AircraftRecord& rec = lib[r];
        deriveGearLayout(rec);
        if (rec.GearIDLetter == "H") {
            lib[++written] = bellyGearOf(rec);
            rec.TG = 0;
        }
    }
    // No stored alpha or response grid; 10,000 coverages. The belly records too, so that every
    // record written is complete.
    for (int r = 1; r <= written; ++r) {
        AircraftRecord& rec = lib[r];
        rec.GridXOrigin = rec.GridXMax = rec.GridNX = 0;
        rec.GridYOrigin = rec.GridYMax = rec.GridNY = 0;
        rec.Alpha = 0;
        rec.Coverages = kDefaultCoverages;
    }

    ++lib.LibGroupCount;
    lib.LibExternalGroup = lib.LibGroupCount;
    lib.LibGroupName[static_cast<size_t>(lib.LibExternalGroup)] = "External Library";
    lib.LibGroupFirst[static_cast<size_t>(lib.LibExternalGroup)] = lib.LibCount + 1;
}

const AircraftLibrary& builtinLibrary() {
    static const AircraftLibrary lib = [] {
        AircraftLibrary l;
        buildInternalLibrary(l);
        return l;
    }();
    return lib;
}

}  // namespace dunaro
