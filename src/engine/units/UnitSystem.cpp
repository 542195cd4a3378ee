/*
 * Fills the two sets of display factors, unit names and number formats. The English set shows
 * stored values unchanged, with every factor 1; the metric set builds its factors from the
 * constants in Units.h.
 */
#include "engine/units/UnitSystem.h"
#include "engine/units/Units.h"

namespace dunaro {

UnitSystem UnitSystem::english() {
    UnitSystem u;
    u.LengthFactor = 1;
    u.LengthUnit = "in";
    u.LengthFormat = "#,##0.00";
    u.AreaFactor = 1;
    u.AreaUnit = "in^2";
    u.AreaFormat = "#,##0.0";
    u.WeightFactor = 1;
    u.WeightUnit = "lbs";
    u.WeightFormat = "#,###,##0";
    u.PressureFactor = 1;
    u.PressureUnit = "psi";
    u.PressureFormat = "#,##0.0";
    u.KFactor = 1;
    u.KUnit = "lbs/in^3";
    u.KFormat = "#,##0.0";
    return u;
}

UnitSystem UnitSystem::metric() {
    UnitSystem u;
    u.LengthFactor = units::kMmPerInch;
    u.LengthUnit = "mm";
    u.LengthFormat = "#,##0.0";
    // An area scales by the square of the length factor: 25.4 * 25.4 = 645.16 mm^2 per in^2.
    u.AreaFactor = units::kMmPerInch * units::kMmPerInch;
    u.AreaUnit = "mm^2";
    u.AreaFormat = "#,##0";
    // A reciprocal, since the constant counts pounds per tonne: 220462.25 lb shows as 100.000.
    u.WeightFactor = 1 / units::kLbPerTonne;
    u.WeightUnit = "tonnes";
    u.WeightFormat = "#,##0.000";
    u.PressureFactor = units::kKPaPerPsiShown;
    u.PressureUnit = "kPa";
    u.PressureFormat = "#,##0";
    u.KFactor = units::kMNPerM3PerPci;
    u.KUnit = "MN/m^3";
    u.KFormat = "#,##0.0";
    return u;
}

}  // namespace dunaro
