#include "engine/layered/LayerSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/layered/LayeredErrors.h"

namespace dunaro::layered {

namespace {

// Rows of the quantities, columns of the four basis functions e^s, s e^s, e^-t, t e^-t
// (s = m (z - z_b) <= 0, t = m (z - z_t) >= 0) of one layer.
enum Quantity { kSzz, kSrz, kW, kU, kSsum, kSdiff, kQuantities };
using Basis = std::array<std::array<double, 4>, kQuantities>;

// The transformed field of each basis function of the Love function f, written with
// F_k = m^(3-k) d^k f / dz^k:
//   szz = (1 - nu) F3 - (2 - nu) F1        srz = nu F2 + (1 - nu) F0
//   w m E / (1 + nu) = (1 - 2 nu) F2 - 2 (1 - nu) F0
//   u m E / (1 + nu) = F1                  ssum = 2 nu F3 + (1 - 2 nu) F1      sdiff = -F1
// (Love's stress function phi = J0(m r) f(z) of axisymmetric problems, as in Timoshenko and
// Goodier, Theory of Elasticity; sr - st comes out as -m^2 f' J2(m r)). The displacement rows
// are left without the factor (1 + nu) / E.
// es = e^s and et = e^-t are passed in, as the top and bottom of a layer share e^(-m h).
Basis basisAt(double nu, double s, double t, double es, double et) {
    const double k = 1 - 2 * nu;
    Basis b;
    b[kSzz] = {-es, (k - s) * es, et, (k + t) * et};
    b[kSrz] = {es, (2 * nu + s) * es, et, (t - 2 * nu) * et};
    b[kW] = {-es, (2 * k - s) * es, -et, -(2 * k + t) * et};
    b[kU] = {es, (1 + s) * es, -et, (1 - t) * et};
    b[kSsum] = {es, (1 + 4 * nu + s) * es, -et, (1 + 4 * nu - t) * et};
    b[kSdiff] = {-es, -(1 + s) * es, et, -(1 - t) * et};
    return b;
}

// Lower and upper band widths of the system: an interface's four rows reach the four unknowns of
// the layer above and the four of the one below.
constexpr int kLowerBand = 5, kUpperBand = 5;

}  // namespace

LayerSystem::LayerSystem(const Structure& s) {
    for (const Layer& l : s.layers)
        materials_.push_back({l.thickness_mm, l.poisson, (1 + l.poisson) / l.modulus_mpa, l.below == Interface::Frictionless});
    materials_.push_back({0, s.subgrade.poisson, (1 + s.subgrade.poisson) / s.subgrade.modulus_mpa, false});
    const int layers = static_cast<int>(s.layers.size());
    unknowns_ = 4 * layers + 2;
    matrix_.assign(static_cast<size_t>(unknowns_ * unknowns_), 0.0);
    rhs_.assign(static_cast<size_t>(unknowns_), 0.0);
}

void LayerSystem::assemble(double m) {
    const int n = unknowns_;
    const int halfSpace = static_cast<int>(materials_.size()) - 1;
    std::fill(matrix_.begin(), matrix_.end(), 0.0);
    std::fill(rhs_.begin(), rhs_.end(), 0.0);
    // Adds factor x (quantity q of material j's basis) to a row.
    auto add = [&](int row, int j, const Basis& b, Quantity q, double factor) {
        const int first = j < halfSpace ? 0 : 2;
        for (int k = first; k < 4; ++k) {
            const int column = 4 * j + k - first;
            matrix_[static_cast<size_t>(row * n + column)] += factor * b[static_cast<size_t>(q)][static_cast<size_t>(k)];
        }
    };
    // e^(-m h) of each layer, the one exponential of its top (e^s) and its bottom (e^-t).
    for (Material& mat : materials_) mat.decay = std::exp(-m * mat.thickness);
    auto layerTop = [&](int j) {
        const Material& mat = materials_[static_cast<size_t>(j)];
        return basisAt(mat.poisson, -m * mat.thickness, 0, mat.decay, 1);
    };

    // Surface: vertical stress -P (a pressure), no shear.
    const Basis surface = layerTop(0);
    add(0, 0, surface, kSzz, 1);
    rhs_[0] = -1;
    add(1, 0, surface, kSrz, 1);

    for (int i = 0; i < halfSpace; ++i) {
        const Material& upper = materials_[static_cast<size_t>(i)];
        const Material& lower = materials_[static_cast<size_t>(i + 1)];
        const Basis above = basisAt(upper.poisson, 0, m * upper.thickness, 1, upper.decay);
        const Basis below = layerTop(i + 1);
        // Displacement rows scaled so that the larger compliance counts 1.
        const double scale = 1 / std::max(upper.compliance, lower.compliance);
        const double ca = upper.compliance * scale, cb = lower.compliance * scale;
        const int r = 2 + 4 * i;
        add(r, i, above, kSzz, 1);
        add(r, i + 1, below, kSzz, -1);
        add(r + 1, i, above, kW, ca);
        add(r + 1, i + 1, below, kW, -cb);
        if (upper.frictionlessBelow) {
            add(r + 2, i, above, kSrz, 1);
            add(r + 3, i + 1, below, kSrz, 1);
        } else {
            add(r + 2, i, above, kSrz, 1);
            add(r + 2, i + 1, below, kSrz, -1);
            add(r + 3, i, above, kU, ca);
            add(r + 3, i + 1, below, kU, -cb);
        }
    }
}

void LayerSystem::solve() {
    const int n = unknowns_;
    auto a = [&](int i, int j) -> double& { return matrix_[static_cast<size_t>(i * n + j)]; };
    for (int k = 0; k < n; ++k) {
        const int lastRow = std::min(n - 1, k + kLowerBand);
        const int lastColumn = std::min(n - 1, k + kLowerBand + kUpperBand);
        int pivot = k;
        for (int i = k + 1; i <= lastRow; ++i)
            if (std::abs(a(i, k)) > std::abs(a(pivot, k))) pivot = i;
        if (!(std::abs(a(pivot, k)) > 0)) throwOverflow();
        if (pivot != k) {
            for (int j = k; j <= lastColumn; ++j) std::swap(a(k, j), a(pivot, j));
            std::swap(rhs_[static_cast<size_t>(k)], rhs_[static_cast<size_t>(pivot)]);
        }
        for (int i = k + 1; i <= lastRow; ++i) {
            const double f = a(i, k) / a(k, k);
            if (f == 0) continue;
            for (int j = k + 1; j <= lastColumn; ++j) a(i, j) -= f * a(k, j);
            rhs_[static_cast<size_t>(i)] -= f * rhs_[static_cast<size_t>(k)];
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        double v = rhs_[static_cast<size_t>(k)];
        const int lastColumn = std::min(n - 1, k + kLowerBand + kUpperBand);
        for (int j = k + 1; j <= lastColumn; ++j) v -= a(k, j) * rhs_[static_cast<size_t>(j)];
        rhs_[static_cast<size_t>(k)] = v / a(k, k);
    }
}

AxisymmetricField LayerSystem::at(double m, const DepthPoint& p) {
    assemble(m);
    solve();
    const int halfSpace = static_cast<int>(materials_.size()) - 1;
    const int j = p.layer;
    const Material& mat = materials_[static_cast<size_t>(j)];
    const double s = -m * p.toBottom_mm, t = m * p.fromTop_mm;
    const Basis b = basisAt(mat.poisson, s, t, j < halfSpace ? std::exp(s) : 0, std::exp(-t));  // no e^s in the half-space
    const int first = j < halfSpace ? 0 : 2;
    std::array<double, kQuantities> v{};
    for (int q = 0; q < kQuantities; ++q)
        for (int k = first; k < 4; ++k)
            v[static_cast<size_t>(q)] += rhs_[static_cast<size_t>(4 * j + k - first)] * b[static_cast<size_t>(q)][static_cast<size_t>(k)];
    return {v[kSzz], v[kSrz], mat.compliance * v[kW], mat.compliance * v[kU], v[kSsum], v[kSdiff]};
}

}  // namespace dunaro::layered
