#include "engine/flexible/FlexDetails.h"

#include "engine/core/CheckedMath.h"
#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

using units::kLbPerKg;
constexpr double kLengthFactor = 1;  // lengths are printed in inches

std::string rj(int width, double value, const char* pattern) { return RightJustify(width, formatNumber(value, pattern)); }

// One line of a per-tire value, seven characters each.
std::string tireLine(const OneBased<double, kFlexMaxTires>& v, int nTires, double factor) {
    std::string line;
    for (int k = 1; k <= nTires; ++k) line += rj(7, v[k] * factor, "0.00");
    return line;
}

}  // namespace

std::string WriteFlexDetails(const FlexibleInput& in, const FlexibleResult& result) {
    const FlexGear& g = result.gear;
    const FlexRunResults& run = result.run;
    std::string s;
    const auto line = [&s](const std::string& text) { s += text + kCrLf; };

    line("Ground Flotation Program Results, " + in.UnitsName);
    line(in.ACName);
    line("Number of wheels = " + formatNumber(in.NWheels, "0"));
    line("X (lateral) coordinates of wheels:");
    line(tireLine(g.x, g.nTires, kLengthFactor));
    line("Y (longitudinal) coordinates of wheels:");
    line(tireLine(g.y, g.nTires, kLengthFactor));
    line("No. of grid points (X, Y) = " + formatNumber(g.ngx, "0") + "  " + formatNumber(g.ngy, "0"));
    line("Grid origin (X, Y)        = " + rj(7, g.gx0 * kLengthFactor, "0.00") + rj(7, g.gy0 * kLengthFactor, "0.00"));
    line("Grid increments (X, Y)    = " + rj(7, g.dgx * kLengthFactor, "0.00") + rj(7, g.dgy * kLengthFactor, "0.00"));
    line("Number of sets of mass and tire pressure = " + std::string("1"));
    line("Aircraft Mass (kg, lb) = " + formatNumber(g.GWkg, "#,###,##0") + ",  " +
         formatNumber(g.GWkg * kLbPerKg, "#,###,##0"));
    line("Tire Pressures:");
    line(tireLine(g.pKPa, g.nTires, units::kPsiPerKPa));
    line("Percent Mass on Main Gear = " + rj(5, in.PctGWMainGears, "0.00"));
    line("Number of Main Gears = " + rj(5, in.NMainGears, "0.###"));  // a fraction as it is, not rounded
    const double load =
        checkedDivide(in.PctGWMainGears * g.GWkg, in.NWheels * in.NMainGears, "WriteFlexDetails") / 100;
    line("Load on One Tire (kg, lb) = " + formatNumber(load, "#,###,##0") + ",  " +
         formatNumber(load * kLbPerKg, "#,###,##0"));
    line("Tire Contact Radii:");
    line(tireLine(g.r, g.nTires, kLengthFactor));
    line("Coverages for ACN   = " + formatNumber(run.ACNCoverages, "#,###,##0"));
    line("Alpha Value for Gear = " + formatNumber(run.RunAlpha, "0.0000"));
    line("");

    // Categories a run did not compute (stopped, or beyond the end of the CBR curve) read 0 in
    // every column but the target CBR, since every run starts from zeroed per-category results;
    // a line after the tables says why.
    const int rows = in.ACNMode ? kCategories : 1;
    line("   ESWL, kg     CBR    DEPTH, cm    ACN");
    for (int i = 1; i <= rows; ++i)
        line(rj(10, run.ESWLkg[i], "#,###,##0") + rj(10, run.TargetCBR[i], "#,##0.00") +
             rj(10, run.DepthCm[i], "#,##0.00") + rj(10, run.ACNValue[i], "0.00"));
    line("");
    line("   ESWL, lb     CBR    DEPTH, in    ACN");
    for (int i = 1; i <= rows; ++i)
        line(rj(10, run.ESWLkg[i] * kLbPerKg, "#,###,##0") + rj(10, run.TargetCBR[i], "#,##0.00") +
             rj(10, run.DepthCm[i] / units::kCmPerInch, "#,##0.00") + rj(10, run.ACNValue[i], "0.00"));
    line("");
    if (result.end != FlexRunEnd::Completed) {
        for (int i = 1; i <= rows; ++i)
            if (const std::string note = flexCategoryNote(result, i); !note.empty()) line(note);
        line("");
    }
    return s;
}

}  // namespace dunaro
