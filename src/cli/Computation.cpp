#include "cli/Computation.h"

#include "engine/core/NumberFormat.h"

namespace dunaro::cli {

namespace {

void checkRange(const std::optional<double>& v, double lo, double hi, const char* option) {
    if (v && !(*v >= lo && *v <= hi))
        throw UsageError(std::string(option) + " must lie between " + formatNumber(lo, "0.###") + " and " + formatNumber(hi, "0.###"));
}

}  // namespace

void checkRanges(const ComputeOptions& c) {
    checkRange(c.coverages, 1, 1000000, "--coverages");
    checkRange(c.alpha, 0, 1, "--alpha");
    checkRange(c.cutoff, 0.1, 100, "--cutoff");
    checkRange(c.strength, 200, 2000, "--strength");
}

void applyOptions(Session& session, const ComputeOptions& c) {
    CurrentAircraft& a = session.state.ac;
    if (c.coverages) a.Coverages = *c.coverages;
    if (c.alpha) a.InputAlpha = a.AlphaUsed = *c.alpha;
    if (c.cutoff) a.RigidCutoff = *c.cutoff;
    if (c.strength) a.ConcreteStrength = *c.strength;
    session.view.setChecked(Control::chkNew06Alphas, c.alpha06);
}

}  // namespace dunaro::cli
