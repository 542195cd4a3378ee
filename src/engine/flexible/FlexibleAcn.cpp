#include "engine/flexible/FlexibleAcn.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "engine/flexible/Alpha.h"
#include "engine/flexible/CbrCurve.h"
#include "engine/flexible/CbrRatio.h"
#include "engine/core/CheckedMath.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ParallelFor.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

constexpr const char* kSource = "RunFlexible";

using units::kCmPerInch;
using units::kLbPerKg;
using units::kPsiPerMPa;
constexpr double kPi = 3.1415926535898;
constexpr double kGravity = units::kGravityOfTheMethods;  // kg * 9.815 / 1000 = kN

constexpr double kFallbackCountLimit = 2E-20;  // a grid count not above this selects the fallback
constexpr int kFallbackPoints = 10;
constexpr double kNoDeflection = -9.999999E-39;  // start of the largest-deflection scan
constexpr OneBased<double, kCategories> kCategoryCBR{{0, 3, 6, 10, 15}};
constexpr double kAcnCoverages = 10000;

// The ten integration angles theta[m] = (m - 0.5) * pi / 20 of the deflection integrals.
struct IntegrationAngles {
    std::array<double, 11> sin2{}, cosT{};
    double weight = kPi / 20;
    IntegrationAngles() {
        for (int m = 1; m <= 10; ++m) {
            const double theta = (m - 0.5) * kPi / 20;
            sin2[m] = std::sin(theta) * std::sin(theta);
            cosT[m] = std::cos(theta);
        }
    }
};

const IntegrationAngles& angles() {
    static const IntegrationAngles table;
    return table;
}

void requireFiniteInput(double v) {
    if (!std::isfinite(v)) throw makeError(kErrInvalidCall, kSource);
}

void checkInputs(const FlexibleInput& in) {
    if (in.NWheels > kFlexMaxTires) throw makeError(kErrSubscript, kSource);
    for (double v : {in.GrossWeight, in.PctGWMainGears, in.NMainGears, in.TirePressure, in.GridXOrigin,
                     in.GridXMax, in.GridNX, in.GridYOrigin, in.GridYMax, in.GridNY, in.Coverages, in.InputAlpha,
                     in.DesignCBR})
        requireFiniteInput(v);
    for (int k = 1; k <= in.NWheels; ++k) {
        requireFiniteInput(in.WheelX[k]);
        requireFiniteInput(in.WheelY[k]);
    }
}

// One grid axis from its triple; the fallback covers 0 to half the largest tire coordinate along
// the axis (0 when every coordinate is negative) in ten points. axis names the record's direction
// ("X" longitudinal, "Y" lateral) in the message about a grid too fine to compute.
void gridAxis(double origin, double end, double count, const char* axis, const OneBased<double, kMaxWheels>& coordinate,
              int nTires, double& g0, double& step, int& n) {
    if (count > kFallbackCountLimit) {
        if (std::nearbyint(count) > kFlexMaxGridPoints)
            throw ComputationError(kErrOverflow, kSource,
                                   "The response grid has " + formatNumber(count, "#,##0") + " points along " + axis +
                                       ": a flexible run takes at most " + formatNumber(kFlexMaxGridPoints, "0") +
                                       " per direction (the default grid has 9 to 35, which is all the method needs).");
        n = checkedInt16(count, kSource);
        // One point has no step to the next: a grid of its own needs two points a direction.
        if (n < 2)
            throw ComputationError(kErrInvalidCall, kSource,
                                   "The response grid has " + formatNumber(count, "0.##") + " point along " + axis +
                                       ": a grid of the record's own needs at least 2 per direction (0 for the "
                                       "default grid).");
        g0 = origin;
        step = checkedDivide(end - origin, count - 1, kSource);
        return;
    }
    double largest = 0;
    for (int k = 1; k <= nTires; ++k)
        if (coordinate[k] > largest) largest = coordinate[k];
    g0 = 0;
    step = largest / 2 / 9;
    n = kFallbackPoints;
}

