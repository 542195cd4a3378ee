#pragma once
// The fatigue of concrete in bending: the load repetitions a slab carries at a stress ratio SR
// (the flexural tension over the concrete's flexural strength) before it cracks. The rigid PCR
// turns the ACR's slab stress into allowable coverages by it. The ACR itself states no fatigue
// relation (its rigid design is a stress criterion, 2.75 MPa); this is the Portland Cement
// Association's relation for concrete pavements (Thickness Design for Concrete Highway and Street
// Pavements, 1984), a relation stated for concrete fatigue in general and chosen here:
//   log10 N = 11.737 - 12.077 SR                  for SR >= 0.55,
//   N = (4.2577 / (SR - 0.4325))^3.268             for 0.45 < SR < 0.55,
//   N unlimited                                    for SR <= 0.45.
// Near SR 0.5 a relative error of the stress comes out about 48-fold in N.
#include <optional>

namespace dunaro {

// The stress ratio at and below which concrete carries any number of repetitions.
inline constexpr double kFatigueEnduranceRatio = 0.45;

// The allowable repetitions (coverages) at stressRatio (>= 0, finite); none: unlimited.
std::optional<double> pcaFatigueCoverages(double stressRatio);

}  // namespace dunaro
