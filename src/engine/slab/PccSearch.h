#pragma once
// The numerical search of the concrete slab design: the bisection for the thickness at which the
// edge stress equals the allowable stress, and the general method for gears of no standard
// layout. The general method builds the edge stress of any wheel layout from standard-layout
// evaluations by superposition, wheel by wheel, and maximises it over the gear's position along
// the edge (golden-section search), for travel perpendicular and parallel to the edge.
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/slab/EdgeStress.h"
#include "engine/core/Limits.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/RunControl.h"

namespace dunaro {

// The current gear as the general method needs it.
struct GeneralGear {
    int NWheels = 0;                        // 1..56
    OneBased<double, kMaxWheels> WheelX{};  // longitudinal, in
    OneBased<double, kMaxWheels> WheelY{};  // lateral, in
    double GrossWeight = 0;                 // lb
    double PctGWMainGears = 0;              // percent of gross weight on all main gears
    double NMainGears = 0;
};

// Which way the gear travels relative to the slab edge.
enum class EdgeOrientation { Perpendicular, Parallel };

// Receives the progress counter ThicknessProgress after every gear-stress evaluation, as the
// value of the progress bar (the view shows its maximum when the count exceeds it).
using ProgressReport = std::function<void(int)>;

// The halvings of BisectThickness at most.
inline constexpr int kMaxBisectionHalvings = 40;

struct GoldenMaximum {
    double stress = 0;    // psi
    double position = 0;  // in
};

// Golden-section search for the largest value of stress(x), x in in, from the bracket
// -0.25 span .. start .. 1.25 span. Ends when the bracket is within 1 % of the positions or
// within 0.001 in; with a span of 0 it evaluates the start point only. Its maximum is the largest
// stress it evaluated, so that a search that only asks whether the maximum exceeds `limit` may end
// at the first stress above it: that stress and its position are returned then.
GoldenMaximum goldenSectionSearch(const std::function<double(double)>& stress, double start, double span,
                                  double limit = HUGE_VAL);

// One design's search. Not copyable: it holds the caller's run control and the progress count.
class PccSearch {
public:
    // For the general method the gear is checked here (ComputationError: no wheels or no main
    // gears 11, more than 56 wheels 9, a coordinate or load that is not finite 5) and measured
    // from its smallest X and Y; the table method does not use it.
    PccSearch(bool useTableMethod, const GeneralGear& gear, RunControl& run, ProgressReport report = {});
    PccSearch(const PccSearch&) = delete;
    PccSearch& operator=(const PccSearch&) = delete;

    // The design's load case: K and P from the design's setup, H from the search; the general
    // method sets PHIE and builds its own layouts from it.
    PccLoadCase loadCase;

    // Thickness in [low, high] where the stress meets target: at most kMaxBisectionHalvings
    // halvings; ends early when the half-step is within tolerance, the stress is 0 or the run was
    // stopped. Returns the last thickness evaluated.
    double BisectThickness(double low, double high, double tolerance, double target);

    // The general method's stress at thickness h as a thickness search reads it: whether it
    // exceeds `limit`, and else its value, as ArbitraryGearStress gives it. An orientation's
    // golden-section search ends at the first position whose stress exceeds the limit, and the
    // other orientation is then not needed: the one that led at the last thickness is searched
    // first. A stress returned above the limit is that of a position only. 0 once the run has been
    // stopped. The progress is counted as ever.
    double ArbitraryGearStressBeyond(double h, double limit);

    // ArbitraryGearStressBeyond at several thicknesses, side by side on the threads of the plan the
    // caller runs a task of (shareWithPlan), or else on parallel's threads, each
    // thickness's two orientations apart on searches of their own (the first above the limit ends
    // the other at its next position: the stress returned above the limit may then be HUGE_VAL).
    // The run control must be safe to call from any thread; the progress is not counted.
    std::vector<double> ArbitraryGearStressesBeyond(std::span<const double> h, double limit, const ParallelOptions& parallel);

    // A first look at thickness h: the stress at the start position of the leading orientation
    // when it exceeds limit (ArbitraryGearStressBeyond's verdict then, for a fraction of its
    // work), else nothing.
    std::optional<double> StressBeyondAtStart(double h, double limit);

