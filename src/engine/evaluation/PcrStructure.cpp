#include "engine/evaluation/PcrStructure.h"

#include "engine/acr/FlexibleAcr.h"
#include "engine/units/Units.h"

namespace dunaro {

layered::Structure layeredStructure(const PcrStructure& s, bool rigid) {
    layered::Structure out;
    for (const PcrLayer& l : s.layers)
        out.layers.push_back({l.thickness_mm, l.modulus_mpa, l.poisson, layered::Interface::Bonded});
    if (rigid && !out.layers.empty()) out.layers.front().below = layered::Interface::Frictionless;
    out.subgrade = {s.subgradeModulus_mpa, s.subgradePoisson};
    return out;
}

double subgradeDepth_mm(const PcrStructure& s) {
    double depth = 0;
    for (const PcrLayer& l : s.layers) depth += l.thickness_mm;
    return depth;
}

PcrStructure pcrStructureOf(const layered::Structure& s) {
    PcrStructure out;
    for (const layered::Layer& l : s.layers) out.layers.push_back({l.thickness_mm, l.modulus_mpa, l.poisson});
    out.subgradeModulus_mpa = s.subgrade.modulus_mpa;
    out.subgradePoisson = s.subgrade.poisson;
    return out;
}

std::vector<PcrLayer> crushedAggregateBase(double thickness_mm, double subgradeModulus_mpa) {
    std::vector<PcrLayer> base;
    for (const layered::Layer& l : acr::baseLayers(thickness_mm, subgradeModulus_mpa, acr::FlexibleModel{}.base))
        base.push_back({l.thickness_mm, l.modulus_mpa, l.poisson});
    return base;
}

double subgradeModulusOfCbr_mpa(double cbr) { return kPsiPerCbr * cbr / units::kPsiPerMPa; }

}  // namespace dunaro
