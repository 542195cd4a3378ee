#include "engine/acr/FlexibleDamage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/acr/AcrErrors.h"
#include "engine/acr/AcrStructures.h"

namespace dunaro::acr {

namespace {

constexpr double kShallowLawCoverages = 12100;

double normalCdf(double x) { return 0.5 * std::erfc(-x / std::numbers::sqrt2); }

double normalDensity(double x) { return std::exp(-0.5 * x * x) / (std::sqrt(2 * std::numbers::pi)); }

}  // namespace

double coveragesToFailure(double strain, FailureLaw law) {
    requireValid(strain > 0 && std::isfinite(strain));
    const double c = std::pow(0.004 / strain, 8.1);
    if (law == FailureLaw::OneSlope || c <= kShallowLawCoverages) return c;
    return std::pow(0.002428 / strain, 14.21);
}

double stripCoverage(double offset_mm, double radius_mm) {
    const double sigma = kWanderStandardDeviation_mm;
    return normalCdf((offset_mm + radius_mm) / sigma) - normalCdf((offset_mm - radius_mm) / sigma);
}

void addTireCoverageDamage(std::span<const double> tireY_mm, std::span<const double> tireStrain, double radius_mm,
                           FailureLaw law, double passes, std::span<const double> positions_mm, std::span<double> damage) {
    requireValid(tireY_mm.size() == tireStrain.size() && radius_mm > 0 && passes >= 0 &&
                 positions_mm.size() == damage.size());
    const double sigma = kWanderStandardDeviation_mm;
    const double reach = kWanderReach_sd * sigma + radius_mm;
    for (size_t i = 0; i < tireY_mm.size(); ++i) {
        const double y = tireY_mm[i];
        const double perCoverage = passes / coveragesToFailure(tireStrain[i], law);
        const auto from = std::lower_bound(positions_mm.begin(), positions_mm.end(), y - reach);
        const auto to = std::upper_bound(from, positions_mm.end(), y + reach);
        for (auto s = from; s != to; ++s)
            damage[static_cast<size_t>(s - positions_mm.begin())] += stripCoverage(*s - y, radius_mm) * perCoverage;
    }
}

double strainAtCoverages(double coverages, FailureLaw law) {
    requireValid(coverages > 0 && std::isfinite(coverages));
    if (law == FailureLaw::OneSlope || coverages <= kShallowLawCoverages) return 0.004 * std::pow(coverages, -1 / 8.1);
    return 0.002428 * std::pow(coverages, -1 / 14.21);
}

LateralDamage tireCoverageDamage(std::span<const double> tireY_mm, std::span<const double> tireStrain,
                                 double radius_mm, FailureLaw law) {
    requireValid(!tireY_mm.empty() && tireY_mm.size() == tireStrain.size() && radius_mm > 0);
    const auto [lo, hi] = std::minmax_element(tireY_mm.begin(), tireY_mm.end());
    const double sigma = kWanderStandardDeviation_mm;
    const int first = static_cast<int>(std::floor((*lo - kWanderReach_sd * sigma) / kStripWidth_mm));
    const int last = static_cast<int>(std::ceil((*hi + kWanderReach_sd * sigma) / kStripWidth_mm));
    std::vector<double> strips;
    for (int k = first; k <= last; ++k) strips.push_back(k * kStripWidth_mm);
    std::vector<double> damage(strips.size());
    addTireCoverageDamage(tireY_mm, tireStrain, radius_mm, law, kDesignPasses, strips, damage);
    LateralDamage worst;
    for (size_t k = 0; k < strips.size(); ++k)
        if (damage[k] > worst.damage) worst = {damage[k], strips[k]};
    return worst;
}

LateralDamage strainProfileDamage(std::span<const double> y_mm, std::span<const double> strain, int axles,
                                  FailureLaw law) {
    requireValid(y_mm.size() >= 2 && y_mm.size() == strain.size() && axles >= 1);
    const double step = (y_mm.back() - y_mm.front()) / static_cast<double>(y_mm.size() - 1);
    const double sigma = kWanderStandardDeviation_mm;
    std::vector<double> perPass(strain.size());
    // Where the subgrade is not compressed (far to the side of the gear) it takes no damage.
    for (size_t j = 0; j < strain.size(); ++j)
        perPass[j] = strain[j] > 0 ? axles * kDesignPasses / coveragesToFailure(strain[j], law) : 0;
    LateralDamage worst;
    for (double s : y_mm) {
        // The wander density at the offset u = s - y, integrated over the profile's points.
        double damage = 0;
        for (size_t j = 0; j < y_mm.size(); ++j) damage += normalDensity((s - y_mm[j]) / sigma) / sigma * step * perPass[j];
        if (damage > worst.damage) worst = {damage, s};
    }
    return worst;
}

std::vector<double> strainCycles(std::span<const double> history) {
    // The turning points of the closed history 0, history, 0.
    std::vector<double> t = {0};
    for (double v : history) {
        requireValid(std::isfinite(v));
        v = std::max(v, 0.0);
        if (v == t.back()) continue;
        const bool onwards = t.size() >= 2 && (t.back() - t[t.size() - 2]) * (v - t.back()) > 0;
        if (onwards) t.back() = v;
        else t.push_back(v);
    }
    if (t.back() != 0) {
        if (t.size() >= 2 && t.back() < t[t.size() - 2]) t.back() = 0;
        else t.push_back(0);
    }
    if (t.size() < 3) return {};
    // The loop t[0] .. t[n - 2] (t[n - 1] is t[0] again) from its largest peak round to it again:
    // every cycle of the rainflow count is then a full one.
    const auto top = std::max_element(t.begin(), t.end() - 1);
    std::vector<double> loop(top, t.end() - 1);
    loop.insert(loop.end(), t.begin(), top + 1);
    std::vector<double> stack, ranges;
    for (double v : loop) {
        stack.push_back(v);
        while (stack.size() >= 3) {
            const size_t n = stack.size();
            const double latest = std::abs(stack[n - 1] - stack[n - 2]), previous = std::abs(stack[n - 2] - stack[n - 3]);
            if (latest < previous) break;
            ranges.push_back(previous);
            stack.erase(stack.end() - 3, stack.end() - 1);
        }
    }
    std::sort(ranges.begin(), ranges.end(), std::greater<>());
    return ranges;
}

}  // namespace dunaro::acr
