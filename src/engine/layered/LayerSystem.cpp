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
// es = e^s and et = e^-t are passed in, as the top and bottom of a layer share e^(-m h). The
// conditions at the surface and the interfaces need the first four quantities only (interface
// false: all six).
Basis basisAt(double nu, double s, double t, double es, double et, bool interface = true) {
    const double k = 1 - 2 * nu;
    Basis b;
    b[kSzz] = {-es, (k - s) * es, et, (k + t) * et};
    b[kSrz] = {es, (2 * nu + s) * es, et, (t - 2 * nu) * et};
    b[kW] = {-es, (2 * k - s) * es, -et, -(2 * k + t) * et};
    b[kU] = {es, (1 + s) * es, -et, (1 - t) * et};
    if (interface) return b;
    b[kSsum] = {es, (1 + 4 * nu + s) * es, -et, (1 + 4 * nu - t) * et};
    b[kSdiff] = {-es, -(1 + s) * es, et, -(1 - t) * et};
    return b;
}

}  // namespace

LayerSystem::LayerSystem(const Structure& s) {
    for (const Layer& l : s.layers)
        materials_.push_back({l.thickness_mm, l.poisson, (1 + l.poisson) / l.modulus_mpa, l.below == Interface::Frictionless});
    materials_.push_back({0, s.subgrade.poisson, (1 + s.subgrade.poisson) / s.subgrade.modulus_mpa, false});
    const size_t layers = s.layers.size();
    pivots_.resize(layers);
    inverses_.resize(layers);
    solution_.assign(4 * layers + 2, 0.0);
}

