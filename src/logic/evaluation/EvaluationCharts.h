#pragma once
// The charts of a pavement evaluation, on screen and in its report: the share of the damage that
// each aircraft of the traffic does (one bar per row, the critical aircraft's set apart), and the
// critical aircraft's CDF against its gross weight (the whole traffic as its equivalent
// departures) with the CDF of 1 and its maximum allowable weight W* marked. The CDF spans decades
// over the weights, so its axis is logarithmic: the points are log10 of the CDF, the ticks
// labelled with the CDF itself. A PCR adds the chart of what its damage comes from: on flexible
// pavement each aircraft's damage across the wander width (one line per row, their sum bold, the
// critical strip marked), on rigid pavement each aircraft's stress ratio (one bar per row, with
// the fatigue relation's endurance limit below which a slab takes no damage).
#include <string>
#include <utility>
#include <vector>

#include "engine/evaluation/Evaluation.h"
#include "engine/units/UnitSystem.h"
#include "logic/report/Chart.h"

namespace dunaro {

Chart damageShareChart(const PavementEvaluation& result);

// points: the critical aircraft's CDF at gross weights (criticalDamageAgainstWeight); weights in
// the display units u.
Chart damageCurveChart(const PavementEvaluation& result, const std::vector<WeightDamage>& points, const UnitSystem& u);

// The flexible PCR's damage across the wander width; an empty chart for another method.
Chart wanderDamageChart(const PavementEvaluation& result);
// The rigid PCR's stress ratios; an empty chart for another method.
Chart stressRatioChart(const PavementEvaluation& result);
// The one of the two the result's method has, with the title of its page; an empty chart and
// title for a PCN.
std::pair<Chart, std::string> pcrChart(const PavementEvaluation& result);

}  // namespace dunaro
