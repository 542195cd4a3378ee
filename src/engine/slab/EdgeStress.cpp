#include "engine/slab/EdgeStress.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/slab/InfluenceTable.h"
#include "engine/core/ComputationError.h"

namespace dunaro {
namespace {

constexpr const char* kSource = "EdgeStress";
constexpr int kQuadrantPoints = 38;                  // outline points per quadrant of a print
constexpr int kOutlinePoints = 4 * kQuadrantPoints;  // 152, the last one closes the outline
static_assert(kOutlinePoints == kPrintOutlinePoints);
constexpr double kOffTableTolerance = 0.00001;       // |w| below this: an off-table lookup still counts

// Outline point p of a print of unit half-width and half-length: (across, along) = (±Pt, ±Nt).
// The parameter t runs 0..1 over each quadrant; Nt = (1 + (c - 1) t^3) sin(pi t / 2) / c puts
// the points closer together where the ellipse turns fastest. Every point lies on the ellipse.
// Point 0, where the outline starts, is (1, -0): adding -0 leaves every number as it is.
struct UnitOutline {
    std::array<double, kOutlinePoints + 1> across{}, along{};
};

const UnitOutline& unitOutline() {
    static const UnitOutline outline = [] {
        UnitOutline o;
        o.across[0] = 1;
        o.along[0] = -0.0;
        const double m = kQuadrantPoints;
        const double c = kPrintLengthRatio;
        for (int p = 1; p <= kOutlinePoints; ++p) {
            double t = 0, sz = 1, sw = 1;
            if (p <= kQuadrantPoints) {
                t = p / m;
            } else if (p <= 2 * kQuadrantPoints) {
                t = (2 * m - p) / m;
                sz = -1;
            } else if (p <= 3 * kQuadrantPoints) {
                t = (p - 2 * m) / m;
                sz = -1;
                sw = -1;
            } else {
                t = (4 * m - p) / m;
                sw = -1;
            }
            const double nt = (1 + (c - 1) * t * t * t) * std::sin(kEdgePi * t / 2) / c;
            const double pt = std::sqrt(1 - nt * nt);
            o.across[static_cast<size_t>(p)] = sz * pt;
            o.along[static_cast<size_t>(p)] = sw * nt;
        }
        return o;
    }();
    return outline;
}

// The influence table arranged for the lookups of every outline point of every print (two of
// them per point): the interval of a grid holding a value, found from its bucket of a twentieth of
// a radius and a comparison with the grid's own values, and each row's differences along Z.
class TableLookup {
public:
    // A grid's interval [g[i], g[i+1]] holding x, i = 1 .. 24: the one a binary search finds (the
    // count of grid values <= x), the end intervals outside the grid.
    class Grid {
    public:
        explicit Grid(const OneBased<double, kInfluenceGridSize>& grid) {
            g_.fill(HUGE_VAL);
            for (size_t i = 1; i <= kInfluenceGridSize; ++i) g_[i] = grid[i];
            for (int j = 0; j <= kBuckets; ++j) {
                // A value of bucket j lies within [j, j + 1) twentieths of a radius, to rounding:
                // the grid values below that count for certain, those within it (widened by a
                // hundredth) are compared, one for a grid spaced 0.1 and more.
                const double lo = j / kPerRadius - 0.01, hi = (j + 1) / kPerRadius + 0.01;
                int below = 0, within = 0;
                for (size_t i = 1; i <= kInfluenceGridSize; ++i) {
                    if (grid[i] < lo) ++below;
                    else if (grid[i] <= hi || j == kBuckets) ++within;
                }
                first_[static_cast<size_t>(j)] = below;
                steps_ = std::max(steps_, within);
            }
        }

        double operator[](size_t i) const { return g_[i]; }

        size_t interval(double x) const {
            const double s = x * kPerRadius;
            const int j = s >= kBuckets ? kBuckets : s > 0 ? static_cast<int>(s) : 0;
            int k = first_[static_cast<size_t>(j)];
            for (int step = 0; step < steps_; ++step) k += g_[static_cast<size_t>(k + 1)] <= x;
            return static_cast<size_t>(std::clamp(k, 1, kInfluenceGridSize - 1));
        }

    private:
        static constexpr double kPerRadius = 20;
        static constexpr int kBuckets = 160;  // the last one from 8 radii (the grid's end) on
        std::array<double, kInfluenceGridSize + 2 + kInfluenceGridSize> g_{};  // g_[1..25], then above all
        std::array<int, kBuckets + 1> first_{};
        int steps_ = 0;
    };

