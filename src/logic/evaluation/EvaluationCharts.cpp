#include "logic/evaluation/EvaluationCharts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/NumberFormat.h"
#include "engine/evaluation/ConcreteFatigue.h"
#include "engine/strength/StrengthReport.h"

namespace dunaro {

namespace {

// The styles of the aircraft's lines: a colour and a dash pattern each, so that they stay apart
// in black and white, cycling through as many as the traffic has rows.
constexpr Color kLineColors[] = {0x00B4771F, 0x000E7FFF, 0x002CA02C, 0x002827D6, 0x00BD6794,
                                 0x004B568C, 0x00C277E3, 0x007F7F7F, 0x0022BDBC, 0x00CFBE17};
constexpr LineStyle kLineStyles[] = {LineStyle::Dash, LineStyle::Dot, LineStyle::DashDot, LineStyle::DashDotDot};

SeriesStyle rowStyle(size_t row) {
    return {kLineColors[row % std::size(kLineColors)], kLineStyles[row % std::size(kLineStyles)], 1.0, MarkerShape::None};
}

// The positions are drawn where some damage is: beyond a millionth of the largest sum the plot
// would show flat lines only.
constexpr double kNegligibleDamage = 1e-6;

}  // namespace

Chart damageShareChart(const PavementEvaluation& r) {
    Chart c;
    c.title = "Share of the cumulative damage factor by aircraft";
    double largest = 0;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const double percent = 100 * r.rows[i].damageShare;
        largest = std::max(largest, percent);
        c.bars.push_back({std::to_string(i + 1) + " " + r.rows[i].aircraft, percent, i == r.criticalRow ? Tone::Warning : Tone::Neutral});
    }
    c.x.title = "Traffic row";
    c.y = niceAxis("Share of the CDF, %", 0, largest, 5, true);
    c.barLegend = {{Tone::Warning, "the critical aircraft"}, {Tone::Neutral, "the other aircraft"}};
    return c;
}

Chart damageCurveChart(const PavementEvaluation& r, const std::vector<WeightDamage>& points, const UnitSystem& u) {
    const EvaluatedRow& critical = r.rows.at(r.criticalRow);
    Chart c;
    c.title = "CDF of the traffic as departures of " + critical.aircraft + ", against its gross weight";
    ChartSeries s{"CDF (" + critical.aircraft + " flying the traffic's equivalent departures)", {kBlack, LineStyle::Solid, 1.5, MarkerShape::Circle}, {{}}};
    double lo = 0, hi = 0;  // log10 of the CDF; 1 is always on the axis
    double wLo = 0, wHi = 0;
    bool first = true;
    for (const WeightDamage& p : points) {
        const double w = p.weightLb * u.WeightFactor;
        wLo = first ? w : std::min(wLo, w);
        wHi = first ? w : std::max(wHi, w);
        first = false;
        if (!p.cdf || !(*p.cdf > 0)) {
            // A weight whose CDF is none or 0 (unlimited coverages) ends a piece of the line.
            if (!s.pieces.back().empty()) s.pieces.emplace_back();
            continue;
        }
        const double y = std::log10(*p.cdf);
        lo = std::min(lo, y), hi = std::max(hi, y);
        s.pieces.back().push_back({w, y});
    }
    if (s.pieces.back().empty()) s.pieces.pop_back();
    c.x = niceAxis("Gross weight, " + u.WeightUnit, wLo, wHi, 6, false);
    c.y.title = "CDF (logarithmic scale)";
    c.y.min = std::floor(lo);
    c.y.max = std::max(std::ceil(hi), c.y.min + 1);
    for (double d = c.y.min; d <= c.y.max; ++d)
        c.y.ticks.push_back({d, formatNumber(std::pow(10.0, d), d < 0 ? "0." + std::string(static_cast<size_t>(-d), '#') : "#,##0")});
    if (!s.pieces.empty()) c.series.push_back(std::move(s));
    c.references.push_back({false, 0, "CDF 1: the life used up", {kBlack, LineStyle::Dash, 1.0, MarkerShape::None}});
    c.references.push_back({true, r.maxAllowableWeightLb * u.WeightFactor, "W* " + weightText(r.maxAllowableWeightLb, u),
                            {kBlack, LineStyle::Dot, 1.0, MarkerShape::None}});
    if (critical.cdf > 0)
        c.markers.push_back({{critical.grossWeightLb * u.WeightFactor, std::log10(r.cdf)},
                             "in the traffic: " + weightText(critical.grossWeightLb, u) + ", CDF " + cdfText(r.cdf),
                             {kBlack, LineStyle::Solid, 1.0, MarkerShape::Square}});
    if (c.series.empty()) c.note = "No weight of the range gave a CDF.";
    return c;
}

