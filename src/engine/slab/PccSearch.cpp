#include "engine/slab/PccSearch.h"

#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/ComputationError.h"

namespace dunaro {
namespace {

constexpr int kYieldEvery = 50;  // gear-stress evaluations between two event checks
constexpr double kGoldenR = 0.61803399;
constexpr double kGoldenC = 0.38196601;
// The golden-section search ends when its bracket is within 1 % of the positions or within this
// absolute width. The relative test alone does not end while the maximum sits at position 0 (the
// reference wheel on the outermost row or column): the bracket then closes in on 0 until the
// positions reach the limit of double precision. A thousandth of an inch is far below any change
// of the stress that matters.
constexpr double kGoldenAbsoluteTolerance = 0.001;  // in

}  // namespace

GoldenMaximum goldenSectionSearch(const std::function<double(double)>& stress, double start, double span, double limit) {
    // Minimises -S(x) from the bracket (ax, bx, cx).
    const double ax = -0.25 * span, bx = start, cx = 1.25 * span;
    double x0 = ax, x3 = cx, x1 = 0, x2 = 0;
    if (std::abs(bx - ax) >= std::abs(cx - bx)) {
        x2 = bx;
        x1 = bx - kGoldenC * (bx - ax);
    } else {
        x1 = bx;
        x2 = bx + kGoldenC * (cx - bx);
    }
    double f1 = -stress(x1);
    if (-f1 > limit) return {-f1, x1};
    double f2 = -stress(x2);
    if (-f2 > limit) return {-f2, x2};
    while (std::abs(x3 - x0) > 0.01 * (std::abs(x1) + std::abs(x2)) &&
           std::abs(x3 - x0) > kGoldenAbsoluteTolerance) {
        if (f2 < f1) {
            x0 = x1;
            x1 = x2;
            x2 = kGoldenR * x1 + kGoldenC * x3;
            f1 = f2;
            f2 = -stress(x2);
            if (-f2 > limit) return {-f2, x2};
        } else {
            x3 = x2;
            x2 = x1;
            x1 = kGoldenR * x2 + kGoldenC * x0;
            f2 = f1;
            f1 = -stress(x1);
            if (-f1 > limit) return {-f1, x1};
        }
    }
    if (f1 < f2) return {-f1, x1};
    return {-f2, x2};
}

PccSearch::PccSearch(bool useTableMethod, const GeneralGear& gear, RunControl& run, ProgressReport report)
    : useTable_(useTableMethod), gear_(gear), run_(run), report_(std::move(report)) {
    if (useTable_) return;
    constexpr const char* source = "ArbitraryGearStress";
    if (gear.NWheels == 0 || gear.NMainGears == 0) throw makeError(kErrDivisionByZero, source);
    if (gear.NWheels < 0 || gear.NWheels > kMaxWheels) throw makeError(kErrSubscript, source);
    if (!std::isfinite(gear.GrossWeight) || !std::isfinite(gear.PctGWMainGears) ||
        !std::isfinite(gear.NMainGears))
        throw makeError(kErrInvalidCall, source);
    double xmin = 100000, xmax = -100000, ymin = 100000, ymax = -100000;
    for (size_t i = 1; i <= static_cast<size_t>(gear.NWheels); ++i) {
        const double x = gear.WheelX[i], y = gear.WheelY[i];
        if (!std::isfinite(x) || !std::isfinite(y)) throw makeError(kErrInvalidCall, source);
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
    nWheels_ = gear.NWheels;
    for (size_t i = 1; i <= static_cast<size_t>(nWheels_); ++i) {
        x_[i] = gear.WheelX[i] - xmin;
        y_[i] = gear.WheelY[i] - ymin;
    }
    spanX_ = xmax - xmin;
    spanY_ = ymax - ymin;
    wheelLoad_ = gear.PctGWMainGears * gear.GrossWeight / 100 / gear.NMainGears / gear.NWheels;
}

double PccSearch::BisectThickness(double low, double high, double tolerance, double target) {
    double half = (high - low) / 2;
    double x = low + half;
    double s = StressAtThickness(x);
    for (int n = 0; n < kMaxBisectionHalvings; ++n) {
        if (!run_.stillRunning()) break;
        half /= 2;
        x = s > target ? x + half : x - half;
        s = StressAtThickness(x);
        if (std::abs(half) <= tolerance || s == 0) break;
    }
    return x;
}

double PccSearch::orientationStress(EdgeOrientation orientation, double limit, const std::atomic<bool>* decided) {
    const bool perpendicular = orientation == EdgeOrientation::Perpendicular;
    loadCase.PHIE = perpendicular ? 0 : 90;
    const auto stress = [&](double x) {
        return decided && decided->load(std::memory_order_relaxed) ? HUGE_VAL : GearStressAtPosition(x, orientation);
    };
    return goldenSectionSearch(stress, perpendicular ? y_[1] : x_[1], perpendicular ? spanY_ : spanX_, limit).stress;
}

namespace {

EdgeOrientation otherOrientation(EdgeOrientation o) {
    return o == EdgeOrientation::Parallel ? EdgeOrientation::Perpendicular : EdgeOrientation::Parallel;
}

}  // namespace

double PccSearch::ArbitraryGearStressBeyond(double h, double limit) {
    loadCase.H = h;
    if (!run_.stillRunning()) return 0;
    const EdgeOrientation first = leading_;
    const double s0 = orientationStress(first, limit);
    if (s0 > limit) return s0;
    const double s1 = orientationStress(otherOrientation(first), limit);
    if (s1 > s0) leading_ = otherOrientation(first);
    return s0 > s1 ? s0 : s1;
}

std::vector<double> PccSearch::ArbitraryGearStressesBeyond(std::span<const double> h, double limit,
                                                           const ParallelOptions& parallel) {
    std::vector<double> stress(h.size(), 0);
    if (!run_.stillRunning()) return stress;
    const EdgeOrientation first = leading_;
    // Per thickness: the stresses of the two orientations, and whether one was above the limit.
    std::vector<std::array<double, 2>> s(h.size(), {0, 0});
    std::vector<std::atomic<bool>> above(h.size());
    shareWithPlan(
        2 * h.size(),
        [&](size_t task) {
            const size_t i = task / 2, o = task % 2;
            PccSearch own(false, gear_, run_);
            own.loadCase = loadCase;
            own.loadCase.H = h[i];
            s[i][o] = own.orientationStress(o == 0 ? first : otherOrientation(first), limit, &above[i]);
            if (s[i][o] > limit) above[i] = true;
        },
        parallel);
    for (size_t i = 0; i < h.size(); ++i) stress[i] = s[i][0] > s[i][1] ? s[i][0] : s[i][1];
    if (!h.empty() && !above.back() && s.back()[1] > s.back()[0]) leading_ = otherOrientation(first);
    return stress;
}

std::optional<double> PccSearch::StressBeyondAtStart(double h, double limit) {
    loadCase.H = h;
    if (!run_.stillRunning()) return std::nullopt;
    const bool perpendicular = leading_ == EdgeOrientation::Perpendicular;
    loadCase.PHIE = perpendicular ? 0 : 90;
    const double stress = GearStressAtPosition(perpendicular ? y_[1] : x_[1], leading_);
    if (stress > limit) return stress;
    return std::nullopt;
}

double PccSearch::StressAtThickness(double h) {
    loadCase.H = h;
    return useTable_ ? EdgeStress(loadCase) : ArbitraryGearStress();
}

double PccSearch::ArbitraryGearStress() {
    if (!run_.stillRunning()) return 0;
    const double s0 = orientationStress(EdgeOrientation::Perpendicular, HUGE_VAL);
    const double s90 = orientationStress(EdgeOrientation::Parallel, HUGE_VAL);
    return s0 > s90 ? s0 : s90;
}

GoldenMaximum PccSearch::GoldenSectionMax(double start, double span, EdgeOrientation orientation, double limit) {
    return goldenSectionSearch([this, orientation](double x) { return GearStressAtPosition(x, orientation); },
                               start, span, limit);
}

double PccSearch::GearStressAtPosition(double x, EdgeOrientation orientation) {
    double sum = 0;
    for (size_t i = 1; i <= static_cast<size_t>(nWheels_); ++i) {
        double dx = 0, dy = 0;
        if (orientation == EdgeOrientation::Perpendicular) {
            // Reference on the row with the smallest X, at lateral position x.
            dx = std::abs(x_[i]);
            dy = std::abs(y_[i] - x);
        } else {
            // Reference on the column with the smallest Y, at longitudinal position x.
            dx = std::abs(x_[i] - x);
            dy = std::abs(y_[i]);
        }
        sum += WheelEdgeContribution(dy, dx);
    }
    const bool first = progress_ == 0;
    ++progress_;
    if (first || progress_ % kYieldEvery == 0) run_.yield();
    if (report_) report_(progress_);
    return sum;
}

double PccSearch::WheelEdgeContribution(double dy, double dx) {
    // A distance so small that the dual or tandem built from it would have its two wheels on the
    // centre line (listed once, so carrying half the load) is a distance of 0. Without this, a
    // wheel a few millionths of an inch off the reference position would contribute nothing
    // instead of the single-wheel stress.
    const double l = radiusOfRelativeStiffness(loadCase.H, loadCase.K);
    if (std::abs(dy) / l / 2 <= kCentreLineTolerance) dy = 0;
    if (std::abs(dx) / l / 2 <= kCentreLineTolerance) dx = 0;
    const double w = wheelLoad_;
    auto layout = [this](double load) {
        PccLoadCase c = loadCase;
        c.AngleCount = 1;
        c.G = load;
        c.EdgeOffset = 0;
        c.XNA = c.XNB = c.XNC = c.XND = 1;
        c.XLA = c.XLB = c.XLC = c.XLD = 0;
        return c;
    };
    const PccLoadCase single = layout(w);
    PccLoadCase tandem = layout(2 * w);
    tandem.XNC = 2;
    tandem.XLC = dx;
    PccLoadCase dual = layout(2 * w);
    dual.XNA = 2;
    dual.XLA = dy;

    if (dy == 0 && dx == 0) return layoutStress(single);
    if (dy == 0) return layoutStress(tandem) - layoutStress(single);
    if (dx == 0) return layoutStress(dual) - layoutStress(single);

    // The wheel is the fourth of a dual tandem whose other three are a standard layout of their
    // own: a dual plus a single offset along the edge by dx (travel along the edge), or a tandem
    // plus a single offset along the edge by dy (travel perpendicular to it).
    PccLoadCase dualTandem = layout(4 * w);
    dualTandem.XNA = 2;
    dualTandem.XNC = 2;
    dualTandem.XLA = dy;
    dualTandem.XLC = dx;
    PccLoadCase offsetSingle = single;
    if (loadCase.PHIE != 0) {
        offsetSingle.EdgeOffset = dx;
        return EdgeStress(dualTandem, prints_) - layoutStress(dual) - EdgeStress(offsetSingle, prints_);
    }
    offsetSingle.EdgeOffset = dy;
    return EdgeStress(dualTandem, prints_) - layoutStress(tandem) - EdgeStress(offsetSingle, prints_);
}

double PccSearch::layoutStress(const PccLoadCase& c) {
    // The single, dual and tandem layouts of one thickness and orientation repeat for every wheel
    // and position of the golden-section searches (a wheel's spacing along the travel does not
    // change with its position across it, nor the other way round): each is computed once, and
    // the stresses are the very ones the edge stress gives.
    if (c.H != memoH_ || c.PHIE != memoPhie_) {
        memo_.clear();
        memoH_ = c.H;
        memoPhie_ = c.PHIE;
    }
    const std::array<double, 6> key = {c.G, c.EdgeOffset, c.XNA, c.XNC, c.XLA, c.XLC};
    const auto known = memo_.find(key);
    if (known != memo_.end()) return known->second;
    const double stress = EdgeStress(c, prints_);
    memo_.emplace(key, stress);
    return stress;
}

double PccSearch::PrintMemory::integrate(double zc, double wc, double a, double b, double phi) {
    if (a != a_ || b != b_ || phi != phi_) {
        known_.clear();
        rows_.clear();
        columns_.clear();
        nextColumns_ = 0;
        a_ = a, b_ = b, phi_ = phi;
    }
    // By the centre's bits: the same centre is the same print (and a centre of -0 another one).
    const std::pair key{std::bit_cast<uint64_t>(zc), std::bit_cast<uint64_t>(wc)};
    if (const auto k = known_.find(key); k != known_.end()) return k->second;
    const double integral = phi == 0 ? integratePrint(rowsOf(wc, a), columnsOf(zc, b)) : IntegratePrint(zc, wc, a, b, phi);
    known_.emplace(key, integral);
    return integral;
}

const PrintRows& PccSearch::PrintMemory::rowsOf(double wc, double a) {
    const uint64_t key = std::bit_cast<uint64_t>(wc);
    for (const auto& [k, rows] : rows_)
        if (k == key) return rows;
    rows_.emplace_back(key, printRows(wc, a));
    return rows_.back().second;
}

const PrintColumns& PccSearch::PrintMemory::columnsOf(double zc, double b) {
    constexpr size_t kLatest = 16;
    const uint64_t key = std::bit_cast<uint64_t>(zc);
    for (const auto& [k, columns] : columns_)
        if (k == key) return columns;
    if (columns_.size() < kLatest) {
        columns_.emplace_back(key, printColumns(zc, b));
        return columns_.back().second;
    }
    auto& oldest = columns_[nextColumns_];
    nextColumns_ = (nextColumns_ + 1) % kLatest;
    oldest = {key, printColumns(zc, b)};
    return oldest.second;
}

}  // namespace dunaro
