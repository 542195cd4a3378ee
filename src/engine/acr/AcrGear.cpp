#include "engine/acr/AcrGear.h"

#include <cmath>
#include <numbers>

#include "engine/acr/AcrErrors.h"
#include "engine/acr/AcrStructures.h"
#include "engine/core/Limits.h"
#include "engine/units/Units.h"

namespace dunaro::acr {

double contactRadius_mm(double load_kg, double pressure_mpa) {
    // N / MPa = mm^2.
    return std::sqrt(load_kg * units::kStandardGravity / (std::numbers::pi * pressure_mpa));
}

double AcrGear::tireLoad_kg() const {
    return grossMass_kg * percentOnMainLegs / 100 / mainLegs / static_cast<double>(tires.size());
}

double AcrGear::tireForce_n() const { return tireLoad_kg() * units::kStandardGravity; }

double AcrGear::contactRadius_mm() const { return acr::contactRadius_mm(tireLoad_kg(), tirePressure_mpa); }

std::vector<layered::CircularLoad> AcrGear::loads() const {
    const double radius = contactRadius_mm();
    std::vector<layered::CircularLoad> out;
    for (const TirePosition& t : tires) out.push_back({t.x_mm, t.y_mm, radius, tirePressure_mpa});
    return out;
}

AcrGear standardSingleWheel(double load_kg) {
    AcrGear g;
    g.name = "DSWL";
    g.tires = {{0, 0}};
    g.grossMass_kg = load_kg;
    g.percentOnMainLegs = 100;
    g.mainLegs = 1;
    g.tirePressure_mpa = kStandardPressure_mpa;
    return g;
}

void checkGear(const AcrGear& gear) {
    requireValid(!gear.tires.empty() && gear.tires.size() <= static_cast<size_t>(kMaxWheels));
    for (double v : {gear.grossMass_kg, gear.percentOnMainLegs, gear.mainLegs, gear.tirePressure_mpa})
        requireValid(std::isfinite(v) && v > 0);
    for (const TirePosition& t : gear.tires) requireValid(std::isfinite(t.x_mm) && std::isfinite(t.y_mm));
}

}  // namespace dunaro::acr
