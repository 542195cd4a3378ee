#pragma once
// The structure of a pavement evaluated for a PCR as the layered elastic analysis takes it, and
// the materials of the ACR's reference pavements to build one from: their asphalt and concrete,
// their crushed-aggregate base (its modulus by the ACR's rule) and a subgrade from its CBR.
// Units: mm, MPa.
#include <string_view>
#include <vector>

#include "engine/acr/AcrStructures.h"
#include "engine/evaluation/EvaluationInput.h"
#include "engine/layered/Structure.h"

namespace dunaro {

// The structure for the analysis: every interface bonded, or (rigid) the first layer's, the
// slab's, frictionless as in the ACR's rigid design. The structure must keep the input limits.
layered::Structure layeredStructure(const PcrStructure& s, bool rigid);

// The depth of the top of the subgrade: the thicknesses of the layers summed.
double subgradeDepth_mm(const PcrStructure& s);

// A structure of the analysis as the evaluation file states one (interfaces aside): the ACR's
// reference pavements, for an evaluation of them.
PcrStructure pcrStructureOf(const layered::Structure& s);

// A material with its ACR values.
struct PcrMaterial {
    std::string_view name;
    double modulus_mpa;
    double poisson;
};
inline constexpr PcrMaterial kAcrAsphalt{"Asphalt", acr::kAsphaltModulus_mpa, acr::kAsphaltPoisson};
inline constexpr PcrMaterial kAcrConcrete{"Concrete", acr::kSlabModulus_mpa, acr::kSlabPoisson};

// The ACR's crushed-aggregate base of thickness_mm (> 0): its modulus follows from its thickness
// and the subgrade's modulus (> 0) by the rule the ACR's flexible design uses, which relates a
// base to the subgrade it lies on; one layer, or several where the rule divides the base into
// sublayers. A base on other layers than the subgrade takes the same rule, with the subgrade's
// modulus.
std::vector<PcrLayer> crushedAggregateBase(double thickness_mm, double subgradeModulus_mpa);
inline constexpr double kAcrBasePoisson = acr::kBasePoisson;

// The subgrade modulus of a CBR: E = 1,500 x CBR psi (Heukelom and Klomp, 1962), about
// 10.34 x CBR MPa, the relation the layered elastic design of airfield pavements states for
// subgrades whose modulus was not measured.
inline constexpr double kPsiPerCbr = 1500;
double subgradeModulusOfCbr_mpa(double cbr);

}  // namespace dunaro
