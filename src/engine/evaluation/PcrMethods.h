#pragma once
// The two PCR methods of a pavement evaluation, on the ACR's own models applied to the evaluated
// structure by layered elastic analysis: the flexible damage across the wander width
// (PcrFlexible.cpp) and the slab's tension with the fatigue of concrete (PcrRigid.cpp).
#include <memory>
#include <vector>

#include "engine/evaluation/EvaluationMethod.h"

namespace dunaro {

// traffic: the rows the evaluation will ask for, whose legs the lateral positions must cover.
std::unique_ptr<EvaluationMethod> flexiblePcrMethod(const FlexiblePcrPavement& pavement, const std::vector<TrafficRow>& traffic);
std::unique_ptr<EvaluationMethod> rigidPcrMethod(const RigidPcrPavement& pavement);

}  // namespace dunaro
