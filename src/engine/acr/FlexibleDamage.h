#pragma once
// The damage a flexible pavement takes from the gear's 36,500 passes: the subgrade failure law
// (coverages to failure against the vertical compressive strain at the top of the subgrade), the
// lateral wander of the passes and the count of load repetitions per pass. The damage at a
// lateral position is the sum over the repetitions there of one over the coverages to failure at
// their strain (Miner's rule); the pavement is designed where the largest damage is 1.
//
// The wander is normal with a standard deviation of 773 mm (30.435 in). Lateral positions y are
// across the direction of travel, in the gear's axes, mm.
#include <span>
#include <vector>

namespace dunaro::acr {

inline constexpr double kWanderStandardDeviation_mm = 773;
inline constexpr double kStripWidth_mm = 254;  // 10 in

// The subgrade failure law. Strain: the magnitude of the vertical compressive strain (> 0). The
// single slope fits the published ACRs better (root mean square of the residuals 2.2 % against
// 3.1 %): the second slope lets the many coverages of bogies on deep pavements carry a higher
// strain, which leaves them lower still (four-leg gears 7 % low on D).
enum class FailureLaw {
    // C = (0.004 / e)^8.1 for C <= 12,100 and C = (0.002428 / e)^14.21 above.
    TwoSlopes,
    // C = (0.004 / e)^8.1 throughout.
    OneSlope,
};
double coveragesToFailure(double strain, FailureLaw law);
// The inverse: the strain at which the law allows the given coverages (> 0).
double strainAtCoverages(double coverages, FailureLaw law);

// How the passes of the gear's tires repeat the load at a lateral position. Counting the tires
// fits the published ACRs better (root mean square of the residuals 2.2 % against 5.6 %): the
// strain profile, one repetition per axle, turns the deep categories from low to high (four-leg
// gears 5 % high on D) and puts the six-wheel leg 11 % and 23 % high on C and D.
enum class Repetitions {
    // Each tire's pass is a repetition, at the strain under its centre, on the 254 mm strips that
    // lie within its contact width (2a) at the surface: per pass it covers the strip centred at s
    // with the probability that s lies within a of the tire's path.
    TireCoverages,
    // The gear's lateral strain profile (the largest strain along the direction of travel at each
    // lateral position, one repetition per axle): a point at s sees, per pass, the strain of the
    // profile at s - u, u the wander offset; no tire width.
    StrainProfile,
};

struct LateralDamage {
    double damage = 0;   // the largest over the lateral positions, after kDesignPasses passes
    double where_mm = 0; // its lateral position: the centre of a strip, or a point of the profile
};

// TireCoverages: tireY_mm and tireStrain of every tire (the same length), radius_mm of its contact.
// Strips are centred at multiples of 254 mm, the gear's centre line y = 0 the middle of one.
LateralDamage tireCoverageDamage(std::span<const double> tireY_mm, std::span<const double> tireStrain,
                                 double radius_mm, FailureLaw law);

// TireCoverages: the coverage of the strip centred at offset_mm from a tire's path per pass, the
// probability that the wandering tire's contact width (2 x radius_mm) covers the strip's centre.
double stripCoverage(double offset_mm, double radius_mm);

// TireCoverages at any lateral positions (ascending), in the tires' axes: adds to damage[k] the
// damage of `passes` (>= 0) passes of the tires to the strip centred at positions_mm[k]. A tire
// covers no strip beyond kWanderReach_sd standard deviations of the wander (and its radius) from
// its path.
void addTireCoverageDamage(std::span<const double> tireY_mm, std::span<const double> tireStrain, double radius_mm,
                           FailureLaw law, double passes, std::span<const double> positions_mm, std::span<double> damage);
inline constexpr double kWanderReach_sd = 6;

// StrainProfile: the profile on a uniform grid y_mm (ascending, at least two points) wide enough
// that the strain at its ends is negligible, and the number of axles of the gear.
LateralDamage strainProfileDamage(std::span<const double> y_mm, std::span<const double> strain, int axles,
                                  FailureLaw law);

// The strain repetitions of one pass at a point of the subgrade: its strain history as the axles
// of the gear pass over it (the vertical compressive strain along the direction of travel, sampled
// in order so that every turning point is among the samples; the strain before and after the gear
// is 0, and a strain below 0, an extension, counts as 0), counted in strain cycles by rainflow
// counting (ASTM E1049, for a history that repeats: one cycle from 0 to the largest peak, and one
// for each further peak, of the range from it down to the valley that parts it from a higher one).
// Returns the ranges of the cycles, the largest first; none for a history that never compresses.
std::vector<double> strainCycles(std::span<const double> history);

}  // namespace dunaro::acr
