#pragma once
// The theoretical pavements of the Aircraft Classification Rating (ACR): the four subgrade
// categories, the rigid structure (a concrete slab on the subgrade) and the flexible structure (an
// asphalt surface and a crushed-aggregate base on the subgrade), and the constants of their
// designs. Units: mm, MPa.
#include <string_view>
#include <vector>

#include "engine/layered/Structure.h"

namespace dunaro::acr {

// The subgrade categories, the same for both pavement types: A high, B medium, C low, D ultra-low.
enum class Category { A, B, C, D };
inline constexpr int kAcrCategories = 4;
inline constexpr Category kAllCategories[kAcrCategories] = {Category::A, Category::B, Category::C, Category::D};

// The subgrade modulus a category is designed with: 200, 120, 80, 50 MPa.
double subgradeModulus_mpa(Category c);
// "A" .. "D".
std::string_view categoryLetter(Category c);
inline int categoryIndex(Category c) { return static_cast<int>(c); }

enum class Pavement { Flexible, Rigid };

// The derived single wheel load's tire pressure, MPa, and ACR = DSWL [kg] / kKgPerAcr (twice the
// DSWL in hundreds of kilograms).
inline constexpr double kStandardPressure_mpa = 1.50;
inline constexpr double kKgPerAcr = 50;

// ---- Rigid pavement: a concrete slab directly on the subgrade --------------------------------

inline constexpr double kSlabModulus_mpa = 27579;  // 4,000,000 psi
inline constexpr double kSlabPoisson = 0.15;
inline constexpr double kRigidSubgradePoisson = 0.40;
// The design criterion: the largest horizontal principal tension at the bottom of the slab.
inline constexpr double kDesignFlexuralStress_mpa = 2.75;

// The slab (thickness > 0) on the subgrade, the interface frictionless: with the stress taken at
// the tire centres it reproduces the published rigid ACRs of twins and bogies within -0.4 % to
// +1.3 %, where a bonded slab leaves the bogies 1 % to 7 % low.
layered::Structure rigidStructure(double slab_mm, Category c);

// ---- Flexible pavement: asphalt surface, crushed-aggregate base, subgrade ----------------------

inline constexpr double kAsphaltThickness_mm = 76;  // 3 in
inline constexpr double kAsphaltModulus_mpa = 1379;  // 200,000 psi
inline constexpr double kAsphaltPoisson = 0.35;
inline constexpr double kBasePoisson = 0.35;
inline constexpr double kFlexibleSubgradePoisson = 0.35;
// The design life of the flexible pavement in passes of the gear.
inline constexpr double kDesignPasses = 36500;

// How the base's modulus follows from its thickness and the subgrade's modulus. Against the
// published ACRs of the calibration gears (tests/data/acr/calibration.csv) Barker and Brabston's
// relation fits best (root mean square of the residuals 2.2 %); a fixed 300 MPa leaves the bogies
// up to 6 % low on D (2.6 %), the sublayering makes thick bases too stiff (twins 5 % high on D, the
// six-wheel leg 16 %; 4.2 %).
enum class BaseModulus {
    // E_base = E_sub (1 + 10.52 log10 t - 2.10 log10 E_sub log10 t), t the base thickness in inches
    // and E in psi (Barker and Brabston, 1975); never below the subgrade's modulus (the relation
    // drops below it for bases under an inch).
    BarkerBrabston,
    // 300 MPa whatever the thickness.
    Fixed,
    // Sublayers of equal thickness h, as few as keep each within kSublayer_mm, each sublayer's
    // modulus the one below times 0.2 h^0.45 (h in mm), the multiple kept between 2 and 4
    // (Heukelom and Klomp; Dormon and Metcalf).
    Sublayered,
};
inline constexpr double kFixedBaseModulus_mpa = 300;
inline constexpr double kSublayer_mm = 254;

// The crushed-aggregate base of base_mm (> 0) on a subgrade of subgrade_mpa (> 0) as the model
// gives it: one layer, or the sublayers of a sublayered base from the top down; bonded.
std::vector<layered::Layer> baseLayers(double base_mm, double subgrade_mpa, BaseModulus model);

// The asphalt, the base of base_mm (>= 0; none at 0) and the subgrade, all bonded. The top of
// the subgrade lies at kAsphaltThickness_mm + base_mm.
layered::Structure flexibleStructure(double base_mm, Category c, BaseModulus model);

}  // namespace dunaro::acr
