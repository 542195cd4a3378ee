#include "engine/acr/GearTables.h"

#include <algorithm>

namespace dunaro::acr {

namespace {

// The room a new basis is given: the depth it serves down to and the reach it serves out to, as
// multiples of what the step that asked for it needs.
constexpr double kDepthRoom = 0.8;
constexpr double kReachRoom = 1.25;

}  // namespace

layered::RadialTable GearTables::table(const layered::Structure& s, double z_mm, layered::Side side, double reach_mm) {
    const layered::RadialBasis* current = bases_.empty() ? nullptr : bases_.back().get();
    if (!current || z_mm < current->minDepth_mm() || reach_mm > current->reach_mm()) {
        const double depth = current ? std::min(current->minDepth_mm(), kDepthRoom * z_mm) : kDepthRoom * z_mm;
        const double reach = std::max(current ? current->reach_mm() : 0.0, kReachRoom * reach_mm);
        bases_.push_back(std::make_unique<layered::RadialBasis>(radius_, reach, depth));
        current = bases_.back().get();
    }
    return layered::RadialTable(s, *current, z_mm, side, radius_);
}

}  // namespace dunaro::acr