// The largest deflection under a gear lies under its tires or between them: a grid whose points
// along an axis all lie beyond the tire prints (a record's grid far from its wheels) would give
// the deflection of some point away from the gear, an ACN near 0. axis names the record's
// direction of the grid axis.
void requireGridUnderTheGear(double g0, double step, int n, const OneBased<double, kFlexMaxTires>& tire, int nTires,
                             double radius, const char* axis) {
    if (nTires < 1) return;
    const double gridEnd = g0 + (n - 1) * step;
    const double gridLo = std::min(g0, gridEnd), gridHi = std::max(g0, gridEnd);
    double lo = tire[1], hi = tire[1];
    for (int k = 2; k <= nTires; ++k) {
        lo = std::min(lo, tire[k]);
        hi = std::max(hi, tire[k]);
    }
    lo -= radius;
    hi += radius;
    if (gridHi >= lo && gridLo <= hi) return;
    throw ComputationError(kErrInvalidCall, kSource,
                           "The response grid misses the gear: along " + std::string(axis) + " its points lie from " +
                               formatNumber(gridLo, "#,##0.00") + " to " + formatNumber(gridHi, "#,##0.00") +
                               " in, the tire prints from " + formatNumber(lo, "#,##0.00") + " to " +
                               formatNumber(hi, "#,##0.00") + " in.");
}

// rho^2 / sqrt(rho^2 + z2), the radial kernel of the deflection integrals.
double kernel(double rho, double z2) {
    const double rho2 = rho * rho;
    return rho2 / std::sqrt(rho2 + z2);
}

// The same kernel inside or on a tire's circle, where a zero denominator (the circle's edge at
// zero depth) makes the term 0.
double kernelInside(double rho, double z2) {
    const double rho2 = rho * rho;
    const double den = std::sqrt(rho2 + z2);
    return den == 0 ? 0 : rho2 / den;
}

// A scan of at least this many tire-and-point terms (about 0.1 ms) gives its grid lines to the
// batch it runs in (shareWithPlan): the largest gears' chain of scans is the longest task of a
// batch of the whole library.
constexpr long kSharedScanTerms = 4000;

// Largest deflection sum over grid line q (q = 1..ngy) at depth t (z2 = t^2), which starts at
// kNoDeflection: the sum over the tires of pressure times the deflection integral. Lets events
// run at the start of the line and after each integral at a point inside or on a circle, where a
// stop request ends the line (returns false, the stop acknowledged). A sum replaces the maximum
// only when strictly larger, so the maximum's value does not depend on the order of the scan and
// no grid array is kept.
bool largestOnLine(const FlexGear& g, int q, double z2, RunControl& control, double& smax) {
    control.yield();
    const double gy = g.gy0 + (q - 1) * g.dgy;
    for (int p = 1; p <= g.ngx; ++p) {
        const double gx = g.gx0 + (p - 1) * g.dgx;
        double sum = 0;
        for (int k = 1; k <= g.nTires; ++k) {
            const double dx = g.x[k] - gx, dy = g.y[k] - gy;
            const TireDeflection w = deflectionIntegral(dx * dx + dy * dy, g.r[k], g.r2[k], z2);
            if (w.inside) {
                control.yield();
                if (control.stopRequested()) {
                    control.acknowledgeStop();
                    return false;
                }
            }
            sum += g.pPsi[k] * w.integral;
        }
        if (sum > smax) smax = sum;
    }
    return true;
}

// Largest deflection sum over the grid at depth t, line by line (largestOnLine); false when a stop
// request ended the scan. A large scan's lines run side by side in the batch the caller runs in;
// the run control is then looked at by the calling thread's lines alone, and the lines' maxima
// are combined in line order by the same rule.
bool largestDeflection(const FlexGear& g, double t, RunControl& control, double& smax) {
    const double z2 = t * t;
    smax = kNoDeflection;
    if (static_cast<long>(g.nTires) * g.ngx * g.ngy < kSharedScanTerms) {
        for (int q = 1; q <= g.ngy; ++q)
            if (!largestOnLine(g, q, z2, control, smax)) return false;
        checkedFinite(smax, kSource);
        return true;
    }
    std::vector<double> lineMax(static_cast<size_t>(g.ngy), kNoDeflection);
    std::atomic<bool> stopped{false};
    const std::thread::id caller = std::this_thread::get_id();
    shareWithPlan(lineMax.size(), [&](size_t i) {
        if (stopped.load(std::memory_order_relaxed)) return;
        NoRunControl quiet;
        RunControl& lineControl = std::this_thread::get_id() == caller ? control : quiet;
        if (!largestOnLine(g, static_cast<int>(i) + 1, z2, lineControl, lineMax[i])) stopped = true;
    });
    if (stopped) return false;
    for (const double m : lineMax)
        if (m > smax) smax = m;
    checkedFinite(smax, kSource);
    return true;
}

struct CategoryOutcome {
    FlexRunEnd end = FlexRunEnd::Completed;
    double eswl = 0;    // lb
    double cbr = 0;     // CBR the final thickness requires
    double t = 0;       // final thickness, in
    std::string fault;  // why a search beyond the curve ended
};

