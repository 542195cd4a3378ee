#pragma once
// Free-edge bending stress of a concrete slab on a dense-liquid subgrade under a gear of standard
// layout, by the influence-surface method: the influence under each tire print is the line
// integral of the influence table around the print's outline; the sum over all tires gives the
// edge moment and the stress.
//
// Layout: wheel counts and spacings in two directions. A and B are across the direction of travel
// (XNA groups of XNB wheels; XLA between the groups, XLB inside a group), C and D along it (XNC
// groups of XND wheels; XLC, XLD). A dual-tandem gear is XNA = 2, XNC = 2, XLA = dual spacing,
// XLC = tandem spacing, all other counts 1.
#include <array>
#include <cstddef>

#include "engine/core/Limits.h"

namespace dunaro {

// The load case handed from the thickness design to its search and to the stress engine.
struct PccLoadCase {
    double H = 0;           // slab thickness, in (> 0)
    double K = 0;           // subgrade modulus, pci (> 0)
    int AngleCount = 1;     // 1: the orientation PHIE only; 2: 0 and 90 degrees, the larger stress
    double PHIE = 0;        // gear orientation, degrees: 0 travel perpendicular to the edge, 90 along it
    double G = 0;           // load on the whole layout, lb (>= 0)
    double P = 0;           // tire pressure, psi (> 0)
    double EdgeOffset = 0;  // evaluation point along the edge from the reference wheel, in
    double XNA = 1, XNB = 1, XNC = 1, XND = 1;  // wheel counts, whole numbers >= 1
    double XLA = 0, XLB = 0, XLC = 0, XLD = 0;  // matching spacings, in
};

// Slab constants of the method.
constexpr double kSlabModulus = 4000000;     // psi
constexpr double kSlabPoisson = 0.15;
constexpr double kPrintLengthRatio = 1.667;  // tire print length / width
constexpr double kEdgePi = 3.14159265359;    // also for the degree conversion
constexpr int kMaxLayoutWheels = 100;
// A wheel position within this distance (radii) of a centre line is on it and listed once.
constexpr double kCentreLineTolerance = 1e-7;

// Radius of relative stiffness l = (E h^3 / (12 (1 - mu^2) k))^(1/4), in.
double radiusOfRelativeStiffness(double h, double k);

// One wheel of the layout, relative to the layout's centre, in radii of relative stiffness:
// z across the direction of travel, w along it.
struct LayoutWheel {
    double z = 0, w = 0;
};

struct WheelList {
    int nz = 0, nw = 0;  // positions on the positive side, outermost first
    int mz = 0, mw = 0;  // mirrored counts: one less when the innermost position is on the centre line
    int count = 0;
    OneBased<LayoutWheel, kMaxLayoutWheels> wheel{};  // 1..count
};

// Builds the wheels of the layout from normalised spacings (spacing / l): the positive-side
// positions z_1..z_nz and w_1..w_nw, then the list (z_j, w_i), (z_j, -w_i), (-z_j, w_i),
// (-z_j, -w_i) with i outer, j inner; a position within 1e-7 of the centre line becomes 0 and is
// not mirrored, so a wheel on a centre line is listed once. More than 100 wheels throws error 9.
WheelList BuildWheelList(const PccLoadCase& c, double xla, double xlb, double xlc, double xld);

enum class LookupStatus { Inside, WBelow, WAbove, ZBelow, ZAbove };

struct InfluenceValue {
    double value = 0;
    LookupStatus status = LookupStatus::Inside;
};

// Bilinear interpolation in the influence table at z along the edge and w into the slab (radii);
// outside the grid the end intervals are extended and the status says which way it fell out
// (a Z status replaces a W status).
InfluenceValue InfluenceLookup(double z, double w);

// The influence under one elliptical tire print: centre (zc, wc) in the layout frame after the
// placement offset, half-width b and half-length a (radii), layout turned by phi (radians) into
// edge coordinates. 152 outline points, spaced by the t^3 rule, counter-clockwise.
double IntegratePrint(double zc, double wc, double a, double b, double phi);

// The integral of a print splits into what its outline's distances from the edge decide (the row
// of the table of each outline point, PrintRows) and what its outline's positions along the edge
// decide (the column of each segment's midpoint, PrintColumns). For a layout that is not turned
// (phi = 0) the rows follow from the centre's distance wc and a alone and the columns from its
// position zc and b alone, so that prints of many layouts share them; IntegratePrint(zc, wc, a,
// b, 0) is integratePrint(printRows(wc, a), printColumns(zc, b)) to the last bit.
constexpr size_t kPrintOutlinePoints = 152;

struct PrintRows {
    // Outline point p = 0 .. 152 (0 the start, on the outline where 152 closes it): the row r of
    // the W grid, the position fw in it, and whether the influence there counts (inside the
    // table, or on the edge line).
    std::array<unsigned char, kPrintOutlinePoints + 1> r;
    std::array<double, kPrintOutlinePoints + 1> fw;
    std::array<unsigned char, kPrintOutlinePoints + 1> inside, onEdgeLine;
};

struct PrintColumns {
    // Segment p = 1 .. 152 (from point p - 1 to p): its midpoint's distance along the edge from
    // the evaluation point in the column c of the Z grid at fz, whether it lies within the
    // table, and whether it lies ahead of the evaluation point (its influence added) or behind
    // it (subtracted: the influence is symmetric about the evaluation point).
    std::array<unsigned char, kPrintOutlinePoints + 1> c;
    std::array<double, kPrintOutlinePoints + 1> fz;
    std::array<unsigned char, kPrintOutlinePoints + 1> inside, ahead;
};

PrintRows printRows(double wc, double a);
PrintColumns printColumns(double zc, double b);
double integratePrint(const PrintRows& rows, const PrintColumns& columns);

// Where EdgeStress takes the influence integrals of its tire prints from: IntegratePrint, or a
// memory of those already computed (the general method evaluates many layouts whose prints
// repeat at one thickness and orientation). An answer must be IntegratePrint's for the same
// arguments, to the last bit.
class PrintIntegrals {
public:
    virtual double integrate(double zc, double wc, double a, double b, double phi) { return IntegratePrint(zc, wc, a, b, phi); }

protected:
    ~PrintIntegrals() = default;
};

// Edge stress, psi. Throws ComputationError on bad input: H, K or P zero (11) or negative (5), a
// wheel count of 0 (11) or not a whole number >= 1 (5), G negative (5), PHIE other than 0 or 90
// or AngleCount other than 1 or 2 (5), any NaN or infinity (5).
double EdgeStress(const PccLoadCase& c, PrintIntegrals& prints);
double EdgeStress(const PccLoadCase& c);

}  // namespace dunaro
