#pragma once
// The radial tables of one gear's tires at the depths a design search visits. The Bessel basis
// under the tables depends only on the tire radius, the reach (the farthest tire-to-point distance)
// and the shallowest depth, so one basis serves every thickness step of every category; it is
// built with some room on both and rebuilt only when a step needs a shallower depth or a longer
// reach than it has.
#include <memory>
#include <vector>

#include "engine/layered/RadialTable.h"

namespace dunaro::acr {

class GearTables {
public:
    explicit GearTables(double tireRadius_mm) : radius_(tireRadius_mm) {}

    // The table of a unit pressure on the tire's circle at depth z_mm (> 0) of the structure, read
    // up to reach_mm from a tire centre. Tables stay valid as long as this object (the bases are
    // kept).
    layered::RadialTable table(const layered::Structure& s, double z_mm, layered::Side side, double reach_mm);

private:
    double radius_;
    std::vector<std::unique_ptr<layered::RadialBasis>> bases_;  // the last one is current
};

}  // namespace dunaro::acr
