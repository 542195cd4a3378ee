#include "engine/layered/BesselJ.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dunaro::layered {

namespace {

constexpr int kCentres = 101;          // Taylor centres 0, 1, ..., 100
constexpr double kAsymptoticFrom = kCentres - 0.5;
constexpr int kTerms = 16;             // coefficients of each Taylor polynomial
constexpr int kAsymptoticTerms = 17;   // a_0 .. a_16 of the expansion

struct TaylorTable {
    std::array<std::array<double, kTerms>, kCentres> j0{}, j1{};
};

// J0(x) and J1(x), x > 0, by Miller's backward recurrence J_{k-1} = (2k / x) J_k - J_{k+1}, started
// far above x and normalised by J0 + 2 (J2 + J4 + ...) = 1.
std::array<long double, 2> millerJ01(long double x) {
    const int start = 2 * (static_cast<int>(x) / 2) + 80;
    long double above = 0, here = 1e-40L, evenSum = 0;
    long double j1 = 0;
    for (int k = start; k >= 1; --k) {
        const long double below = 2.0L * k / x * here - above;
        above = here;
        here = below;  // J_{k-1}
        if (k - 1 == 1) j1 = here;
        if ((k - 1) % 2 == 0 && k - 1 > 0) evenSum += here;
        if (std::fabs(here) > 1e300L) {  // rescale to stay in range
            here *= 1e-300L, above *= 1e-300L, evenSum *= 1e-300L, j1 *= 1e-300L;
        }
    }
    const long double norm = here + 2 * evenSum;
    return {here / norm, j1 / norm};
}

// Taylor coefficients of J0 about c from the Bessel equation x y'' + y' + x y = 0:
// c (k+1)(k+2) a_{k+2} = -((k+1)^2 a_{k+1} + c a_k + a_{k-1}); J1 = -J0'.
TaylorTable buildTable() {
    TaylorTable t;
    std::array<long double, kTerms + 1> a{};
    // About 0: the power series J0 = sum (-x^2/4)^k / (k!)^2.
    a.fill(0);
    long double term = 1;
    for (int k = 0; 2 * k <= kTerms; ++k) {
        a[static_cast<size_t>(2 * k)] = term;
        term *= -0.25L / ((k + 1.0L) * (k + 1.0L));
    }
    for (int centre = 0; centre < kCentres; ++centre) {
        if (centre > 0) {
            const long double c = centre;
            const auto j = millerJ01(c);
            a[0] = j[0];
            a[1] = -j[1];
            for (int k = 0; k + 2 <= kTerms; ++k) {
                const long double previous = k > 0 ? a[static_cast<size_t>(k - 1)] : 0.0L;
                a[static_cast<size_t>(k + 2)] =
                    -((k + 1.0L) * (k + 1.0L) * a[static_cast<size_t>(k + 1)] + c * a[static_cast<size_t>(k)] + previous) /
                    (c * (k + 1.0L) * (k + 2.0L));
            }
        }
        for (int k = 0; k < kTerms; ++k) {
            t.j0[static_cast<size_t>(centre)][static_cast<size_t>(k)] = static_cast<double>(a[static_cast<size_t>(k)]);
            t.j1[static_cast<size_t>(centre)][static_cast<size_t>(k)] =
                static_cast<double>(-(k + 1.0L) * a[static_cast<size_t>(k + 1)]);
        }
    }
    return t;
}

const TaylorTable& taylorTable() {
    static const TaylorTable table = buildTable();
    return table;
}

// a_k(nu) = (4 nu^2 - 1)(4 nu^2 - 9) ... (4 nu^2 - (2k - 1)^2) / (k! 8^k), with the signs of P and Q
// folded in: P = sum_k p_k / x^(2k), Q = sum_k q_k / x^(2k+1).
struct AsymptoticSeries {
    std::array<double, kAsymptoticTerms / 2 + 1> p{}, q{};
};

AsymptoticSeries buildSeries(double nu) {
    AsymptoticSeries s;
    const double mu = 4 * nu * nu;
    double a = 1;
    for (int k = 0; k < kAsymptoticTerms; ++k) {
        const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
        if (k % 2 == 0)
            s.p[static_cast<size_t>(k / 2)] = sign * a;
        else
            s.q[static_cast<size_t>(k / 2)] = sign * a;
        a *= (mu - (2.0 * k + 1) * (2.0 * k + 1)) / ((k + 1.0) * 8.0);
    }
    return s;
}

template <size_t n>
double horner(const std::array<double, n>& c, double t) {
    double v = c[n - 1];
#pragma GCC unroll 16
    for (size_t i = 2; i <= n; ++i) v = v * t + c[n - i];
    return v;
}

BesselJ01 asymptotic(double x) {
    static const AsymptoticSeries s0 = buildSeries(0), s1 = buildSeries(1);
    const double y = 1 / (x * x);
    const double p0 = horner(s0.p, y), q0 = horner(s0.q, y) / x;
    const double p1 = horner(s1.p, y), q1 = horner(s1.q, y) / x;
    // cos(x - pi/4) and sin(x - pi/4) without rounding pi/4 into a large x.
    const double c = std::cos(x), s = std::sin(x);
    const double cm = (c + s) * std::numbers::sqrt2 / 2, sm = (s - c) * std::numbers::sqrt2 / 2;
    const double amplitude = std::sqrt(2 / (std::numbers::pi * x));
    // J0 = A (P0 cos w0 - Q0 sin w0), w0 = x - pi/4; J1 with w1 = w0 - pi/2.
    return {amplitude * (p0 * cm - q0 * sm), amplitude * (p1 * sm + q1 * cm)};
}

// A Taylor polynomial of kTerms coefficients, as even and odd parts in t^2: two short chains of
// multiply-adds instead of one long one.
double taylor(const std::array<double, kTerms>& c, double t) {
    static_assert(kTerms % 2 == 0);
    const double u = t * t;
    double even = c[kTerms - 2], odd = c[kTerms - 1];
#pragma GCC unroll 8
    for (int k = kTerms - 4; k >= 0; k -= 2) {
        even = even * u + c[static_cast<size_t>(k)];
        odd = odd * u + c[static_cast<size_t>(k + 1)];
    }
    return even + t * odd;
}

}  // namespace

BesselJ01 besselJ01(double x) {
    if (x >= kAsymptoticFrom) return asymptotic(x);
    const TaylorTable& t = taylorTable();
    const int centre = static_cast<int>(x + 0.5);
    const double d = x - centre;
    return {taylor(t.j0[static_cast<size_t>(centre)], d), taylor(t.j1[static_cast<size_t>(centre)], d)};
}

double besselJ2Series(double x) {
    // sum_k (-1)^k (x/2)^(2k+2) / (k! (k+2)!)
    const double h = 0.25 * x * x;
    double term = h / 2, sum = 0;
#pragma GCC unroll 7
    for (int k = 0; k < 7; ++k) {
        sum += term;
        term *= -h / ((k + 1.0) * (k + 3.0));
    }
    return sum;
}

}  // namespace dunaro::layered