// Searches the thickness at which the CBR the ESWL requires equals the target CBR.
CategoryOutcome solveCategory(const FlexGear& g, double alpha, double target, RunControl& control) {
    CategoryOutcome out;
    double t = checkedSqrt(checkedDivide(g.A * g.pPsi[1] / 10, target, kSource), kSource);
    int counter = 0;
    FlexThicknessBracket bracket;
    for (;;) {
        const std::optional<double> eswl = eswlAtDepth(g, t, control);
        if (!eswl) {
            out.end = FlexRunEnd::Stopped;
            return out;
        }
        // Required CBR at t from the curve, log-linear between its points.
        const double G = checkedDivide(checkedDivide(t, alpha, kSource), std::sqrt(g.A), kSource);
        const bool lastStep = G == 0;
        const std::optional<double> y = cbrRatioAt(G);
        if (!y) {
            out.end = FlexRunEnd::BeyondCurve;
            out.fault = "a trial thickness of " + formatNumber(t, "0.00") +
                        " in lies beyond the end of the CBR curve (t / (alpha x sqrt(A)) = " + formatNumber(G, "0.00") +
                        ", the curve ends at " + formatNumber(kCBRCurve[kCbrCurvePoints].x, "0.0") + ")";
            return out;
        }
        const double c = checkedDivide(*eswl, g.A, kSource) * *y;
        out.eswl = *eswl;
        out.cbr = c;
        out.t = t;
        if (lastStep || !NextThickness(c, target, t, counter, bracket)) return out;
        checkedFinite(t, "NextThickness");
    }
}

}  // namespace

std::optional<double> eswlAtDepth(const FlexGear& gear, double t, RunControl& control) {
    double smax = 0;
    if (!largestDeflection(gear, t, control, smax)) return std::nullopt;
    return checkedFinite(smax * std::sqrt(gear.a2 + t * t), kSource);
}

TireDeflection deflectionIntegral(double d2, double r, double r2, double z2) {
    const IntegrationAngles& an = angles();
    const double d = std::sqrt(d2);
    TireDeflection w;
    w.inside = !(d - r > 0);
    if (!w.inside) {
        // Outside the circle s > c >= 0 (s^2 - c^2 = d2 - r2), so no denominator is 0.
        for (int m = 1; m <= 10; ++m) {
            const double s = std::sqrt(d2 - r2 * an.sin2[m]);
            const double c = r * an.cosT[m];
            w.integral += (c / s) * (kernel(s + c, z2) - kernel(s - c, z2)) * an.weight;
        }
    } else {
        for (int m = 1; m <= 10; ++m) {
            const double s = std::sqrt(r2 - d2 * an.sin2[m]);
            const double c = d * an.cosT[m];
            w.integral += (kernelInside(s + c, z2) + kernelInside(s - c, z2)) * an.weight;
        }
    }
    return w;
}

FlexGear PrepareFlexInputs(const FlexibleInput& in) {
    checkInputs(in);
    FlexGear g;
    g.nTires = in.NWheels;
    // The engine's X is the lateral direction (the aircraft's WheelY and grid Y triple), its Y the
    // longitudinal one.
    gridAxis(in.GridYOrigin, in.GridYMax, in.GridNY, "Y", in.WheelY, in.NWheels, g.gx0, g.dgx, g.ngx);
    gridAxis(in.GridXOrigin, in.GridXMax, in.GridNX, "X", in.WheelX, in.NWheels, g.gy0, g.dgy, g.ngy);
    for (int k = 1; k <= g.nTires; ++k) {
        g.x[k] = in.WheelY[k];
        g.y[k] = in.WheelX[k];
    }

    // Loads, in the order of the metric method: mass in kg, force in kN, contact area in cm^2.
    g.GWkg = in.GrossWeight / kLbPerKg;
    const double pKPa = in.TirePressure / kPsiPerMPa * 1000;
    const double WkN = g.GWkg * kGravity / 1000;
    const double perGear = checkedDivide(WkN * in.PctGWMainGears / 100, in.NMainGears, kSource);
    const double PkN = checkedDivide(perGear, in.NWheels, kSource);
    const double Acm2 = checkedDivide(PkN * 10000, pKPa, kSource);
    const double rcm = checkedSqrt(Acm2 / kPi, kSource);
    const double MPa = pKPa / 1000;
    const double pPsi = MPa * kPsiPerMPa;

    // Working geometry in inches.
    const double r = rcm / kCmPerInch;
    g.A = kPi * (rcm * rcm) / (kCmPerInch * kCmPerInch);
    g.a2 = (rcm * rcm) / (kCmPerInch * kCmPerInch);
    for (int k = 1; k <= g.nTires; ++k) {
        g.r[k] = r;
        g.r2[k] = r * r;
        g.pPsi[k] = pPsi;
        g.pKPa[k] = pKPa;
    }
    requireGridUnderTheGear(g.gx0, g.dgx, g.ngx, g.x, g.nTires, r, "Y");
    requireGridUnderTheGear(g.gy0, g.dgy, g.ngy, g.y, g.nTires, r, "X");
    return g;
}

