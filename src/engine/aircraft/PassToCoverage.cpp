#include "engine/aircraft/PassToCoverage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

constexpr double kInvSqrt2Pi = 0.3989423;       // 1 / Sqr(2 pi), the normal density at 0
constexpr double kEndCorrection = 0.041666668;  // 1/24 of the midpoint rule's end correction
constexpr float kInfiniteZ = 5;                 // beyond 5 standard deviations the tail is taken as 0
constexpr int kMaxPositions = 32767;            // positions are a 16-bit count

// Integral of exp(-x^2/2) from 0 to z: midpoint rule on 4 intervals, corrected by
// h^2/24 x (f'(z) - f'(0)) with f'(x) = -x exp(-x^2/2).
double halfGaussIntegral(double z) {
    const double h = z / 4;
    double sum = 0;
    for (double m : {0.5, 1.5, 2.5, 3.5}) {
        const double x = m * h;
        sum += std::exp(-x * x / 2);
    }
    return h * (sum - h * z * std::exp(-z * z / 2) * kEndCorrection);
}

}  // namespace

double CoverageFraction(double lo, double hi, double s, RunControl& control) {
    control.yield();
    if (s < 1e-6) return lo <= 0 && hi >= 0 ? 1 : 0;
    double z1 = lo / s, z2 = hi / s;
    if (z1 > z2) std::swap(z1, z2);
    double i1 = halfGaussIntegral(z1);
    double i2 = halfGaussIntegral(z2);
    // Past 5 standard deviations a limit counts as infinite: the integral is then the whole half
    // bell, 0.5 / (1 / Sqr(2 pi)). Only z2's upper side is tested; for a tire its upper limit is a
    // distance plus half the tire width, never negative.
    if (std::fabs(toSingle(z1)) > kInfiniteZ) i1 = std::copysign(0.5 / kInvSqrt2Pi, z1);
    if (toSingle(z2) > kInfiniteZ) i2 = 0.5 / kInvSqrt2Pi;
    return (i2 - i1) * kInvSqrt2Pi;
}

CoverageMaximum MaxCoverageToPass(double s, double w, int n, std::span<const double> y,
                                  RunControl& control) {
    if (y.size() < static_cast<size_t>(std::max(n, 0)) + 1) throw makeError(kErrSubscript, "MaxCoverageToPass");
    const auto at = [&](int j) { return y[static_cast<size_t>(j)]; };
    double ymin = 1e35, ymax = -1e35;
    for (int j = 1; j <= n; ++j) {
        if (!std::isfinite(at(j))) throw makeError(kErrInvalidCall, "MaxCoverageToPass");
        ymin = std::min(ymin, at(j));
        ymax = std::max(ymax, at(j));
    }
    CoverageMaximum best;
    if (n < 1) return best;
    const double d = s / 30;
    const double m = roundHalfEven((ymax - ymin) / d);
    if (!(m <= kMaxPositions)) throw makeError(kErrOverflow, "MaxCoverageToPass");
    for (int k = 0; k <= static_cast<int>(m); ++k) {
        const double p = ymin + k * d;
        double total = 0;
        for (int j = 1; j <= n; ++j) {
            const double offset = std::fabs(at(j) - p);
            total += CoverageFraction(offset - w / 2, offset + w / 2, s, control);
        }
        if (total > best.coveragesPerPass) {
            best.coveragesPerPass = total;
            best.position = p;
        }
    }
    return best;
}

std::vector<int> rigidPassWheels(std::span<const double> wheelX, std::span<const double> wheelY,
                                 int n, double w) {
    const auto needed = static_cast<size_t>(std::max(n, 0)) + 1;
    if (wheelX.size() < needed || wheelY.size() < needed) throw makeError(kErrSubscript, "rigidPassWheels");
    const auto x = [&](int k) { return wheelX[static_cast<size_t>(k)]; };
    const auto y = [&](int k) { return wheelY[static_cast<size_t>(k)]; };
    std::vector<bool> kept(needed, true);
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (std::fabs(y(j) - y(i)) <= w / 2 && std::fabs(x(j) - x(i)) <= kTandemReach) kept[static_cast<size_t>(j)] = false;
        }
    }
    std::vector<int> wheels;
    for (int k = 1; k <= n; ++k) {
        if (kept[static_cast<size_t>(k)]) wheels.push_back(k);
    }
    return wheels;
}

PassToCoverageResult computePassToCoverage(const PassToCoverageInput& in, RunControl& control) {
    PassToCoverageResult r;
    if (in.NWheels < 1) {
        r.status = PassToCoverageResult::Status::NoWheels;
        return r;
    }
    // A radius that is not positive, or so small that the coverages per pass vanish, would make
    // the ratio 1 / 0. Like a gear without wheels, it leaves the ratios on screen as they are,
    // and the user is told why.
    const auto fail = [&](const char* why) {
        r.status = PassToCoverageResult::Status::Fault;
        r.fault = std::string("The pass-to-coverage ratios cannot be computed: ") + why;
        r.FlexCtoPMax = r.RigidCtoPMax = 0;
        return r;
    };
    if (!(in.ContactRadius > 0 && std::isfinite(in.ContactRadius))) {
        return fail(in.ContactRadius == 0  ? "the tire contact radius is zero."
                    : in.ContactRadius < 0 ? "the tire contact radius is negative."
                                           : "the tire contact radius is not a valid number.");
    }
    const double w = 2 * in.ContactRadius * std::sqrt(0.625);

    // The arrays are checked here, so an error below can only come from the coordinates.
    const std::vector<int> rigid = rigidPassWheels(in.WheelX, in.WheelY, in.NWheels, w);
    std::vector<double> rigidY(rigid.size() + 1);
    for (size_t k = 0; k < rigid.size(); ++k) rigidY[k + 1] = in.WheelY[static_cast<size_t>(rigid[k])];
    try {
        r.FlexCtoPMax = MaxCoverageToPass(kWanderStdDev, w, in.NWheels, in.WheelY, control).coveragesPerPass;
        r.RigidCtoPMax = MaxCoverageToPass(kWanderStdDev, w, static_cast<int>(rigid.size()), rigidY, control).coveragesPerPass;
    } catch (const ComputationError&) {
        return fail("the lateral wheel coordinates are out of range.");
    }
    if (!(r.FlexCtoPMax > 0 && r.RigidCtoPMax > 0)) return fail("the tire contact radius is too small.");
    const double flexRatio = 1 / r.FlexCtoPMax, rigidRatio = 1 / r.RigidCtoPMax;
    if (!std::isfinite(flexRatio) || !std::isfinite(rigidRatio)) return fail("the tire contact radius is too small.");

    r.FlexPtoC = roundHalfEven(flexRatio, 2);
    r.RigidPtoC = roundHalfEven(rigidRatio, 2);
    r.FlexAnnualDepartures = in.Coverages * r.FlexPtoC / kDesignYears;
    r.RigidAnnualDepartures = in.Coverages * r.RigidPtoC / kDesignYears;
    return r;
}

}  // namespace dunaro
