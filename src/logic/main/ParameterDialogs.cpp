/*
 * Lets the user edit one aircraft parameter per click on the parameter grid. ParmGridClick picks
 * the dialog for the row; most dialogs describe their range in a RangeDialog, built by plainRange,
 * and leave prompting, checking and storing to askInRange. Values are kept in English units in the
 * current aircraft and converted only for display and input. A dialog returns true when it stored
 * a value, and only then does ParmGridClick discard the dependent results, redraw the gear and,
 * for the rows that need it, update the pass-to-coverage ratios.
 */
#include "logic/main/ParameterDialogs.h"

#include <cmath>
#include <string>
#include <vector>

#include "logic/main/AircraftSelection.h"
#include "engine/core/NumberFormat.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/InputNumber.h"
#include "logic/main/PassToCoverageUpdate.h"
#include "logic/main/ResultsOnScreen.h"

namespace dunaro {

namespace {

// Puts breaks between lines only, so the text has no trailing break and an empty string in the
// list shows as a blank line.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += kCrLf;
        text += lines[i];
    }
    return text;
}

// One member of the dialog family: prompt lines, a title, the range in English units, the
// factor of the units the user types in, and how the range and its refusal are shown.
struct RangeDialog {
    std::vector<std::string> promptLines;
    std::string enterLine = "Enter a new value in the range:";
    std::string title;
    double lo = 0, hi = 0;              // English units
    double factor = 1;                  // display value = English value x factor
    // Chooses which of the two range tests askInRange applies; without it the typed value is
    // compared in display units and in double precision.
    bool compareSingle = false;         // compare in single precision after conversion to English
    std::string loText, hiText;         // the range as the prompt shows it
    std::string refusalOpening;         // "... cannot be less than "
    std::string loMessage, hiMessage;   // the bounds as the refusal shows them
    std::string fractionRefusal;        // when set, only whole numbers are taken; a fraction gets this
};

// Shows the dialog and stores the typed value (converted to English units) when it lies within
// the range; true when it was stored. numberRead tells whether a number was typed at all.
bool askInRange(Dialogs& d, const RangeDialog& dlg, double& stored, bool* numberRead = nullptr) {
    std::vector<std::string> lines = dlg.promptLines;
    lines.insert(lines.end(), {"", dlg.enterLine, "", dlg.loText + " to " + dlg.hiText + ".", "",
                               "Click Cancel at any time to retain the old value."});
    double v = 0;
    // Returning here leaves both stored and numberRead untouched, so the caller still sees its own
    // initial false for numberRead.
    if (!InputNumber(d, joinLines(lines), dlg.title, v)) return false;
    // Set before the range check, so a number that is refused below still counts as read;
    // departuresDialog relies on this.
    if (numberRead) *numberRead = true;
    const double english = v / dlg.factor;
    // Both tests accept the bounds themselves. In display units the bounds are scaled by the same
    // factor as the prompt's, so no division can push a typed bound outside. The other test
    // divides first, and rounding both sides to single precision hides the tiny differences that
    // the conversion leaves in a double.
    const bool outside = dlg.compareSingle
                             ? (toSingle(english) < toSingle(dlg.lo) || toSingle(english) > toSingle(dlg.hi))
                             : (v < dlg.lo * dlg.factor || v > dlg.hi * dlg.factor);
    if (outside) {
        d.messageBox("",
                     dlg.refusalOpening + dlg.loMessage + kCrLf + "or greater than " + dlg.hiMessage + "." + kCrLf +
                         kCrLf + "The old value has been retained.",
                     Buttons::Ok);
        return false;
    }
    // Comes after the range check, so for main gears from 1 to 16 an entry of 0.5 gets the range
    // refusal and 2.5 gets this one.
    if (!dlg.fractionRefusal.empty() && v != std::floor(v)) {
        d.messageBox("", dlg.fractionRefusal + kCrLf + kCrLf + "The old value has been retained.", Buttons::Ok);
        return false;
    }
    // The one place where the caller's value is written; each refusal above returns before it,
    // which is what retains the old value.
    stored = english;
    return true;
}

// A range shown and refused in the given formats, in the units of the given factor.
RangeDialog plainRange(std::string title, double lo, double hi, const std::string& rangeFormat,
                       const std::string& messageFormat, std::string opening, double factor = 1) {
    RangeDialog dlg;
    dlg.title = std::move(title);
    dlg.lo = lo;
    dlg.hi = hi;
    dlg.factor = factor;
    // The four texts are built from the scaled bounds, so they match the units the user types in.
    // A caller may overwrite one afterwards, as cutoffDialog does with loText.
    dlg.loText = formatNumber(lo * factor, rangeFormat);
    dlg.hiText = formatNumber(hi * factor, rangeFormat);
    dlg.loMessage = formatNumber(lo * factor, messageFormat);
    dlg.hiMessage = formatNumber(hi * factor, messageFormat);
    dlg.refusalOpening = std::move(opening);
    return dlg;
}

