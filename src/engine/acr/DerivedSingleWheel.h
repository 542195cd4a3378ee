#pragma once
// The derived single wheel load (DSWL): the load on a single tire at the standard pressure of
// 1.50 MPa whose response on the design pavement equals the gear's.
#include <functional>
#include <optional>

#include "engine/acr/AcrGear.h"
#include "engine/core/RunControl.h"

namespace dunaro::acr {

// The single wheel's response: positive, growing with its load.
using SingleWheelResponse = std::function<double(const AcrGear& singleWheel)>;

// The load, kg, whose response equals target (> 0), the response of the (checked) gear, to 1e-11
// relative. Lets pending events run after each response; nothing when the user stopped the run.
// Throws ComputationError 6 (source "ACR") when no load between a thousandth and a thousand times
// the gear's tire load gives the response.
std::optional<double> derivedSingleWheelLoad(const SingleWheelResponse& response, double target, const AcrGear& gear,
                                             RunControl& control);

}  // namespace dunaro::acr