    // Edge stress at slab thickness h by the table method or the general method, psi.
    double StressAtThickness(double h);

    // General method: the larger of the perpendicular and parallel maxima; 0 once the run has
    // been stopped.
    double ArbitraryGearStress();

    // Largest gear stress over the position along the edge, bracket -0.25 span .. 1.25 span; ends
    // at the first stress above limit (goldenSectionSearch).
    GoldenMaximum GoldenSectionMax(double start, double span, EdgeOrientation orientation, double limit = HUGE_VAL);

    // Gear stress with the reference wheel position at x along the edge; counts the evaluation,
    // lets pending events run on the first and on every 50th, and reports the count.
    double GearStressAtPosition(double x, EdgeOrientation orientation);

    // Stress at the reference position caused by one wheel at lateral distance dy and
    // longitudinal distance dx from it, by superposition of standard layouts at the current
    // H, K, P and PHIE.
    double WheelEdgeContribution(double dy, double dx);

    int ThicknessProgress() const { return progress_; }
    double wheelLoad() const { return wheelLoad_; }

private:
    // EdgeStress of a layout of one or two wheels at the current thickness and orientation, from
    // the memory of those already computed.
    double layoutStress(const PccLoadCase& c);

    // The general method's largest stress at the current thickness in one orientation, up to
    // the first position above limit. A search whose `decided` is set (by the other orientation,
    // found above the limit) ends at its next position with HUGE_VAL.
    double orientationStress(EdgeOrientation orientation, double limit, const std::atomic<bool>* decided = nullptr);

    // The orientation searched first by ArbitraryGearStressBeyond and looked at by
    // StressBeyondAtStart: the one whose stress was the larger, or above the limit, at the last
    // thickness searched whole (travel along the edge, where a multi-axle gear puts its axles in
    // line, at first).
    EdgeOrientation leading_ = EdgeOrientation::Parallel;

    bool useTable_;
    GeneralGear gear_;
    RunControl& run_;
    ProgressReport report_;
    int progress_ = 0;
    // Working coordinates of the general method: X'(i) = WheelX(i) - xmin, Y'(i) = WheelY(i) - ymin.
    int nWheels_ = 0;
    OneBased<double, kMaxWheels> x_{}, y_{};
    double spanX_ = 0, spanY_ = 0;
    double wheelLoad_ = 0;  // lb
    // The layouts' stresses at memoH_ and memoPhie_, by load, edge offset, wheel counts and spacings.
    std::map<std::array<double, 6>, double> memo_;
    double memoH_ = -1, memoPhie_ = -1;

    // The influence integrals of the prints at one print size and orientation, by their centres:
    // the layouts of the wheels and positions share many of their prints (a dual tandem's two
    // prints on the reference wheel's line across the travel are its tandem's, the single offset
    // along the edge is one print of a dual). Travelling perpendicular to the edge (the layouts
    // not turned) prints share their rows or their columns too (PrintRows, PrintColumns): the
    // rows of a few distances from the edge serve every position, the columns of a position
    // along the edge every wheel at it.
    class PrintMemory final : public PrintIntegrals {
    public:
        double integrate(double zc, double wc, double a, double b, double phi) override;

    private:
        struct CentreHash {
            size_t operator()(const std::pair<uint64_t, uint64_t>& c) const {
                return std::hash<uint64_t>()(c.first * 0x9E3779B97F4A7C15ull ^ c.second);
            }
        };
        const PrintRows& rowsOf(double wc, double a);
        const PrintColumns& columnsOf(double zc, double b);

        std::unordered_map<std::pair<uint64_t, uint64_t>, double, CentreHash> known_;
        std::vector<std::pair<uint64_t, PrintRows>> rows_;
        // The columns of the latest few positions along the edge, the oldest replaced first.
        std::vector<std::pair<uint64_t, PrintColumns>> columns_;
        size_t nextColumns_ = 0;
        double a_ = -1, b_ = -1, phi_ = -1;
    };
    PrintMemory prints_;
};

}  // namespace dunaro