    TableLookup() : z(influenceTable().Z), w(influenceTable().W), t_(influenceTable()) {
        for (size_t r = 1; r <= kInfluenceGridSize; ++r)
            for (size_t c = 1; c < kInfluenceGridSize; ++c) dV_[r][c] = t_.V[r][c + 1] - t_.V[r][c];
    }

    const Grid z, w;

    // The linear interpolation along Z on row r: V(r, c) + fz (V(r, c + 1) - V(r, c)).
    double alongZ(size_t r, size_t c, double fz) const { return t_.V[r][c] + fz * dV_[r][c]; }

private:
    const InfluenceTable& t_;
    OneBased<OneBased<double, kInfluenceGridSize>, kInfluenceGridSize> dV_{};
};

const TableLookup& tableLookup() {
    static const TableLookup lookup;
    return lookup;
}

// The table's Z interval holding z, with the position of z in it (outside the grid the end
// intervals are continued).
struct ZColumn {
    size_t c;
    double fz;
};

ZColumn zColumn(const TableLookup& t, double z) {
    const size_t c = t.z.interval(z);
    return {c, (z - t.z[c]) / (t.z[c + 1] - t.z[c])};
}

// The same of w in the W grid.
struct WRow {
    size_t r;
    double fw;
};

WRow wRow(const TableLookup& t, double w) {
    const size_t r = t.w.interval(w);
    return {r, (w - t.w[r]) / (t.w[r + 1] - t.w[r])};
}

// Interpolates linearly in z on the two rows around w, then linearly in w between them.
double interpolate(const TableLookup& t, size_t c, double fz, size_t r, double fw) {
    const double lower = t.alongZ(r, c, fz);
    const double upper = t.alongZ(r + 1, c, fz);
    return lower + fw * (upper - lower);
}

// Outline point p at distance w from the edge. Off the slab (w < 0) and beyond 8 radii into the
// slab the influence is 0, except right at the edge line (|w| < 0.00001) where the continued
// value counts.
void setRow(const TableLookup& t, PrintRows& rows, size_t p, double w) {
    const WRow row = wRow(t, w);
    rows.r[p] = static_cast<unsigned char>(row.r);
    rows.fw[p] = row.fw;
    rows.inside[p] = w >= t.w[1] && w < t.w[kInfluenceGridSize];
    rows.onEdgeLine[p] = std::abs(w) < kOffTableTolerance;
}

// Segment p with its midpoint at zm along the edge from the evaluation point; beyond 8 radii the
// influence is 0 (but on the edge line).
void setColumn(const TableLookup& t, PrintColumns& columns, size_t p, double zm) {
    const double z = zm >= 0 ? zm : -zm;
    const ZColumn col = zColumn(t, z);
    columns.c[p] = static_cast<unsigned char>(col.c);
    columns.fz[p] = col.fz;
    columns.inside[p] = z >= t.z[1] && z < t.z[kInfluenceGridSize];
    columns.ahead[p] = zm >= 0;
}

struct EdgePoint {
    double z, w;
};

EdgePoint turn(double z, double w, double cosPhi, double sinPhi) {
    return {z * cosPhi - w * sinPhi, w * cosPhi + z * sinPhi};
}

bool isWholeCount(double n) { return n >= 1 && n == std::floor(n); }

void checkInput(const PccLoadCase& c) {
    const double values[] = {c.H, c.K, c.PHIE, c.G, c.P, c.EdgeOffset, c.XNA, c.XNB,
                             c.XNC, c.XND, c.XLA, c.XLB, c.XLC, c.XLD};
    for (double v : values) {
        if (!std::isfinite(v)) throw makeError(kErrInvalidCall, kSource);
    }
    for (double v : {c.H, c.K, c.P, c.XNA * c.XNB * c.XNC * c.XND}) {
        if (v == 0) throw makeError(kErrDivisionByZero, kSource);
    }
    if (c.H < 0 || c.K < 0 || c.P < 0 || c.G < 0) throw makeError(kErrInvalidCall, kSource);
    if (c.AngleCount != 1 && c.AngleCount != 2) throw makeError(kErrInvalidCall, kSource);
    if (c.AngleCount == 1 && c.PHIE != 0 && c.PHIE != 90) throw makeError(kErrInvalidCall, kSource);
}

// Positive-side positions 1..count from the outermost inward, for groups of groupSize wheels
// with the spacing `inner` inside a group and `between` from group to group.
using SidePositions = OneBased<double, kMaxLayoutWheels>;

SidePositions sidePositions(int count, double half, double inner, double between, double groupSize) {
    const double mGroup = std::nearbyint(groupSize + 0.0001);
    SidePositions pos{};
    for (int i = 1; i <= count; ++i) {
        pos[static_cast<size_t>(i)] = half - inner * (i - 1) - std::trunc((i - 1) / mGroup) * (between - inner);
    }
    return pos;
}

// Wheels on one side: Fix((groups x wheels per group + 1) / 2 + 0.0001).
int sideCount(double groups, double perGroup) {
    const double n = std::trunc((perGroup * groups + 1) / 2 + 0.0001);
    if (n > kMaxLayoutWheels) throw makeError(kErrSubscript, kSource);
    return static_cast<int>(n);
}

}  // namespace

double radiusOfRelativeStiffness(double h, double k) {
    return std::pow(kSlabModulus * h * h * h / (12 * (1 - kSlabPoisson * kSlabPoisson) * k), 0.25);
}

WheelList BuildWheelList(const PccLoadCase& c, double xla, double xlb, double xlc, double xld) {
    for (double n : {c.XNA, c.XNB, c.XNC, c.XND}) {
        if (!isWholeCount(n)) throw makeError(kErrInvalidCall, kSource);
    }
    WheelList list;
    const double widthAB = (c.XNB - 1) * c.XNA * xlb + (c.XNA - 1) * xla;
    const double widthCD = (c.XND - 1) * c.XNC * xld + (c.XNC - 1) * xlc;
    list.nz = sideCount(c.XNA, c.XNB);
    list.nw = sideCount(c.XNC, c.XND);
    SidePositions z = sidePositions(list.nz, widthAB / 2, xlb, xla, c.XNB);
    SidePositions w = sidePositions(list.nw, widthCD / 2, xld, xlc, c.XND);

    list.mz = list.nz;
    if (std::abs(z[static_cast<size_t>(list.nz)]) <= kCentreLineTolerance) {
        z[static_cast<size_t>(list.nz)] = 0;
        list.mz = list.nz - 1;
    }
    list.mw = list.nw;
    if (std::abs(w[static_cast<size_t>(list.nw)]) <= kCentreLineTolerance) {
        w[static_cast<size_t>(list.nw)] = 0;
        list.mw = list.nw - 1;
    }
    if ((list.nz + list.mz) * (list.nw + list.mw) > kMaxLayoutWheels) throw makeError(kErrSubscript, kSource);

    auto add = [&list](double zk, double wk) { list.wheel[static_cast<size_t>(++list.count)] = {zk, wk}; };
    for (int i = 1; i <= list.nw; ++i)
        for (int j = 1; j <= list.nz; ++j) add(z[static_cast<size_t>(j)], w[static_cast<size_t>(i)]);
    for (int i = 1; i <= list.mw; ++i)
        for (int j = 1; j <= list.nz; ++j) add(z[static_cast<size_t>(j)], -w[static_cast<size_t>(i)]);
    for (int i = 1; i <= list.nw; ++i)
        for (int j = 1; j <= list.mz; ++j) add(-z[static_cast<size_t>(j)], w[static_cast<size_t>(i)]);
    for (int i = 1; i <= list.mw; ++i)
        for (int j = 1; j <= list.mz; ++j) add(-z[static_cast<size_t>(j)], -w[static_cast<size_t>(i)]);
    return list;
}

InfluenceValue InfluenceLookup(double z, double w) {
    const InfluenceTable& t = influenceTable();
    const TableLookup& lookup = tableLookup();
    constexpr int n = kInfluenceGridSize;
    InfluenceValue result;
    if (!(w >= t.W[1])) {
        result.status = LookupStatus::WBelow;
    } else if (w >= t.W[n]) {
        result.status = LookupStatus::WAbove;
    }
    if (!(z >= t.Z[1])) {
        result.status = LookupStatus::ZBelow;
    } else if (z >= t.Z[n]) {
        result.status = LookupStatus::ZAbove;
    }
    const ZColumn col = zColumn(lookup, z);
    const WRow row = wRow(lookup, w);
    result.value = interpolate(lookup, col.c, col.fz, row.r, row.fw);
    return result;
}

PrintRows printRows(double wc, double a) {
    const TableLookup& t = tableLookup();
    const UnitOutline& u = unitOutline();
    PrintRows rows;
    for (size_t p = 0; p <= kOutlinePoints; ++p) setRow(t, rows, p, wc + u.along[p] * a);
    return rows;
}

PrintColumns printColumns(double zc, double b) {
    const TableLookup& t = tableLookup();
    const UnitOutline& u = unitOutline();
    PrintColumns columns;
    columns.c[0] = columns.inside[0] = columns.ahead[0] = 0, columns.fz[0] = 0;
    double from = zc + u.across[0] * b;
    for (size_t p = 1; p <= kOutlinePoints; ++p) {
        const double to = zc + u.across[p] * b;
        setColumn(t, columns, p, (from + to) / 2);
        from = to;
    }
    return columns;
}

double integratePrint(const PrintRows& rows, const PrintColumns& columns) {
    const TableLookup& t = tableLookup();
    double sum = 0;
    for (size_t p = 1; p <= kOutlinePoints; ++p) {
        const bool countFrom = (columns.inside[p] && rows.inside[p - 1]) || rows.onEdgeLine[p - 1];
        const bool countTo = (columns.inside[p] && rows.inside[p]) || rows.onEdgeLine[p];
        if (!countFrom && !countTo) continue;  // no rise: the sum stays as it is
        const size_t c = columns.c[p];
        const double fz = columns.fz[p];
        const double rise = (countTo ? interpolate(t, c, fz, rows.r[p], rows.fw[p]) : 0) -
                            (countFrom ? interpolate(t, c, fz, rows.r[p - 1], rows.fw[p - 1]) : 0);
        sum = columns.ahead[p] ? sum + rise : sum - rise;
    }
    return sum;
}

double IntegratePrint(double zc, double wc, double a, double b, double phi) {
    // Not turned, the outline's points are (zc + across b, wc + along a) in edge coordinates:
    // turning them by 0 changes at most the sign of a zero, which no lookup tells apart.
    if (phi == 0) return integratePrint(printRows(wc, a), printColumns(zc, b));
    const TableLookup& t = tableLookup();
    const UnitOutline& u = unitOutline();
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    PrintRows rows;
    PrintColumns columns;
    columns.c[0] = columns.inside[0] = columns.ahead[0] = 0, columns.fz[0] = 0;
    double from = 0;
    for (size_t p = 0; p <= kOutlinePoints; ++p) {
        const EdgePoint q = turn(zc + u.across[p] * b, wc + u.along[p] * a, cosPhi, sinPhi);
        setRow(t, rows, p, q.w);
        if (p > 0) setColumn(t, columns, p, (from + q.z) / 2);
        from = q.z;
    }
    return integratePrint(rows, columns);
}

double EdgeStress(const PccLoadCase& c) {
    struct Direct final : PrintIntegrals {
    } direct;
    return EdgeStress(c, direct);
}

double EdgeStress(const PccLoadCase& c, PrintIntegrals& prints) {
    checkInput(c);
    const double n = c.XNA * c.XNB * c.XNC * c.XND;
    const double area = c.G / (n * c.P);  // contact area of one tire, in^2
    const double l = radiusOfRelativeStiffness(c.H, c.K);
    if (!std::isfinite(l) || !std::isfinite(area)) throw makeError(kErrOverflow, kSource);
    if (l == 0) throw makeError(kErrDivisionByZero, kSource);
    const WheelList list = BuildWheelList(c, c.XLA / l, c.XLB / l, c.XLC / l, c.XLD / l);
    const double offset = c.EdgeOffset / l;
    // Elliptical print of the contact area: half-width across the direction of travel, half-length
    // along it.
    const double b = std::sqrt(area / (kPrintLengthRatio * kEdgePi)) / l;
    const double a = std::sqrt(kPrintLengthRatio * area / kEdgePi) / l;

    std::array<double, 2> angles = {c.PHIE, 0};
    if (c.AngleCount == 2) angles = {0, 90};
    double result = 0;
    for (int o = 0; o < c.AngleCount; ++o) {
        const double angle = angles[static_cast<size_t>(o)];
        double z0 = 0, w0 = 0;
        if (angle == 0) {
            // Travel perpendicular to the edge: the wheel row at -w_1 touches the edge and the
            // evaluation point is offset along the edge from the wheel column at -z_nz.
            z0 = -(list.wheel[static_cast<size_t>(list.nz)].z + offset);
            w0 = -(a + list.wheel[1].w);
        } else {
            // Travel along the edge: the wheel column at -z_1 touches the edge and the evaluation
            // point is offset along the edge from the wheel row at w_nw.
            z0 = -(b + list.wheel[1].z);
            w0 = list.wheel[static_cast<size_t>(list.nw)].w + offset;
        }
        const double phi = angle * kEdgePi / 180;
        double sigma = 0;
        for (int k = 1; k <= list.count; ++k) {
            const LayoutWheel& wk = list.wheel[static_cast<size_t>(k)];
            sigma += prints.integrate(wk.z - z0, wk.w - w0, a, b, phi);
        }
        const double moment = l * l / 10000 * c.P * sigma;  // lb in per in
        const double stress = 6 * moment / (c.H * c.H);
        if (o == 0 || stress > result) result = stress;
    }
    return result;
}

}  // namespace dunaro
