#pragma once
// Pass-to-coverage ratio: how many passes of the gear, wandering laterally at random, it takes to
// load the most loaded point of the pavement once. Traffic is designed in coverages; airports
// count departures, and the ratio converts between the two. Flexible pavement counts every tire;
// on rigid pavement tandem tires in the same track count as one pass.
//
// Lengths in inches. Wheel arrays are indexed 1..n as the wheel table is (element 0 unused).
#include <span>
#include <string>
#include <vector>

#include "engine/core/RunControl.h"

namespace dunaro {

constexpr double kWanderStdDev = 30.435;  // in, standard deviation of the gear's lateral wander
constexpr double kTandemReach = 72;       // in, longitudinal reach of one rigid-pavement pass
constexpr double kDesignYears = 20;       // design period over which the coverages are applied

// Probability that a normally distributed offset with standard deviation s lies between lo and
// hi, by a four-interval midpoint rule with end correction; limits beyond 5 s count as infinite.
// Lets pending events run first (control.yield()).
double CoverageFraction(double lo, double hi, double s, RunControl& control);

struct CoverageMaximum {
    double coveragesPerPass = 0;  // largest coverages per pass over the positions examined
    double position = 0;          // lateral gear position where it occurs, in
};

// Coverages per pass at the lateral positions ymin, ymin + s/30, ... up to the widest wheel
// (wander s, tire width w, lateral coordinates y(1..n)); the first position with the largest
// total wins. Throws ComputationError 5 when a coordinate is not finite, 6 when the wheels spread
// over more than 32,767 positions (some 840 m), and 9 when n exceeds y.
CoverageMaximum MaxCoverageToPass(double s, double w, int n, std::span<const double> y,
                                  RunControl& control);

// The wheels that count on rigid pavement, in their order: a wheel is dropped when an earlier
// wheel (dropped or not) lies within w/2 laterally and 72 in longitudinally. Returns wheel numbers
// 1..n. Throws ComputationError 9 when n exceeds either array.
std::vector<int> rigidPassWheels(std::span<const double> wheelX, std::span<const double> wheelY,
                                 int n, double w);

struct PassToCoverageInput {
    int NWheels = 0;
    std::span<const double> WheelX;  // longitudinal, 1..NWheels
    std::span<const double> WheelY;  // lateral, 1..NWheels
    double ContactRadius = 0;        // in
    double Coverages = 0;            // 20-year coverages
};

struct PassToCoverageResult {
    enum class Status {
        Computed,   // every member holds the new value
        NoWheels,   // only the two maxima (0) are new; keep the ratios and departures on screen
        Fault,      // as NoWheels, and fault holds the message to show the user
    };
    Status status = Status::Computed;
    std::string fault;
    double FlexCtoPMax = 0, RigidCtoPMax = 0;  // largest coverages per pass
    double FlexPtoC = 0, RigidPtoC = 0;        // rounded to 2 decimals, halves to even
    double FlexAnnualDepartures = 0, RigidAnnualDepartures = 0;
};

// The pass-to-coverage ratios and annual departures of a gear (tire width 2 x radius x Sqr(0.625);
// departures = coverages x ratio / 20 years, with the rounded ratio).
PassToCoverageResult computePassToCoverage(const PassToCoverageInput& in, RunControl& control);

}  // namespace dunaro
