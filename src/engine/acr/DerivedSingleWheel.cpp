#include "engine/acr/DerivedSingleWheel.h"

#include <cmath>

#include "engine/acr/AcrErrors.h"
#include "engine/acr/AcrSearch.h"

namespace dunaro::acr {

namespace {

constexpr double kTolerance = 1e-11;
constexpr double kRange = 1000;
constexpr int kMaxEvaluations = 60;
// The response grows nearly in proportion to the load: a stress or strain under a deep pavement
// grows with the load, under a thin one with the pressure (fixed) and less.
constexpr double kSlope = 0.8;

}  // namespace

std::optional<double> derivedSingleWheelLoad(const SingleWheelResponse& response, double target, const AcrGear& gear,
                                             RunControl& control) {
    // First guess: the gear's tire load times the square root of its number of tires, between a
    // tire that carries its own load only and one that carries them all.
    const double tireLoad = gear.tireLoad_kg();
    const double guess = tireLoad * std::sqrt(static_cast<double>(gear.tires.size()));
    const SearchRange range{guess, kSlope, tireLoad / kRange, tireLoad * kRange, kTolerance, kMaxEvaluations};
    const auto atLoad = [&](double load) -> std::optional<double> {
        const double r = response(standardSingleWheel(load));
        if (stopAfterPendingEvents(control)) return std::nullopt;
        return r;
    };
    const SearchOutcome found = searchLogLog(atLoad, target, range);
    switch (found.status) {
    case SearchStatus::Found: return found.x;
    case SearchStatus::Stopped: return std::nullopt;
    default: throwOutOfRange("no single wheel at 1.50 MPa gives the response of the gear");
    }
}

}  // namespace dunaro::acr
