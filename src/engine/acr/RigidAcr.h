#pragma once
// The rigid ACR of one subgrade category: the slab thickness at which the gear's largest
// horizontal principal tension at the bottom of the slab is 2.75 MPa, and the derived single wheel
// load (DSWL): the single tire at 1.50 MPa that gives the same tension on that slab.
//
// The tension of the gear is the principal stress of the summed tensor of all tires (each tire's
// stresses turned into common axes), taken under the centre of each tire; the largest of these is
// the gear's. Taken so, the published rigid ACRs of twins and bogies are met within about 1 %; the
// largest over a fine grid instead puts twins about 1 % high, as their peak lies just off the tire
// centres. The single wheel's tension is taken under its centre likewise, which makes a single
// tire at 1.50 MPa its own DSWL.
#include <span>

#include "engine/acr/AcrGear.h"
#include "engine/acr/AcrStructures.h"
#include "engine/core/RunControl.h"

namespace dunaro::acr {

struct RigidCategoryAcr {
    Category category = Category::A;
    double subgradeModulus_mpa = 0;
    double slab_mm = 0;     // the design thickness
    double stress_mpa = 0;  // the gear's largest tension on that slab (2.75 to the search's tolerance)
    int criticalTire = 0;   // index into gear.tires of the tire under whose centre it occurs
    double dswl_kg = 0;
    double acr = 0;         // dswl_kg / 50
};

// The tension the design reads from the gear's stresses at the bottom of the slab under each tire
// centre (responses in the order of the tires): the largest horizontal principal stress, and the
// tire under which it occurs.
struct SlabTension {
    double stress_mpa = 0;
    int tire = 0;  // index into the responses
};
SlabTension largestTension(std::span<const layered::Response> underTireCentres);

// The slab thicknesses the design may take, mm.
inline constexpr double kMinSlab_mm = 25, kMaxSlab_mm = 5000;

// The gear must have been checked (checkGear). The thickness search starts from a thickness that
// depends on the gear's tire load and the category alone. poll is called throughout the layered
// computations; a stop it finds ends the design with AnalysisStopped. Throws ComputationError: 6
// (source "ACR") when the design thickness lies outside kMinSlab_mm .. kMaxSlab_mm, and as the
// layered elastic analysis does.
RigidCategoryAcr rigidAcr(const AcrGear& gear, Category c, StopPoll& poll);

}  // namespace dunaro::acr
