#pragma once
// Burmister's solution of a layered elastic half-space in the Hankel domain, for one value of the
// Hankel parameter m at a time.
//
// Each layer's field comes from a Love stress function J0(m r) f(z) with
//   f = A e^{m (z - z_b)} + B m (z - z_b) e^{m (z - z_b)} + C e^{-m (z - z_t)} + D m (z - z_t) e^{-m (z - z_t)}
// (z_t, z_b the top and bottom of the layer), so every exponential is at most 1 inside its layer
// and thick layers cannot overflow; the half-space keeps only C and D. The surface conditions, the
// interface conditions (bonded or frictionless) and the 4N + 2 unknowns form a banded system,
// solved by Gaussian elimination with partial pivoting, layer by layer.
//
// The values returned are the transformed field per unit transformed surface pressure P(m). For a
// load whose vertical surface pressure is p(r) = integral_0^inf P(m) J0(m r) dm (a uniform
// pressure q on a radius a: P = q a J1(m a)), the field at (r, z) is
//   szz, ssum = integral P K J0(m r) dm,    srz = integral P K J1(m r) dm,
//   sdiff = integral P K J2(m r) dm,        w = integral P (K / m) J0(m r) dm,
//   u = integral P (K / m) J1(m r) dm,
// K being the member of the same name. Units: stresses per unit pressure; w and u in mm per MPa
// times 1/mm (that is 1/MPa), hence the division by m.
#include <array>
#include <vector>

#include "engine/layered/AxisymmetricField.h"
#include "engine/layered/Structure.h"

namespace dunaro::layered {

class LayerSystem {
public:
    // The structure must have been checked (checkStructure).
    explicit LayerSystem(const Structure& s);

    // m > 0 (1/mm); p from locateDepth on the same structure. Not thread-safe (a work area is
    // reused); one LayerSystem per thread.
    AxisymmetricField at(double m, const DepthPoint& p);

private:
    struct Material {
        double thickness = 0;  // mm, 0 for the half-space
        double poisson = 0;
        double compliance = 0;  // (1 + nu) / E, 1/MPa
        bool frictionlessBelow = false;
        double decay = 0;  // e^(-m h) at the m being solved
    };
    // A row of the elimination: the unknowns of two adjacent layers, the right-hand side and a zero.
    using Row = std::array<double, 10>;
    void solve(double m);

    std::vector<Material> materials_;  // the layers, then the half-space
    std::vector<std::array<Row, 4>> pivots_;  // per layer, the pivot rows of its four unknowns
    std::vector<std::array<double, 4>> inverses_;  // and one over their pivots
    std::vector<double> solution_;             // the 4N + 2 unknowns at the m last solved
};

}  // namespace dunaro::layered
