#pragma once
// The field at the surface of an elastic half-space under a uniform circular pressure of 1 MPa, in
// closed form (Boussinesq's problem integrated over the circle, the deflection with complete
// elliptic integrals; Timoshenko and Goodier, Theory of Elasticity). At r = a, where the stresses jump,
// the mean of the values inside and outside (which the Hankel integrals give there too).
//
// modulus_mpa > 0, poisson 0 .. 0.5, radius_mm > 0, r_mm >= 0 (not checked: callers pass checked
// values). Signs as in AxisymmetricField.
#include "engine/layered/AxisymmetricField.h"

namespace dunaro::layered {

AxisymmetricField surfaceOfHalfSpace(double modulus_mpa, double poisson, double radius_mm, double r_mm);

}  // namespace dunaro::layered
