#pragma once
// Loads of the current gear that several commands derive.
#include <string>

#include "engine/aircraft/CurrentAircraft.h"

namespace dunaro {

// The tire pressure that carries the wheel load of a gear of nWheels wheels on the current
// contact area (Pavement Thickness mode, where the contact area is the input):
// PctGWMainGears x GrossWeight / nWheels / NMainGears / ContactArea / 100.
struct DerivedPressure {
    double psi = 0;
    std::string fault;  // why it cannot be derived ("the tire contact area is zero"); empty when psi holds it
    bool ok() const { return fault.empty(); }
};
DerivedPressure pressureFromContactArea(const CurrentAircraft& a, int nWheels);

// Copies the loads and the wheel table of the current aircraft into an engine's input, which
// names them as the current aircraft does.
template <typename EngineInput>
void copyGearLoads(const CurrentAircraft& a, EngineInput& in) {
    in.GrossWeight = a.GrossWeight;
    in.PctGWMainGears = a.PctGWMainGears;
    in.NMainGears = a.NMainGears;
    in.TirePressure = a.TirePressure;
    in.NWheels = a.NWheels;
    in.WheelX = a.WheelX;
    in.WheelY = a.WheelY;
}

}  // namespace dunaro
