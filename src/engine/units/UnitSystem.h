#pragma once
// Display units. Everything is stored and computed in inches, pounds, psi and pounds per cubic
// inch; a displayed value is the stored value times the factor, and a typed value is divided by
// it before it is stored.
#include <string>

namespace dunaro {

struct UnitSystem {
    double LengthFactor = 1;
    std::string LengthUnit, LengthFormat;
    double AreaFactor = 1;
    std::string AreaUnit, AreaFormat;
    double WeightFactor = 1;
    std::string WeightUnit, WeightFormat;
    double PressureFactor = 1;  // tire pressure and concrete strength
    std::string PressureUnit, PressureFormat;
    double KFactor = 1;         // subgrade modulus
    std::string KUnit, KFormat;

    static UnitSystem english();
    // 25.4 mm per inch, 2204.6225 lb per tonne, 6.894757 kPa per psi, 0.27144716 MN/m^3 per pci.
    static UnitSystem metric();
};

}  // namespace dunaro
