#include "engine/aircraft/GearGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kMinGridPoints = 9;
constexpr double kMaxGridPoints = 35;

void checkArrays(std::span<const double> xs, std::span<const double> ys, int n, const char* source) {
    const auto needed = static_cast<size_t>(std::max(n, 0)) + 1;
    if (xs.size() < needed || ys.size() < needed) throw makeError(kErrSubscript, source);
}

// The end of a fault message for a quantity that must be a positive number, or empty when the
// value is usable.
std::string notPositive(double value, const std::string& what) {
    if (value > 0 && std::isfinite(value)) return {};
    if (value == 0) return what + " is zero.";
    if (value < 0) return what + " is negative.";
    return what + " is not a valid number.";
}

// The tire contact area, or the reason why it cannot be had. Every divisor and the area itself
// must be positive: a zero radius would make the grid spacing zero.
std::string contactArea(const GearLoading& g, double& area) {
    if (!g.ACNMode) {
        area = g.ContactArea;
        const std::string why = notPositive(area, "the tire contact area");
        return why.empty() ? why : "The tire contact radius cannot be computed: " + why;
    }
    const std::string load = "The tire load cannot be computed: ";
    if (g.NWheels < 1) return load + "the gear has no wheels.";
    for (const auto& [value, what] : {std::pair{g.GrossWeight, "the gross weight"},
                                      std::pair{g.PctGWMainGears, "the percent of gross weight on the main gears"},
                                      std::pair{g.NMainGears, "the number of main gears"}}) {
        const std::string why = notPositive(value, what);
        if (!why.empty()) return load + why;
    }
    const std::string why = notPositive(g.TirePressure, "the tire pressure");
    if (!why.empty()) return "The tire contact area cannot be computed: " + why;

    const double wheelLoad = g.GrossWeight * g.PctGWMainGears / (g.NMainGears * 100 * g.NWheels);
    area = wheelLoad / g.TirePressure;
    if (!(area > 0 && std::isfinite(area))) return "The tire contact area cannot be computed: the tire load is out of range.";
    return {};
}

// Number of grid points over an extent at the given spacing: rounded halves to even, then
// held within 9..35.
double gridPoints(double extent, double spacing) {
    return std::clamp(roundHalfEven(extent / spacing), kMinGridPoints, kMaxGridPoints);
}

}  // namespace

GearCentroid gearCentroid(std::span<const double> xs, std::span<const double> ys, int n) {
    checkArrays(xs, ys, n, "gearCentroid");
    if (n < 1) throw makeError(kErrDivisionByZero, "gearCentroid");
    GearCentroid c;
    for (int k = 1; k <= n; ++k) {
        c.xc += xs[static_cast<size_t>(k)];
        c.yc += ys[static_cast<size_t>(k)];
    }
    c.xc /= n;
    c.yc /= n;
    return c;
}

GearGeometry ComputeGearGeometry(const GearGeometryInput& in) {
    checkArrays(in.xs, in.ys, in.n, "ComputeGearGeometry");
    GearGeometry g;
    if (in.n < 1) {
        g.fault = "The gear centroid cannot be computed: the gear has no wheels.";
        return g;
    }
    const GearCentroid c = gearCentroid(in.xs, in.ys, in.n);
    // A coordinate that is not finite, or so large that the sum overflows, shows in the centroid.
    if (!std::isfinite(c.xc) || !std::isfinite(c.yc)) {
        g.fault = "The gear centroid cannot be computed: a wheel coordinate is out of range.";
        return g;
    }
    double area = 0;
    g.fault = contactArea(in.loading, area);
    if (!g.ok()) return g;
    g.ContactRadius = std::sqrt(area / kPi);
    g.xc = c.xc;
    g.yc = c.yc;

    // Mirror test on whole inches: offsets from the centroid truncated toward zero. e counts the
    // wheels with a mirror image across the centroid axis parallel to X (same x, opposite y), f
    // those across the axis parallel to Y; a wheel on an axis is its own image.
    const int n = in.n;
    const auto x = [&](int k) { return in.xs[static_cast<size_t>(k)]; };
    const auto y = [&](int k) { return in.ys[static_cast<size_t>(k)]; };
    const auto fx = [&](int k) { return std::trunc(x(k) - g.xc); };
    const auto fy = [&](int k) { return std::trunc(y(k) - g.yc); };
    int e = 0, f = 0;
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            if (j == k) continue;
            if (fx(j) == fx(k) && fy(j) == -fy(k)) ++e;
            if (fy(j) == fy(k) && fx(j) == -fx(k)) ++f;
        }
        if (fy(j) == 0) ++e;
        if (fx(j) == 0) ++f;
    }
    // Coincident wheels are counted as images of each other and of their mirrors, which can
    // take e or f beyond n. Such a layout is not taken as symmetric: it gets the full extents
    // of case 4, so no wheel is left outside the grid.
    const bool aboutX = e == n;
    const bool aboutY = f == n;
    g.GearSymmetry = aboutX ? (aboutY ? 1 : 2) : (aboutY ? 3 : 4);

    // A grid of the record's own stands; the symmetry is the gear's all the same.
    if (in.RecordGridNX != 0 && in.RecordGridNY != 0) return g;
    g.defaultGridComputed = true;

    double minDx = 1e35, maxDx = -1e35, minDy = 1e35, maxDy = -1e35;
    for (int k = 1; k <= n; ++k) {
        minDx = std::min(minDx, x(k) - g.xc);
        maxDx = std::max(maxDx, x(k) - g.xc);
        minDy = std::min(minDy, y(k) - g.yc);
        maxDy = std::max(maxDy, y(k) - g.yc);
    }
    // A symmetric gear needs the grid over one side of each axis it is symmetric about only.
    g.GridXOrigin = g.xc + minDx;
    g.GridXMax = aboutY ? g.xc : g.xc + maxDx;
    g.GridYOrigin = g.yc + minDy;
    g.GridYMax = aboutX ? g.yc : g.yc + maxDy;

    const double spacing = g.ContactRadius / 3;
    g.GridNX = gridPoints(g.GridXMax - g.GridXOrigin, spacing);
    g.GridNY = gridPoints(g.GridYMax - g.GridYOrigin, spacing);
    return g;
}

NearestWheel FindNearestWheel(std::span<const double> xs, std::span<const double> ys, int n,
                              double x, double y) {
    checkArrays(xs, ys, n, "FindNearestWheel");
    NearestWheel best;
    for (int k = 1; k <= n; ++k) {
        const double dx = x - xs[static_cast<size_t>(k)];
        const double dy = y - ys[static_cast<size_t>(k)];
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best.distance) {
            best.distance = d;
            best.index = k;
        }
    }
    return best;
}

}  // namespace dunaro
