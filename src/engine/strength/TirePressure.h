#pragma once
// A tire pressure with the unit it was given in: an aircraft's tire pressure (the library holds
// psi) or the pressure limit a strength code states ("0.80 MPa", "218 psi"). The value is kept as
// given, so a code prints back in its own unit; comparisons go through MPa, the unit of the
// tire pressure categories.
#include "engine/units/Units.h"

namespace dunaro {

enum class PressureUnit { MPa, psi };

struct TirePressure {
    double value = 0;  // in unit
    PressureUnit unit = PressureUnit::MPa;

    double mpa() const { return unit == PressureUnit::MPa ? value : value / units::kPsiPerMPa; }
    double psi() const { return unit == PressureUnit::psi ? value : value * units::kPsiPerMPa; }
};

}  // namespace dunaro
