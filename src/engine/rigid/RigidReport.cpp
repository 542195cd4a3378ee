#include "engine/rigid/RigidReport.h"

#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

// The report is always in English units: lengths, pressures and k as held; the mass back to lb
// and the radius of relative stiffness from cm to in.
using units::kLbPerKg;
constexpr double kCmPerIn = units::kCmPerInch;

// A column after the first of its line: a value too wide for it keeps a blank before it.
std::string field(int width, double value, const char* pattern) {
    return reportColumn(width, formatNumber(value, pattern));
}

// The first column of a line, which has no column before it to run into.
std::string firstField(int width, double value, const char* pattern) {
    return RightJustify(width, formatNumber(value, pattern));
}

}  // namespace

std::string BuildRigidReport(const RigidRun& run, const RigidAcnResult& result) {
    const RigidAcnInput& in = run.input;
    std::string t;
    t += in.ACName + ", " + in.UnitsName + kCrLf;
    t += kCrLf;
    t += "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE";
    t += kCrLf;
    t += firstField(9, run.massKg * kLbPerKg, "#,###,##0") + field(12, in.PctGWMainGears, "0.00") +
         field(13, in.NWheels, "0") + field(17, run.contactArea, "0.00") + field(17, run.pressure, "0.00") + kCrLf;
    t += kCrLf;

    t += "Coordinates of wheels";
    t += kCrLf;
    t += "           End ACN          Start ACN           Input";
    t += kCrLf;
    t += " No.      X       Y         X       Y         X       Y";
    t += kCrLf;
    // End and Start columns are in the run's order (critical wheel first), Input in the wheel
    // table's own numbering.
    for (int i = 1; i <= in.NWheels; ++i) {
        t += firstField(3, i, "0") + field(10, result.work.x[i], "0.00") + field(8, result.work.y[i], "0.00") +
             field(10, run.start.x[i], "0.00") + field(8, run.start.y[i], "0.00") + field(10, in.WheelX[i], "0.00") +
             field(8, in.WheelY[i], "0.00") + kCrLf;
    }

    t += kCrLf;
    t += "K SUBBASE SUBGRADE    PAVEMENT THICKNESS    RAD. REL. STIFF.    ACN";
    t += kCrLf;
    // A stopped run leaves the categories it did not compute at 0: the report never mixes in
    // values of an earlier run. A line for each of them says why.
    for (int s = 1; s <= kCategories; ++s) {
        const RigidCategoryResult& c = result.categories[s];
        t += firstField(12, c.k, "0.00") + field(21, c.h, "0.00") + field(22, c.lCm / kCmPerIn, "0.00") +
             field(13, c.ACN, "0.00") + kCrLf;
    }
    for (int s = 1; s <= kCategories; ++s)
        if (const std::string note = rigidCategoryNote(result, s); !note.empty()) t += note + kCrLf;
    if (result.walkCutShort) {
        t += "Note: gear position search cut short after " + formatNumber(kMaxWalkSteps, "0") +
             " steps; largest sampled moment used.";
        t += kCrLf;
    }
    t += kCrLf;
    return t;
}

}  // namespace dunaro
