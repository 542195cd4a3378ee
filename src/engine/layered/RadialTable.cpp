#include "engine/layered/RadialTable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/layered/BesselJ.h"
#include "engine/layered/DepthKernel.h"
#include "engine/layered/LayeredErrors.h"
#include "engine/layered/SurfaceHalfSpace.h"

namespace dunaro::layered {

namespace {

constexpr double kGridPerDepth = 16;  // grid intervals per minDepth
constexpr int kStencilBefore = 2;     // quintic stencil: points i-2 .. i+3 around r in [r_i, r_i+1)
constexpr int kStencilAfter = 3;
constexpr double kRelativeSlack = 1e-12;

}  // namespace

namespace {

// Each band's grid points and nodes, as RadialBasis lays them out.
template <typename Visit>
void visitBands(double maxRadius_mm, double reach_mm, double minDepth_mm, Visit visit) {
    for (int b = 0;; ++b) {
        const double start = b == 0 ? 0 : distanceBandEnd(b - 1, minDepth_mm);
        const double end = std::min(reach_mm, distanceBandEnd(b, minDepth_mm));
        const double spacing = std::ldexp(minDepth_mm / kGridPerDepth, b);
        const double intervals = std::floor((end - start) / spacing);
        const double points = intervals + kStencilBefore + kStencilAfter + 1;
        const double farthest = start + (intervals + kStencilAfter) * spacing;
        visit(points, hankelNodeCount(maxRadius_mm + farthest, minDepth_mm));
        if (end >= reach_mm) return;
    }
}

}  // namespace

double radialGridPoints(double reach_mm, double minDepth_mm) {
    double total = 0;
    visitBands(1, reach_mm, minDepth_mm, [&](double points, int) { total += points; });
    return total;
}

double radialTableWork(double maxRadius_mm, double reach_mm, double minDepth_mm) {
    double work = 0;
    visitBands(maxRadius_mm, reach_mm, minDepth_mm,
               [&](double points, int nodes) { work += nodes * (points + kLayeredSolutionWork); });
    return work;
}

RadialBasis::RadialBasis(double maxRadius_mm, double reach_mm, double minDepth_mm, StopPoll* poll) {
    require(std::isfinite(maxRadius_mm) && maxRadius_mm > 0);
    require(std::isfinite(reach_mm) && reach_mm >= 0);
    require(std::isfinite(minDepth_mm) && minDepth_mm > 0);
    maxRadius_ = maxRadius_mm;
    reach_ = reach_mm;
    minDepth_ = minDepth_mm;
    require(reach_mm / minDepth_mm < 1e7);
    double entries = 0;
    for (int b = 0;; ++b) {
        Band band;
        band.start = b == 0 ? 0 : distanceBandEnd(b - 1, minDepth_mm);
        band.end = std::min(reach_mm, distanceBandEnd(b, minDepth_mm));
        band.spacing = std::ldexp(minDepth_mm / kGridPerDepth, b == 0 ? 0 : b);
        band.before = kStencilBefore;
        const double intervals = std::floor((band.end - band.start) / band.spacing);
        band.points = static_cast<int>(intervals) + kStencilBefore + kStencilAfter + 1;
        band.nodes = hankelNodes(maxRadius_ + band.r(band.points - 1), minDepth_);
        entries += static_cast<double>(band.points) * static_cast<double>(band.nodes.size());
        bands_.push_back(std::move(band));
        if (bands_.back().end >= reach_mm) break;
    }
    require(entries <= kMaxBasisEvaluations);
    if (entries > kMaxBasisSize) return;  // the tables compute the factors as they sum
    for (Band& band : bands_) {
        const size_t size = static_cast<size_t>(band.points) * band.nodes.size();
        band.j0.reserve(size);
        band.j1.reserve(size);
        band.j2.reserve(size);
        for (int k = 0; k < band.points; ++k) {
            if (poll != nullptr) (*poll)();
            const double r = std::max(0.0, band.r(k));  // band 0's mirrored points are not read
            for (const HankelNode& node : band.nodes) {
                const double x = node.m * r;
                const BesselJ01 b = besselJ01(x);
                band.j0.push_back(b.j0);
                band.j1.push_back(b.j1);
                band.j2.push_back(besselJ2(x, b));
            }
        }
    }
}

int RadialBasis::gridPoints() const {
    int n = 0;
    for (const Band& b : bands_) n += b.points;
    return n;
}

int RadialBasis::nodeCount() const {
    int n = 0;
    for (const Band& b : bands_) n += static_cast<int>(b.nodes.size());
    return n;
}

const RadialBasis::Band& RadialBasis::bandOf(double r_mm) const {
    for (const Band& b : bands_)
        if (r_mm <= b.end) return b;
    return bands_.back();
}

RadialTable::RadialTable(const Structure& s, const RadialBasis& basis, double z_mm, Side side, double radius_mm,
                         StopPoll* poll)
    : basis_(&basis) {
    radius_ = radius_mm;
    checkStructure(s);
    require(std::isfinite(radius_mm) && radius_mm > 0 && radius_mm <= basis.maxRadius_ * (1 + kRelativeSlack));
    DepthKernel kernel(s, z_mm, side);
    modulus_ = kernel.point().modulus_mpa;
    poisson_ = kernel.point().poisson;
    surface_ = z_mm == 0;
    const double decay = kernel.decayDepth();
    require(decay == 0 || decay >= basis.minDepth_ * (1 - kRelativeSlack));

    for (size_t b = 0; b < basis.bands_.size(); ++b) {
        const RadialBasis::Band& band = basis.bands_[b];
        const std::vector<AxisymmetricField> k = kernel.weighted(band.nodes, radius_mm, poll);
        const size_t used = k.size(), m = band.nodes.size();
        std::vector<AxisymmetricField>& values = values_.emplace_back(static_cast<size_t>(band.points), AxisymmetricField{});
        const bool kept = !band.j0.empty();
        std::vector<double> own0(kept ? 0 : used), own1(kept ? 0 : used), own2(kept ? 0 : used);
        // Band 0's first points are mirrored from the ones after r = 0 below.
        for (int g = b == 0 ? band.before : 0; g < band.points; ++g) {
            if (poll != nullptr) (*poll)();
            const double* j0 = kept ? &band.j0[static_cast<size_t>(g) * m] : own0.data();
            const double* j1 = kept ? &band.j1[static_cast<size_t>(g) * m] : own1.data();
            const double* j2 = kept ? &band.j2[static_cast<size_t>(g) * m] : own2.data();
            for (size_t j = 0; !kept && j < used; ++j) {
                const double x = band.nodes[j].m * band.r(g);
                const BesselJ01 bj = besselJ01(x);
                own0[j] = bj.j0;
                own1[j] = bj.j1;
                own2[j] = besselJ2(x, bj);
            }
            double szz = 0, srz = 0, w = 0, u = 0, ssum = 0, sdiff = 0;
            for (size_t j = 0; j < used; ++j) {
                szz += k[j].szz * j0[j];
                w += k[j].w * j0[j];
                ssum += k[j].ssum * j0[j];
                srz += k[j].srz * j1[j];
                u += k[j].u * j1[j];
                sdiff += k[j].sdiff * j2[j];
            }
            if (!(std::isfinite(szz) && std::isfinite(srz) && std::isfinite(w) && std::isfinite(u) && std::isfinite(ssum) &&
                  std::isfinite(sdiff)))
                throwOverflow();
            values[static_cast<size_t>(g)] = {szz, srz, w, u, ssum, sdiff};
        }
        if (b != 0) continue;
        // The field is even in r (szz, w, ssum, sdiff) or odd (srz, u): mirror it to negative r.
        for (int g = 1; g <= band.before; ++g) {
            AxisymmetricField v = values[static_cast<size_t>(band.before + g)];
            v.srz = -v.srz;
            v.u = -v.u;
            values[static_cast<size_t>(band.before - g)] = v;
        }
    }
}

RadialTable::Stencil RadialTable::stencilAt(double r_mm) const {
    require(r_mm >= 0 && r_mm <= basis_->reach_ * (1 + kRelativeSlack));
    const RadialBasis::Band& band = basis_->bandOf(r_mm);
    const std::vector<AxisymmetricField>& values = values_[static_cast<size_t>(&band - basis_->bands_.data())];
    const double x = (r_mm - band.start) / band.spacing;
    const int i = std::min(static_cast<int>(x), band.points - 1 - band.before - kStencilAfter);
    const double t = x - i;
    // Lagrange weights of the points i-2 .. i+3 at i + t (stored from i on: the band's points start
    // two before its first): the product of the other points' distances (from the products before
    // and after each point) over the point's own denominator.
    const std::array<double, 6> d = {t + 2, t + 1, t, t - 1, t - 2, t - 3};
    constexpr std::array<double, 6> inverseDenominators = {-1.0 / 120, 1.0 / 24, -1.0 / 12, 1.0 / 12, -1.0 / 24, 1.0 / 120};
    std::array<double, 6> before, after, weights;
    before[0] = after[5] = 1;
#pragma GCC unroll 6
    for (size_t p = 1; p < 6; ++p) before[p] = before[p - 1] * d[p - 1];
#pragma GCC unroll 6
    for (size_t p = 5; p > 0; --p) after[p - 1] = after[p] * d[p];
#pragma GCC unroll 6
    for (size_t p = 0; p < 6; ++p) weights[p] = before[p] * after[p] * inverseDenominators[p];
    return {&values, static_cast<size_t>(i), weights};
}

AxisymmetricField RadialTable::at(double r_mm) const {
    const Stencil s = stencilAt(r_mm);
    AxisymmetricField f;
    for (size_t p = 0; p < 6; ++p) f += s.weights[p] * (*s.values)[s.first + p];
    if (surface_) f += surfaceOfHalfSpace(modulus_, poisson_, radius_, r_mm);
    return f;
}

std::array<double, 2> RadialTable::normalStresses(double r_mm) const {
    const Stencil s = stencilAt(r_mm);
    double szz = 0, ssum = 0;
#pragma GCC unroll 6
    for (size_t p = 0; p < 6; ++p) {
        const AxisymmetricField& v = (*s.values)[s.first + p];
        szz += s.weights[p] * v.szz;
        ssum += s.weights[p] * v.ssum;
    }
    if (surface_) {
        const AxisymmetricField c = surfaceOfHalfSpace(modulus_, poisson_, radius_, r_mm);
        szz += c.szz, ssum += c.ssum;
    }
    return {szz, ssum};
}

}  // namespace dunaro::layered
