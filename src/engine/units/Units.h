#pragma once
// The conversion factors of the program, each defined once. The engines of the CBR and rigid
// methods work with these values as their method gives them; the metric display converts with
// the rounded factors of the unit system (UnitSystem.h), which are defined here as well.
namespace dunaro::units {

// Length and area.
inline constexpr double kCmPerInch = 2.54;
inline constexpr double kMmPerInch = 10 * kCmPerInch;
inline constexpr double kCm2PerIn2 = kCmPerInch * kCmPerInch;

// Mass.
inline constexpr double kLbPerKg = 2.2046225;
inline constexpr double kLbPerTonne = 1000 * kLbPerKg;
// The rigid method's ACN, twice the derived single wheel load in tonnes, takes the DSWL in pounds
// over this rounded factor.
inline constexpr double kLbPerKgOfRigidAcn = 2.20462;

// Pressure and stress.
inline constexpr double kPsiPerMPa = 145.0377438;
inline constexpr double kPsiPerKPa = kPsiPerMPa / 1000;
// The metric display's tire pressure and concrete strength factor.
inline constexpr double kKPaPerPsiShown = 6.894757;

// Subgrade modulus.
inline constexpr double kMNPerM3PerPci = 0.27144716;

// Gravitational acceleration, m/s^2: the value of the CBR and rigid methods, which makes their
// ACNs slightly high, and the standard value.
inline constexpr double kGravityOfTheMethods = 9.815;
inline constexpr double kStandardGravity = 9.80665;

}  // namespace dunaro::units