// The system, unknowns in the order of the layers (A, B, C, D of each, then C, D of the
// half-space), rows in the order of the conditions (the surface's two, then each interface's
// four), is block bidiagonal: an interface's rows reach the unknowns of the layers above and below
// it. It is solved by Gaussian elimination with partial pivoting one layer at a time: the two rows
// left over from above and the interface's four rows, over the layer's four unknowns and the next
// layer's, give up four pivot rows (kept for the back substitution) and leave two rows over the
// next layer's unknowns. This is the elimination of the whole banded matrix (the pivot of each
// column is sought among the same six rows), without the work on its structural zeros.
void LayerSystem::solve(double m) {
    const size_t halfSpace = materials_.size() - 1;
    for (Material& mat : materials_) mat.decay = mat.thickness > 0 ? std::exp(-m * mat.thickness) : 1;
    auto layerTop = [&](size_t j) {
        const Material& mat = materials_[j];
        return basisAt(mat.poisson, -m * mat.thickness, 0, mat.decay, 1);
    };
    // A row: the coefficients of the unknowns of a layer [0, 4) and of the next one [4, 8) (the
    // half-space's two at 4 and 5), the right-hand side, and a zero that makes the length even
    // (the compiler then runs the row operations two numbers at a time).
    constexpr size_t kRhs = 8;
    constexpr size_t kRowLength = std::tuple_size_v<Row>;
    // Row entries of quantity q of basis b times factor, for a layer (first unknown 0) or the
    // half-space (its C and D only), from column `at` on; the columns of a half-space's A and B
    // stay 0.
    auto put = [](Row& row, size_t at, const Basis& b, Quantity q, double factor, bool isHalfSpace) {
        const std::array<double, 4>& v = b[static_cast<size_t>(q)];
        if (isHalfSpace) {
            row[at] = factor * v[2], row[at + 1] = factor * v[3], row[at + 2] = 0, row[at + 3] = 0;
        } else {
            row[at] = factor * v[0], row[at + 1] = factor * v[1], row[at + 2] = factor * v[2], row[at + 3] = factor * v[3];
        }
    };
    auto clear = [](Row& row, size_t from) {
        for (size_t c = from; c < kRowLength; ++c) row[c] = 0;
    };

    // Surface: vertical stress -P (a pressure), no shear.
    std::array<Row, 6> rows;
    const Basis surface = layerTop(0);
    put(rows[0], 0, surface, kSzz, 1, halfSpace == 0);
    clear(rows[0], 4);
    rows[0][kRhs] = -1;
    put(rows[1], 0, surface, kSrz, 1, halfSpace == 0);
    clear(rows[1], 4);

    for (size_t i = 0; i < halfSpace; ++i) {
        const Material& upper = materials_[i];
        const Material& lower = materials_[i + 1];
        const bool lowerIsHalfSpace = i + 1 == halfSpace;
        const Basis above = basisAt(upper.poisson, 0, m * upper.thickness, 1, upper.decay);
        const Basis below = layerTop(i + 1);
        // Displacement rows scaled so that the larger compliance counts 1.
        const double scale = 1 / std::max(upper.compliance, lower.compliance);
        const double ca = upper.compliance * scale, cb = lower.compliance * scale;
        put(rows[2], 0, above, kSzz, 1, false);
        put(rows[2], 4, below, kSzz, -1, lowerIsHalfSpace);
        put(rows[3], 0, above, kW, ca, false);
        put(rows[3], 4, below, kW, -cb, lowerIsHalfSpace);
        if (upper.frictionlessBelow) {
            put(rows[4], 0, above, kSrz, 1, false);
            clear(rows[4], 4);
            clear(rows[5], 0);
            put(rows[5], 4, below, kSrz, 1, lowerIsHalfSpace);
        } else {
            put(rows[4], 0, above, kSrz, 1, false);
            put(rows[4], 4, below, kSrz, -1, lowerIsHalfSpace);
            put(rows[5], 0, above, kU, ca, false);
            put(rows[5], 4, below, kU, -cb, lowerIsHalfSpace);
        }
        for (size_t r = 2; r < 6; ++r) rows[r][kRhs] = rows[r][kRhs + 1] = 0;
        // The rows in the order of the elimination: a pivot's row is chosen without moving rows.
        std::array<Row*, 6> order = {&rows[0], &rows[1], &rows[2], &rows[3], &rows[4], &rows[5]};
        // The pivot of column q: the first row of the largest magnitude among positions q..5. The
        // search for the next column runs with the row operations, over the same rows in the same
        // order (after the last column it looks at column 3 again, and is not used).
        size_t pivot = 0;
        double largest = std::abs(rows[0][0]);
        for (size_t r = 1; r < 6; ++r)
            if (const double v = std::abs(rows[r][0]); v > largest) pivot = r, largest = v;
#pragma GCC unroll 4
        for (size_t q = 0; q < 4; ++q) {
            if (!(largest > 0)) throwOverflow();
            std::swap(order[q], order[pivot]);
            const Row p = *order[q];  // a copy the compiler knows to be apart from the rows it changes
            pivots_[i][q] = p;
            const double inverse = 1 / p[q];
            const size_t nextColumn = std::min<size_t>(q + 1, 3);
            pivot = q + 1;
            largest = 0;
            // The columns from the pair that holds q on (those before q are not read again): the same
            // values where they are read, two numbers at a time.
            for (size_t r = q + 1; r < 6; ++r) {
                Row& row = *order[r];
                const double f = row[q] * inverse;
#pragma GCC unroll 10
                for (size_t c = q & ~size_t{1}; c < kRowLength; ++c) row[c] -= f * p[c];
                if (const double v = std::abs(row[nextColumn]); r == q + 1 || v > largest) pivot = r, largest = v;
            }
            inverses_[i][q] = inverse;
        }
        // The two rows left, over the next layer's unknowns (either may be stored where the other
        // goes).
        std::array<Row, 2> next;
        for (size_t r = 0; r < 2; ++r) {
            const Row& left = *order[4 + r];
            for (size_t c = 0; c < 4; ++c) next[r][c] = left[4 + c];
            clear(next[r], 4);
            next[r][kRhs] = left[kRhs];
        }
        rows[0] = next[0];
        rows[1] = next[1];
    }

    // The half-space's C and D from the last two rows.
    if (std::abs(rows[1][0]) > std::abs(rows[0][0])) std::swap(rows[0], rows[1]);
    if (!(std::abs(rows[0][0]) > 0)) throwOverflow();
    const double f = rows[1][0] / rows[0][0];
    if (f != 0) {
        rows[1][1] -= f * rows[0][1];
        rows[1][kRhs] -= f * rows[0][kRhs];
    }
    if (!(std::abs(rows[1][1]) > 0)) throwOverflow();
    const size_t n = solution_.size();
    solution_[n - 1] = rows[1][kRhs] / rows[1][1];
    solution_[n - 2] = (rows[0][kRhs] - rows[0][1] * solution_[n - 1]) / rows[0][0];

    // Back substitution, layer by layer upwards. The last layer's rows reach the half-space's C and
    // D only (the columns of its A and B are zeros).
    // Each layer's sums over a fixed number of columns, unrolled whole.
    const auto substitute = [&]<size_t kEnd>(size_t i) {
        double* x = solution_.data() + 4 * i;
#pragma GCC unroll 4
        for (size_t k = 0; k < 4; ++k) {
            const size_t q = 3 - k;
            const Row& row = pivots_[i][q];
            double v = row[kRhs];
#pragma GCC unroll 8
            for (size_t c = q + 1; c < kEnd; ++c) v -= row[c] * x[c];
            x[q] = v * inverses_[i][q];
        }
    };
    if (halfSpace == 0) return;
    substitute.template operator()<6>(halfSpace - 1);
    for (size_t i = halfSpace - 1; i-- > 0;) substitute.template operator()<kRhs>(i);
}

AxisymmetricField LayerSystem::at(double m, const DepthPoint& p) {
    solve(m);
    const int halfSpace = static_cast<int>(materials_.size()) - 1;
    const int j = p.layer;
    const Material& mat = materials_[static_cast<size_t>(j)];
    const double s = -m * p.toBottom_mm, t = m * p.fromTop_mm;
    // No e^s in the half-space; at a layer's top or bottom one exponential is 1, the other its decay.
    const auto exponential = [&](double x) { return x == 0 ? 1.0 : x == -m * mat.thickness ? mat.decay : std::exp(x); };
    const Basis b = basisAt(mat.poisson, s, t, j < halfSpace ? exponential(s) : 0, exponential(-t), false);
    const int first = j < halfSpace ? 0 : 2;
    std::array<double, kQuantities> v{};
    for (int q = 0; q < kQuantities; ++q)
        for (int k = first; k < 4; ++k)
            v[static_cast<size_t>(q)] += solution_[static_cast<size_t>(4 * j + k - first)] * b[static_cast<size_t>(q)][static_cast<size_t>(k)];
    return {v[kSzz], v[kSrz], mat.compliance * v[kW], mat.compliance * v[kU], v[kSsum], v[kSdiff]};
}

}  // namespace dunaro::layered
