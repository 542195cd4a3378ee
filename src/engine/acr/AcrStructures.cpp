#include "engine/acr/AcrStructures.h"

#include <algorithm>
#include <cmath>

#include "engine/units/Units.h"

namespace dunaro::acr {

namespace {

constexpr double kSubgradeModuli_mpa[kAcrCategories] = {200, 120, 80, 50};
constexpr std::string_view kLetters[kAcrCategories] = {"A", "B", "C", "D"};

// Barker and Brabston's base-to-subgrade modulus ratio, with t in inches and E in psi; at most
// one below an inch of base, where the log of the thickness turns negative.
double barkerBrabstonRatio(double base_mm, double subgrade_mpa) {
    const double logT = std::log10(base_mm / units::kMmPerInch);
    const double logE = std::log10(subgrade_mpa * units::kPsiPerMPa);
    return std::max(1.0, 1 + 10.52 * logT - 2.10 * logE * logT);
}

}  // namespace

double subgradeModulus_mpa(Category c) { return kSubgradeModuli_mpa[categoryIndex(c)]; }

std::string_view categoryLetter(Category c) { return kLetters[categoryIndex(c)]; }

layered::Structure rigidStructure(double slab_mm, Category c) {
    layered::Structure s;
    s.layers = {{slab_mm, kSlabModulus_mpa, kSlabPoisson, layered::Interface::Frictionless}};
    s.subgrade = {subgradeModulus_mpa(c), kRigidSubgradePoisson};
    return s;
}

std::vector<layered::Layer> baseLayers(double base_mm, double subgrade_mpa, BaseModulus model) {
    using layered::Interface;
    switch (model) {
    case BaseModulus::Fixed: return {{base_mm, kFixedBaseModulus_mpa, kBasePoisson, Interface::Bonded}};
    case BaseModulus::BarkerBrabston:
        return {{base_mm, subgrade_mpa * barkerBrabstonRatio(base_mm, subgrade_mpa), kBasePoisson, Interface::Bonded}};
    case BaseModulus::Sublayered: break;
    }
    const int n = static_cast<int>(std::ceil(base_mm / kSublayer_mm));
    const double h = base_mm / n;
    const double multiple = std::clamp(0.2 * std::pow(h, 0.45), 2.0, 4.0);
    // From the bottom sublayer up, each stiffer than the one below by the multiple.
    std::vector<layered::Layer> base(static_cast<size_t>(n));
    double below = subgrade_mpa;
    for (int i = n - 1; i >= 0; --i) {
        below *= multiple;
        base[static_cast<size_t>(i)] = {h, below, kBasePoisson, Interface::Bonded};
    }
    return base;
}

layered::Structure flexibleStructure(double base_mm, Category c, BaseModulus model) {
    layered::Structure s;
    const double subgrade = subgradeModulus_mpa(c);
    s.subgrade = {subgrade, kFlexibleSubgradePoisson};
    s.layers = {{kAsphaltThickness_mm, kAsphaltModulus_mpa, kAsphaltPoisson, layered::Interface::Bonded}};
    if (!(base_mm > 0)) return s;
    const std::vector<layered::Layer> base = baseLayers(base_mm, subgrade, model);
    s.layers.insert(s.layers.end(), base.begin(), base.end());
    return s;
}

}  // namespace dunaro::acr