bool NextThickness(double computedCBR, double targetCBR, double& t, int& counter, FlexThicknessBracket& b) {
    constexpr const char* src = "NextThickness";
    if (counter == 0) {
        counter = 1;
        b.cLo = 300;
        b.tLo = 0;
        b.cHi = computedCBR;
        b.tHi = t;
    } else {
        counter = counter + 1;
        // All three tests are evaluated (a zero thickness is a fault even past the step limit).
        const bool tooMany = counter > 100;
        const bool cbrMet = checkedDivide(std::fabs(computedCBR - targetCBR), targetCBR, src) < 0.001;
        const bool thicknessMet = checkedDivide(std::fabs(b.tLo - t), t, src) < 0.001;
        if (tooMany || cbrMet || thicknessMet) {
            counter = 0;
            return false;
        }
        if (computedCBR < targetCBR) {
            b.cHi = computedCBR;
            b.tHi = t;
        } else {
            b.cLo = computedCBR;
            b.tLo = t;
        }
    }
    // New thickness by interpolation in log10 of the CBR.
    t = b.tLo + checkedDivide((b.tHi - b.tLo) * (Log10(targetCBR) - Log10(b.cLo)), Log10(b.cHi) - Log10(b.cLo), src);
    return true;
}

FlexibleResult computeFlexible(const FlexibleInput& in, RunControl& control, const FlexCategoryObserver& onCategory) {
    FlexibleResult res;
    res.gear = PrepareFlexInputs(in);
    FlexRunResults& run = res.run;
    run.RunAlpha = SelectFlexAlpha(in.NWheels, in.Coverages, in.New06Alphas, in.ACNMode, in.InputAlpha, control);
    run.ACNCoverages = static_cast<int>(kAcnCoverages);
    if (in.DesignCBR != 0) {
        run.categories = 1;
        run.TargetCBR[1] = in.DesignCBR;
    } else {
        run.categories = kCategories;
        run.TargetCBR = kCategoryCBR;
    }
    const bool storeAcn = in.DesignCBR == 0 && in.Coverages == kAcnCoverages;

    for (int i = 1; i <= run.categories; ++i) {
        const double target = run.TargetCBR[i];
        control.setProgressText("Computing ACN for CBR = " + formatNumber(target, "0"));
        const CategoryOutcome o = solveCategory(res.gear, run.RunAlpha, target, control);
        if (o.end == FlexRunEnd::Stopped) {
            res.end = o.end;
            return res;
        }
        if (o.end == FlexRunEnd::BeyondCurve) {
            res.categoryEnd[i] = FlexCategoryEnd::BeyondCurve;
            res.fault[i] = o.fault;
            res.end = FlexRunEnd::BeyondCurve;
            continue;
        }
        // ACN: twice the derived single-wheel load in tonnes at 1.25 MPa, from the single-wheel
        // CBR equation with the CBR of the last evaluation.
        const double tcm = o.t * kCmPerInch;
        const double acn =
            checkedDivide(tcm * tcm / 1000, checkedDivide(0.878, o.cbr, kSource) - 0.01249, kSource);
        run.ESWLkg[i] = o.eswl / kLbPerKg;
        run.FoundCBR[i] = o.cbr;
        run.DepthCm[i] = tcm;
        run.ACNValue[i] = storeAcn ? acn : 0;
        res.categoryEnd[i] = FlexCategoryEnd::Computed;
        if (onCategory) onCategory(i, res);
    }
    return res;
}

std::string flexCategoryNote(const FlexibleResult& result, int i) {
    if (i < 1 || i > result.run.categories || result.categoryEnd[i] == FlexCategoryEnd::Computed) return "";
    const std::string cbr = "CBR " + formatNumber(result.run.TargetCBR[i], "0.##");
    const std::string category =
        result.run.categories == kCategories ? "Category " + std::string(kCategoryLetters[i]) + " (" + cbr + ")" : cbr;
    const std::string reason =
        result.categoryEnd[i] == FlexCategoryEnd::BeyondCurve ? result.fault[i] : "the run was stopped";
    return category + " not computed: " + reason + ".";
}

}  // namespace dunaro
