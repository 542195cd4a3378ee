#pragma once
// The responses of one main leg's tires at one depth of the evaluated structure, under the tire
// centres: what the PCR's damage reads of a leg at every gross weight the evaluation takes it at.
// The structure and the depth stay, the tires' contact radius follows the weight. The field is
// the ACR's own (GearField.h): exact at the tire-to-tire distances, or a radial table where that
// is less work, built for the structure, depth and tires alone, to about 1e-12 of the field's
// scale (a table's interpolation 1e-6), within the 1e-5 relative the evaluation's identities need.
#include <vector>

#include "engine/acr/AcrGear.h"
#include "engine/core/RunControl.h"
#include "engine/layered/LayeredElastic.h"

namespace dunaro {

class LegResponses {
public:
    // The structure (checked, kept by reference: it must outlive this), the depth (> 0) and the
    // side of an interface it is read on.
    LegResponses(const layered::Structure& s, double depth_mm, layered::Side side) : structure_(s), depth_(depth_mm), side_(side) {}

    // The responses under each tire centre of the (checked) gear, in the order of the tires. poll
    // is called throughout (a stop it finds throws AnalysisStopped).
    std::vector<layered::Response> underTires(const acr::AcrGear& gear, StopPoll& poll) const;

private:
    const layered::Structure& structure_;
    double depth_;
    layered::Side side_;
};

}  // namespace dunaro