// Asks for the gross load with its own prompt and check instead of askInRange, because the refusal
// states the limits as multiples of the library weight.
bool grossLoadDialog(AppContext& ctx) {
    ProgramState& s = ctx.state;
    const UnitSystem& u = s.units;
    // The range hangs on the library weight, not on the current one, so repeated edits cannot
    // widen it. A library weight of 100,000 lb accepts 10,000 to 1,000,000 lb however often the
    // load was changed before.
    const float L = s.library[s.CurAC].GrossWeight;
    const float lo = 0.1f * L, hi = 10.0f * L;
    const std::string shown = formatNumber(L * u.WeightFactor, u.WeightFormat);
    const std::string prompt = joinLines({"The default value of gross load for",
                                          "this aircraft is " + shown + " " + u.WeightUnit + ".", "",
                                          "Enter a new value in the range:", "",
                                          formatNumber(lo * u.WeightFactor, u.WeightFormat) + " to " +
                                              formatNumber(hi * u.WeightFactor, u.WeightFormat) + "."});
    double v = 0;
    if (!InputNumber(ctx.view, prompt, "Changing Aircraft Gross Load", v)) return false;
    const double lbs = v / u.WeightFactor;
    // The limits are floats, so the typed weight is rounded to the same precision before the
    // comparison; otherwise a typed limit could miss by a rounding error.
    if (toSingle(lbs) < lo || toSingle(lbs) > hi) {
        ctx.view.messageBox("",
                            "Gross load cannot be less than " + formatNumber(0.1, "0.00") + " x " + shown + kCrLf +
                                "or greater than " + formatNumber(10, "0.00") + " x " + shown + "." + kCrLf + kCrLf +
                                "The old value of gross load has been selected.",
                            Buttons::Ok);
        return false;
    }
    s.ac.GrossWeight = lbs;
    return true;
}

// The percentage has no unit system, so the factor stays 1 and the typed number is stored as it
// is, from 5 to 100 inclusive.
bool percentDialog(AppContext& ctx) {
    CurrentAircraft& a = ctx.state.ac;
    RangeDialog dlg = plainRange("Changing Percent on Main Gears", 5, 100, "#,###,##0.00", "0.00",
                                 "Percent gross weight cannot be less than ");
    dlg.promptLines = {"The current value of percent gross weight on",
                       "all of the main gears for this aircraft is " + formatNumber(a.PctGWMainGears, "#,###,##0.00") + "."};
    return askInRange(ctx.view, dlg, a.PctGWMainGears);
}

bool mainGearsDialog(AppContext& ctx) {
    CurrentAircraft& a = ctx.state.ac;
    RangeDialog dlg = plainRange("Changing Number of Main Gears", 1, 16, "#,###,##0", "0.00",
                                 "The number of main gears cannot be less than ");
    // The count the computation uses is the count shown: whole gears only. A library file may
    // still hold a fraction, which the prompt shows as it is.
    dlg.fractionRefusal = "The number of main gears must be a whole number" + std::string(kCrLf) + "from " +
                          dlg.loText + " to " + dlg.hiText + ".";
    dlg.promptLines = {"The current number of main",
                       "gears for this aircraft is " + formatNumber(a.NMainGears, "#,###,##0.###") + "."};
    return askInRange(ctx.view, dlg, a.NMainGears);
}

// Reached in ACN mode only, where the pressure is edited directly. In the other mode the same grid
// row edits the contact area and the pressure follows from it.
bool tirePressureDialog(AppContext& ctx) {
    CurrentAircraft& a = ctx.state.ac;
    const UnitSystem& u = ctx.state.units;
    const double f = u.PressureFactor;
    RangeDialog dlg = plainRange("Changing Tire Pressure", 50, 500, u.PressureFormat, u.PressureFormat,
                                 "Tire pressure cannot be less than ", f);
    dlg.compareSingle = true;
    dlg.promptLines = {"The current value of tire pressure for",
                       "this aircraft is " + formatNumber(a.TirePressure * f, u.PressureFormat) + " " + u.PressureUnit + "."};
    return askInRange(ctx.view, dlg, a.TirePressure);
}

