#pragma once
// Quantities derived from the wheel layout of a gear: the radius of the tire contact circle, the
// gear centroid, the gear's symmetry and the default flexible response grid; and the hit test of
// the wheel editor.
//
// Coordinates are in inches. Wheel arrays are indexed 1..n as the wheel table is (element 0
// unused): xs holds the longitudinal coordinates (WheelX, drawn vertically), ys the lateral ones
// (WheelY, drawn horizontally).
#include <span>
#include <string>

namespace dunaro {

// What the tire contact area is derived from: in ACN mode the tire load over the tire pressure,
// in thickness mode the contact area itself.
struct GearLoading {
    bool ACNMode = true;
    double GrossWeight = 0;     // lbs
    double PctGWMainGears = 0;  // percent of the gross weight carried by all main gears
    double NMainGears = 0;      // count (fractional values are accepted)
    int NWheels = 0;            // wheels of one main gear
    double TirePressure = 0;    // psi; ACN mode only
    double ContactArea = 0;     // in^2; thickness mode only
};

struct GearGeometryInput {
    std::span<const double> xs;  // longitudinal wheel coordinates, elements 1..n
    std::span<const double> ys;  // lateral wheel coordinates, elements 1..n
    int n = 0;                   // number of wheels in xs and ys
    GearLoading loading;
    // Grid point counts stored in the aircraft's library record. The default grid is computed
    // when either is 0; otherwise the record's grid stands.
    double RecordGridNX = 0, RecordGridNY = 0;
};

struct GearGeometry {
    // Empty when the geometry was computed. Otherwise the message to show the user (for example
    // "The tire contact area cannot be computed: the tire pressure is zero.") and no other
    // member holds a value.
    std::string fault;
    double ContactRadius = 0;    // in, radius of the circle of the tire contact area
    double xc = 0, yc = 0;       // centroid of the wheels
    // True when the default response grid below was computed; false when the record has a grid
    // of its own, whose values the caller keeps.
    bool defaultGridComputed = false;
    double GridXOrigin = 0, GridXMax = 0, GridNX = 0;  // along X, the longitudinal direction
    double GridYOrigin = 0, GridYMax = 0, GridNY = 0;  // along Y, the lateral direction
    // 1 symmetric about both centroid axes, 2 only about the axis parallel to X, 3 only about the
    // axis parallel to Y, 4 neither.
    int GearSymmetry = 0;

    bool ok() const { return fault.empty(); }
};

struct GearCentroid {
    double xc = 0, yc = 0;
};

// Mean of the wheel coordinates 1..n. Throws ComputationError 11 when n < 1 and 9 when n exceeds
// either array.
GearCentroid gearCentroid(std::span<const double> xs, std::span<const double> ys, int n);

// Contact radius, centroid, the gear's symmetry and, when the record gives no grid, the
// default response grid: over the whole gear, or over the half or quadrant that its symmetry
// makes sufficient, with a spacing of a third of the contact radius and 9 to 35 points per
// direction. A layout or loading it cannot work with is reported in GearGeometry::fault; only
// arrays shorter than n throw (ComputationError 9).
GearGeometry ComputeGearGeometry(const GearGeometryInput& in);

struct NearestWheel {
    double distance = 1e20;  // in
    int index = 0;           // 0 when there are no wheels
};

// The wheel 1..n nearest to the point (x, y), however far away; ties go to the lower index.
// Throws ComputationError 9 when n exceeds either array.
NearestWheel FindNearestWheel(std::span<const double> xs, std::span<const double> ys, int n,
                              double x, double y);

}  // namespace dunaro
