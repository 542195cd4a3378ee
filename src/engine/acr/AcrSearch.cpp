#include "engine/acr/AcrSearch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/acr/AcrErrors.h"
#include "engine/core/ComputationError.h"

namespace dunaro::acr {

namespace {

// The largest step in log x before the root is bracketed: a factor of 3.
constexpr double kMaxLogStep = 1.0986;
// A value this close to the target (relative, in log f) is the root.
constexpr double kExact = 1e-14;
// The ITP method's constants: the steps it may take beyond those of bisection, and the truncation
// (kappa1 times the first bracket's width; kappa2 = 2). Both smaller than the method's defaults
// (1, 0.2), as the responses are smooth and nearly straight in log-log, where false position
// alone is close: a third fewer evaluations over the built-in library.
constexpr int kItpSlack = 3;
constexpr double kItpTruncation = 0.002;

struct Point {
    double u = 0;  // log x
    double v = 0;  // log f - log target
    double x = 0, f = 0;
};

}  // namespace

SearchOutcome searchLogLog(const std::function<std::optional<double>(double x)>& f, double target,
                           const SearchRange& range) {
    requireValid(target > 0 && std::isfinite(target));
    requireValid(range.lo > 0 && range.lo < range.hi && std::isfinite(range.hi));
    requireValid(range.first >= range.lo && range.first <= range.hi && range.slope != 0 && std::isfinite(range.slope));
    requireValid(range.tolerance > 0 && range.maxEvaluations >= 1);
    const double uLo = std::log(range.lo), uHi = std::log(range.hi), logTarget = std::log(target);
    const bool growing = range.slope > 0;

    SearchOutcome out;
    std::optional<Point> best;
    const auto evaluate = [&](double u) -> std::optional<Point> {
        const double x = std::exp(u);
        const std::optional<double> value = f(x);
        ++out.evaluations;
        if (!value) return std::nullopt;
        if (!(std::isfinite(*value) && *value > 0)) throw makeError(kErrOverflow, "ACR");
        const Point p{u, std::log(*value) - logTarget, x, *value};
        if (!best || std::abs(p.v) < std::abs(best->v)) best = p;
        return p;
    };
    const auto finish = [&](SearchStatus status) {
        out.status = status;
        if (best) out.x = best->x, out.value = best->f;
        return out;
    };

    // below: the largest u known to give x below the root; above: the smallest known above it.
    // (Below the root f is under the target when it grows with x, over it when it falls.)
    std::optional<Point> below, above, previous;
    // The bracketed phase, by the ITP method (Oliveira and Takahashi, 2020): false position,
    // truncated towards the middle and projected into a shrinking band about it, so that it
    // converges like the secant on a smooth response and never takes more steps than bisection
    // (plus kItpSlack) on one that jumps, as a base does where it gains a sublayer.
    int itpStep = 0, itpSteps = 0;
    double itpK1 = 0;
    double u = std::log(range.first);
    for (;;) {
        const std::optional<Point> p = evaluate(u);
        if (!p) return finish(SearchStatus::Stopped);
        if (std::abs(p->v) <= kExact) return finish(SearchStatus::Found);
        const bool isBelow = (p->v < 0) == growing;
        (isBelow ? below : above) = p;
        if (below && above && above->u - below->u <= range.tolerance) return finish(SearchStatus::Found);
        if (isBelow && p->u >= uHi) return finish(SearchStatus::AboveRange);
        if (!isBelow && p->u <= uLo) return finish(SearchStatus::BelowRange);
        if (out.evaluations >= range.maxEvaluations)
            throwOutOfRange("the design search did not converge in " + std::to_string(range.maxEvaluations) + " steps");

        double next;
        if (below && above) {
            const double a = below->u, b = above->u, width = b - a, epsilon = range.tolerance / 2;
            if (itpSteps == 0) {
                itpSteps = static_cast<int>(std::ceil(std::log2(width / range.tolerance))) + kItpSlack;
                itpK1 = kItpTruncation / width;
            }
            const double middle = (a + b) / 2;
            const double falsePosition = a + width * below->v / (below->v - above->v);
            const double sigma = middle >= falsePosition ? 1 : -1;
            const double delta = itpK1 * width * width;
            const double truncated = delta <= std::abs(middle - falsePosition) ? falsePosition + sigma * delta : middle;
            const double band = std::max(0.0, epsilon * std::ldexp(1.0, std::max(0, itpSteps - itpStep)) - width / 2);
            next = std::abs(truncated - middle) <= band ? truncated : middle - sigma * band;
            next = std::clamp(next, a + 0.25 * range.tolerance, b - 0.25 * range.tolerance);
            ++itpStep;
        } else {
            // A secant step through the last two points, or along the guessed slope; a slope of
            // the wrong sign (noise far from the root) falls back on the guess.
            double slope = previous ? (p->v - previous->v) / (p->u - previous->u) : range.slope;
            if (!(slope * range.slope > 0) || !std::isfinite(slope)) slope = range.slope;
            const double step = std::clamp(-p->v / slope, -kMaxLogStep, kMaxLogStep);
            next = std::clamp(p->u + step, uLo, uHi);
            // Onwards by at least the tolerance, so that a point near the root closes the bracket.
            next = isBelow ? std::max(next, std::min(uHi, p->u + range.tolerance))
                           : std::min(next, std::max(uLo, p->u - range.tolerance));
        }
        previous = p;
        u = next;
    }
}

}  // namespace dunaro::acr