Chart wanderDamageChart(const PavementEvaluation& r) {
    Chart c;
    if (!r.criticalPosition) return c;
    c.title = "Damage across the wander width, strip by strip";
    const std::vector<double>& at = r.positions_mm;
    std::vector<double> sum(at.size());
    for (const EvaluatedRow& row : r.rows)
        for (size_t k = 0; k < at.size() && k < row.damageProfile.size(); ++k) sum[k] += row.damageProfile[k];
    const double largest = *std::max_element(sum.begin(), sum.end());
    size_t from = 0, to = at.size();
    while (from + 1 < to && sum[from] < kNegligibleDamage * largest) ++from;
    while (to > from + 1 && sum[to - 1] < kNegligibleDamage * largest) --to;
    const auto line = [&](const std::vector<double>& damage, std::string name, SeriesStyle style) {
        ChartSeries s{std::move(name), style, {{}}};
        for (size_t k = from; k < to; ++k) s.pieces.back().push_back({at[k] / 1000, damage[k]});
        c.series.push_back(std::move(s));
    };
    for (size_t i = 0; i < r.rows.size(); ++i)
        if (r.rows[i].largestCdf > 0) line(r.rows[i].damageProfile, std::to_string(i + 1) + " " + r.rows[i].aircraft, rowStyle(i));
    line(sum, "the traffic (their sum)", {kBlack, LineStyle::Solid, 2.5, MarkerShape::None});
    c.x = niceAxis("Strip centre from the pavement's centre line, m", at[from] / 1000, at[to - 1] / 1000, 8, false);
    c.y = niceAxis("CDF of the strip", 0, largest, 5, true);
    const double critical = at[*r.criticalPosition];
    c.references.push_back({true, critical / 1000,
                            "the critical strip, " + formatNumber(critical / 1000, "0.00") + " m: CDF " + cdfText(r.cdf),
                            {kBlack, LineStyle::Dot, 1.0, MarkerShape::None}});
    return c;
}

Chart stressRatioChart(const PavementEvaluation& r) {
    Chart c;
    if (r.method != StrengthMethod::PCR || r.criticalPosition) return c;
    c.title = "Stress ratio at the bottom of the slab by aircraft";
    double largest = kFatigueEnduranceRatio;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const std::optional<double> ratio = r.rows[i].layered ? r.rows[i].layered->stressRatio : std::nullopt;
        if (ratio) largest = std::max(largest, *ratio);
        c.bars.push_back({std::to_string(i + 1) + " " + r.rows[i].aircraft, ratio, i == r.criticalRow ? Tone::Warning : Tone::Neutral});
    }
    c.x.title = "Traffic row";
    c.y = niceAxis("Stress ratio (tension / flexural strength)", 0, largest, 5, true);
    c.references.push_back({false, kFatigueEnduranceRatio,
                            "SR " + formatNumber(kFatigueEnduranceRatio, "0.00") + ": at and below, no damage",
                            {kBlack, LineStyle::Dash, 1.0, MarkerShape::None}});
    c.barLegend = {{Tone::Warning, "the critical aircraft"}, {Tone::Neutral, "the other aircraft"}};
    return c;
}

std::pair<Chart, std::string> pcrChart(const PavementEvaluation& r) {
    if (r.method != StrengthMethod::PCR) return {};
    if (r.criticalPosition) return {wanderDamageChart(r), "Damage across the Wander"};
    return {stressRatioChart(r), "Stress Ratios"};
}

}  // namespace dunaro
