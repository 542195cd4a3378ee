#include "engine/layered/SurfaceHalfSpace.h"

#include <cmath>
#include <numbers>

namespace dunaro::layered {

AxisymmetricField surfaceOfHalfSpace(double modulus_mpa, double poisson, double radius_mm, double r_mm) {
    const double nu = poisson, a = radius_mm, r = r_mm;
    const double rho = r / a;
    // w0 = 2 (1 - nu^2) a / E, the deflection at the centre; w = w0 (2 / pi) E(rho) inside,
    // w0 (2 / pi) rho (E(1/rho) - (1 - 1/rho^2) K(1/rho)) outside.
    const double w0 = 2 * (1 - nu * nu) * a / modulus_mpa;
    // u = -(1 + nu)(1 - 2 nu) / (2 E) times r inside, a^2 / r outside.
    const double u0 = -(1 + nu) * (1 - 2 * nu) / (2 * modulus_mpa);
    AxisymmetricField f;
    if (rho < 1) {
        f.szz = -1;
        f.ssum = -(1 + 2 * nu);
        f.w = w0 * 2 / std::numbers::pi * std::comp_ellint_2(rho);
        f.u = u0 * r;
    } else if (rho == 1) {
        f.szz = -0.5;
        f.ssum = -(1 + 2 * nu) / 2;
        f.sdiff = (1 - 2 * nu) / 2;
        f.w = w0 * 2 / std::numbers::pi;
        f.u = u0 * a;
    } else {
        const double k = 1 / rho;
        f.sdiff = (1 - 2 * nu) * k * k;
        f.w = w0 * 2 / std::numbers::pi * rho * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k));
        f.u = u0 * a * a / r;
    }
    return f;
}

}  // namespace dunaro::layered
