#include "engine/layered/Structure.h"

#include <algorithm>
#include <cmath>

#include "engine/layered/LayeredErrors.h"

namespace dunaro::layered {

namespace {

void checkMaterial(double modulus, double poisson) {
    require(std::isfinite(modulus) && modulus > 0);
    require(poisson >= 0 && poisson <= 0.5);
}

}  // namespace

void checkStructure(const Structure& s) {
    require(s.layers.size() <= static_cast<size_t>(kMaxLayers));
    for (const Layer& l : s.layers) {
        require(std::isfinite(l.thickness_mm) && l.thickness_mm > 0);
        checkMaterial(l.modulus_mpa, l.poisson);
        require(l.below == Interface::Bonded || l.below == Interface::Frictionless);
    }
    checkMaterial(s.subgrade.modulus_mpa, s.subgrade.poisson);
}

DepthPoint locateDepth(const Structure& s, double z_mm, Side side) {
    require(std::isfinite(z_mm) && z_mm >= 0);
    require(side == Side::Below || side == Side::Above);
    double top = 0;
    const int n = static_cast<int>(s.layers.size());
    for (int i = 0; i < n; ++i) {
        const Layer& l = s.layers[static_cast<size_t>(i)];
        const double bottom = top + l.thickness_mm;
        const bool atBottom = std::abs(z_mm - bottom) <= kInterfaceTolerance_mm;
        if ((z_mm < bottom && !atBottom) || (atBottom && side == Side::Above)) {
            DepthPoint p;
            p.layer = i;
            p.fromTop_mm = std::max(0.0, z_mm - top);
            p.toBottom_mm = std::max(0.0, bottom - z_mm);
            p.modulus_mpa = l.modulus_mpa;
            p.poisson = l.poisson;
            return p;
        }
        top = bottom;
    }
    DepthPoint p;
    p.layer = n;
    p.fromTop_mm = std::max(0.0, z_mm - top);
    p.modulus_mpa = s.subgrade.modulus_mpa;
    p.poisson = s.subgrade.poisson;
    return p;
}

}  // namespace dunaro::layered
