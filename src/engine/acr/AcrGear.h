#pragma once
// The gear an ACR is computed for: one main gear leg (the critical one: every main leg carries the
// same load) with its tires, each a uniform circular contact pressure. Units: mm, kg, MPa; a mass
// becomes a force with the standard gravity (kg-force), as the method states loads in kilograms.
#include <string>
#include <vector>

#include "engine/layered/LayeredElastic.h"

namespace dunaro::acr {

// x along the direction of travel, y across it (the direction of the lateral wander).
struct TirePosition {
    double x_mm = 0, y_mm = 0;
    bool operator==(const TirePosition&) const = default;
};

struct AcrGear {
    std::string name;
    std::vector<TirePosition> tires;  // of one main leg, 1 .. kMaxWheels
    double grossMass_kg = 0;          // > 0
    double percentOnMainLegs = 0;     // of the gross mass, on all main legs together, > 0
    double mainLegs = 0;              // > 0
    double tirePressure_mpa = 0;      // > 0
    // The same aircraft and gear: the window's ratings belong to the gear they were computed for.
    bool operator==(const AcrGear&) const = default;

    // The load on each tire: the mass on the main legs shared by the legs and their tires.
    double tireLoad_kg() const;
    // The tire's force in N and the radius of its circular contact area (force / pressure), mm.
    double tireForce_n() const;
    double contactRadius_mm() const;
    // The tires as layered-elastic loads.
    std::vector<layered::CircularLoad> loads() const;
};

// A single tire at the standard pressure of 1.50 MPa carrying load_kg: the derived single wheel.
AcrGear standardSingleWheel(double load_kg);

// The contact radius of a load at a pressure, mm.
double contactRadius_mm(double load_kg, double pressure_mpa);

// Throws ComputationError 5 (source "ACR") for a gear without tires or with more than kMaxWheels,
// a mass, percentage, number of legs or pressure not > 0, or a value that is not finite.
void checkGear(const AcrGear& gear);

}  // namespace dunaro::acr