// Edits the contact area and then derives the tire pressure from it, so that load, area and
// pressure stay consistent.
bool contactAreaDialog(AppContext& ctx) {
    CurrentAircraft& a = ctx.state.ac;
    const UnitSystem& u = ctx.state.units;
    const double f = u.AreaFactor;
    // P is the load on one wheel times 100, because the percentage is not yet divided; the
    // division by 100 follows in the bounds. With 95 percent of 400,000 lb on 2 gears of 4 wheels,
    // a wheel carries 47,500 lb, and pressures of 400 and 50 psi give the area limits 118.75 and
    // 950. The wheel and gear counts must not be zero.
    const double P = a.PctGWMainGears * a.GrossWeight / a.NWheels / a.NMainGears;
    const double lo = P / 400 / 100, hi = P / 50 / 100;
    RangeDialog dlg = plainRange("Changing Tire Contact Area", lo, hi, u.AreaFormat, u.AreaFormat,
                                 "Tire contact area cannot be less than ", f);
    dlg.compareSingle = true;
    dlg.promptLines = {"The current value of tire contact area for",
                       "this aircraft is " + formatNumber(a.ContactArea * f, u.AreaFormat) + " " + u.AreaUnit + "."};
    if (!askInRange(ctx.view, dlg, a.ContactArea)) return false;
    // Must come after askInRange has stored the new area. In the example above an area of 237.5
    // gives 47,500 / 237.5 = 200 psi.
    a.TirePressure = a.PctGWMainGears * a.GrossWeight / a.NMainGears / a.NWheels / a.ContactArea / 100;
    return true;
}

// Zero lies inside the range on purpose of the prompt: it is stored like any other value and
// stands for the computed default.
bool alphaDialog(AppContext& ctx) {
    RangeDialog dlg = plainRange("Changing Alpha Factor", 0, 1, "#,###,##0.000", "0.000", "Alpha cannot be less than ");
    dlg.promptLines = {"Entering a value of zero for alpha forces", "the use of a computed default value.", "",
                       "To overide the default value,", "enter a value greater than zero."};
    return askInRange(ctx.view, dlg, ctx.state.ac.InputAlpha);
}

// Has no unit factor, and fractions are accepted because no fractionRefusal is set. ParmGridClick
// opens it outside ACN mode only.
bool coveragesDialog(AppContext& ctx) {
    RangeDialog dlg = plainRange("Changing Coverages", 1, 1000000, "#,###,##0", "0.000", "Coverages cannot be less than ");
    dlg.promptLines = {"The default value for coverages is " + formatNumber(10000, "#,##0"),
                       "to comply with the ICAO standard.", "", "ACNs are not computed when coverages is",
                       "set to anything other than the standard."};
    return askInRange(ctx.view, dlg, ctx.state.ac.Coverages);
}

// The annual departures on one pavement type; the other type's departures and the coverages
// follow from the pass-to-coverage ratios whenever a number was typed, also a refused one.
bool departuresDialog(AppContext& ctx, bool flexible) {
    CurrentAircraft& a = ctx.state.ac;
    // The references below swap roles with the pavement type, so the rest of the function is
    // written once: departures is the value being edited and otherDepartures the one that follows.
    const double ratio = flexible ? a.FlexPtoC : a.RigidPtoC;
    const double otherRatio = flexible ? a.RigidPtoC : a.FlexPtoC;
    double& departures = flexible ? a.FlexAnnualDepartures : a.RigidAnnualDepartures;
    double& otherDepartures = flexible ? a.RigidAnnualDepartures : a.FlexAnnualDepartures;
    const std::string pavement = flexible ? "flexible" : "rigid";
    const std::string name = flexible ? "Flexible" : "Rigid";

    RangeDialog dlg = plainRange("Changing " + name + " Annual Departures", 1, 1000000, "#,###,##0", "0.000",
                                 "Annual Departures cannot be less than ");
    dlg.promptLines = {"For the current aircraft, the default value of Annual Departures on " + pavement +
                           " pavement is " + formatNumber(ratio * 10000 / 20, "#,##0") + ".",
                       "",
                       "The default value is determined from the following equation:",
                       "",
                       "Annual Departures = Coverages x P/C / 20 years,",
                       "",
                       "where the value of Coverages is a number stored in the aircraft library and P/C is the "
                       "Pass-to-Coverage ratio for the current aircraft on " + pavement + " pavement."};
    dlg.enterLine = "Enter a new value of " + name + " Annual Departures in the range:";
    bool numberRead = false;
    const bool changed = askInRange(ctx.view, dlg, departures, &numberRead);
    if (numberRead) {
        // Since departures is a reference, it holds the new number when accepted and the old one
        // when refused. With ratios 2 and 3, typing 1,200 gives 3 x 1,200 / 2 = 1,800 for the
        // other type and 1,200 / 2 x 20 = 12,000 coverages, the inverse of the equation in the
        // prompt.
        otherDepartures = otherRatio * departures / ratio;
        a.Coverages = departures / ratio * 20;
    }
    return changed;
}

