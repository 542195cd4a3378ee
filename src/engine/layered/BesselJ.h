#pragma once
// Bessel functions of the first kind J0, J1 and J2 of a real argument x >= 0, for the Hankel
// integrals of the layered elastic analysis, where they are evaluated millions of times.
//
// Absolute error below 1e-15 for every x >= 0 (the functions themselves are at most 1):
// x < 100.5: Taylor polynomials of degree 15 about the whole numbers (about 0, the power series),
// their coefficients obtained once from J0 and J1 at the centres (Miller's backward recurrence in
// extended precision) and the Bessel equation; x >= 100.5: Hankel's asymptotic expansion
// (Abramowitz and Stegun 9.2.5) to x^-16. The polynomials take 18 ns a pair, the expansion with
// its sine and cosine 50 ns; the Hankel sums of a gear's wide distances lie mostly below 100.

namespace dunaro::layered {

struct BesselJ01 {
    double j0 = 0;
    double j1 = 0;
};

// x >= 0 and finite (not checked: the callers pass products of checked lengths).
BesselJ01 besselJ01(double x);

// The power series of J2 for x < 0.5, where the recurrence would cancel.
double besselJ2Series(double x);

// J2 from J0 and J1 of the same x (the recurrence J2 = 2 J1 / x - J0, the power series for small x).
// Inline: the Hankel sums call it millions of times, mostly for the recurrence.
inline double besselJ2(double x, const BesselJ01& j) { return x >= 0.5 ? 2 * j.j1 / x - j.j0 : besselJ2Series(x); }

}  // namespace dunaro::layered
