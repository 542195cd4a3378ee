#pragma once
// The rigid details report: the loads, the wheel coordinates (as the run left them, as it started
// them with the critical wheel first at the origin, and as entered) and per subgrade category the
// k value, slab thickness, radius of relative stiffness and ACN. Plain text for a fixed-pitch
// font, lines ending in CR LF, English units.
#include <string>

#include "engine/rigid/RigidAcn.h"

namespace dunaro {

// Builds the report of a finished or stopped run. Categories the run did not compute show 0, and
// a line after the table says why (rigidCategoryNote). A value too wide for its column keeps one
// blank before it. result.RigidDetails is not read.
std::string BuildRigidReport(const RigidRun& run, const RigidAcnResult& result);

}  // namespace dunaro