bool cutoffDialog(AppContext& ctx) {
    RangeDialog dlg = plainRange("Changing Rigid Cutoff", 0.1, 100, "#,###,##0", "0.000", "Rigid cutoff cannot be less than ");
    // The range format has no decimals and would show the lower bound 0.1 as 0, so this text is
    // replaced with one that keeps a decimal.
    dlg.loText = formatNumber(0.1, "#,###,##0.0");
    dlg.promptLines = {"The default value for rigid cutoff is " + formatNumber(3, "0.00"), "to comply with the ICAO standard."};
    return askInRange(ctx.view, dlg, ctx.state.ac.RigidCutoff);
}

bool concreteStrengthDialog(AppContext& ctx) {
    const UnitSystem& u = ctx.state.units;
    const double f = u.PressureFactor;
    // Takes a strength in psi and shows it in the user's units, so the default and the recommended
    // range in the prompt follow the unit system.
    auto shown = [&](double psi) { return formatNumber(psi * f, u.PressureFormat) + " " + u.PressureUnit; };
    // Compared in display units; the pressure group serves the concrete strength too.
    RangeDialog dlg = plainRange("Changing Concrete Strength", 200, 2000, u.PressureFormat, u.PressureFormat,
                                 "Concrete strength cannot be less than ", f);
    dlg.promptLines = {"The default value for concrete strength is " + shown(650) + ".", "",
                       "The TRELL recommends a range of " + shown(500) + " to " + shown(900) +
                           " for concrete flexural strength when using this software. Concrete flexural strength "
                           "outside this range is not supported by the TRELL and may lead to pavement thickness "
                           "requirements inconsistent with TRELL design procedures. However, an input range has been "
                           "provided which will accomodate almost any type of structural concrete."};
    return askInRange(ctx.view, dlg, ctx.state.ac.ConcreteStrength);
}

}  // namespace

// Runs one click from row to refreshed display: choose the dialog, stop unless a value was stored,
// discard results, redraw, then update the ratios.
void ParmGridClick(AppContext& ctx, int row) {
    ProgramState& s = ctx.state;
    // Cleared before the run check, so even a click that is ignored during a run resets it.
    s.ModeJustChanged = false;
    if (s.FlexRunning || s.RigidRunning) return;
    // With an empty group shown (no entry highlighted) the current aircraft stays what it was.
    if (ctx.view.listIndex(ListId::lstLibFile) >= 0) s.CurAC = highlightedRecord(ctx);

    const bool external = s.CurGroup == s.library.LibExternalGroup;
    bool changed = false;
    // The mode and group conditions are part of the row tests, so a row that is not editable at
    // the moment falls through to the final return. The tire row, for example, does nothing unless
    // the external library group is selected.
    if (row == ParmRow::GrossWeight) changed = grossLoadDialog(ctx);
    else if (row == ParmRow::PctGW) changed = percentDialog(ctx);
    else if (row == ParmRow::NMainGears) changed = mainGearsDialog(ctx);
    else if (row == ParmRow::Tire && external) changed = s.ACNMode ? tirePressureDialog(ctx) : contactAreaDialog(ctx);
    else if (row == ParmRow::InputAlpha) changed = alphaDialog(ctx);
    else if (row == ParmRow::Coverages && !s.ACNMode) changed = coveragesDialog(ctx);
    else if (row == ParmRow::FlexAnnDep && !s.ACNMode) changed = departuresDialog(ctx, true);
    else if (row == ParmRow::RigAnnDep && !s.ACNMode) changed = departuresDialog(ctx, false);
    else if (row == ParmRow::RigidCutoff) changed = cutoffDialog(ctx);
    else if (row == ParmRow::ConcreteStrength && row < s.ParmRows) changed = concreteStrengthDialog(ctx);
    else return;
    if (!changed) return;

    const bool alpha = row == ParmRow::InputAlpha;
    const bool cutoff = row == ParmRow::RigidCutoff;
    // Alpha discards only flexible results and the cutoff only rigid ones; every other row
    // discards both. The wheel mark survives an alpha edit and is reset by the rest, before
    // PlotGear draws the gear.
    if (alpha) {
        discardResults(ctx, {Pavement::Flexible});
    } else {
        s.MarkedWheel = 0;
        if (cutoff) discardResults(ctx, {Pavement::Rigid});
        else discardResults(ctx, {Pavement::Flexible, Pavement::Rigid});
    }
    PlotGear(ctx);
    // Runs last, with the new value already stored in the current aircraft, which is what the
    // ratios are computed from. Alpha, cutoff and concrete strength skip it.
    if (!alpha && !cutoff && row != ParmRow::ConcreteStrength) UpdatePassToCoverage(ctx);
}

}  // namespace dunaro
