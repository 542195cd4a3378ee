#pragma once
// Setting up a session for a computation the way the window does it: the aircraft selected
// through the lists, then the parameters the options change.
#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace dunaro::cli {

// Throws UsageError for an option outside the range its dialog accepts.
void checkRanges(const ComputeOptions& compute);

// Applies the options to the selected aircraft of the session.
void applyOptions(Session& session, const ComputeOptions& compute);

}  // namespace dunaro::cli
