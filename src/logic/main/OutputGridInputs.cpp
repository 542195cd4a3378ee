/*
 * Turns a click on a title cell of the output grid into a new design value. OutputGridClick
 * filters the click, then a dialog function fills a DesignValueDialog and hands it to
 * askDesignValue, which talks to the user and returns true when a value was taken. Only then does
 * the dialog function store the value, drop the results of the pavement type it affects, redraw
 * the gear and enable that type's design button.
 */
#include "logic/main/OutputGridInputs.h"

#include <string>

#include "engine/core/NumberFormat.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/InputNumber.h"
#include "logic/main/ResultsOnScreen.h"

namespace dunaro {

namespace {

// One design-value dialog: a value below the lower bound asks for the standard category values
// again (stored as 0), a value above the upper bound is refused.
struct DesignValueDialog {
    std::string title;
    std::string quantity;   // "CBR" or "k"
    std::string refusal;    // "CBR cannot be greater than " ...
    double lo, hi;          // display units
    std::string boundFormat, messageFormat;
};

// True when the stored value changed; value is in display units.
bool askDesignValue(Dialogs& d, const DesignValueDialog& dlg, double& displayValue) {
    const std::string prompt = "Entering a value for " + dlg.quantity + " less than " +
                               formatNumber(dlg.lo, dlg.boundFormat) + kCrLf + "forces the use of the ACN default values." +
                               kCrLf + kCrLf + "To overide the default value," + kCrLf + "enter a new value in the range:" +
                               kCrLf + kCrLf + formatNumber(dlg.lo, dlg.boundFormat) + " to " +
                               formatNumber(dlg.hi, dlg.boundFormat) + "." + kCrLf + kCrLf +
                               "Click Cancel at any time to retain the old value.";
    double v = 0;
    if (!InputNumber(d, prompt, dlg.title, v)) return false;
    if (v > dlg.hi) {
        d.messageBox("", dlg.refusal + formatNumber(dlg.hi, dlg.messageFormat) + "." + kCrLf + kCrLf +
                             "The old value has been retained.",
                     Buttons::Ok);
        return false;
    }
    // Both bounds are themselves accepted: with the CBR range 2 to 80, typing 80 gives 80 and 1.5
    // gives 0, while 80.5 has already been refused above.
    displayValue = v < dlg.lo ? 0 : v;
    return true;
}

void cbrDialog(AppContext& ctx) {
    ProgramState& s = ctx.state;
    const DesignValueDialog dlg{"Changing CBR", "CBR", "CBR cannot be greater than ", 2, 80, "#,###,##0.00", "0.00"};
    double v = 0;
    if (!askDesignValue(ctx.view, dlg, v)) return;
    s.ac.DesignCBR = v;
    discardResults(ctx, {Pavement::Flexible});
    PlotGear(ctx);
    ctx.view.setEnabled(Control::cmdACDesign, true);
}

void kDialog(AppContext& ctx) {
    ProgramState& s = ctx.state;
    const UnitSystem& u = s.units;
    const DesignValueDialog dlg{"Changing k Value", "k", "k value cannot be greater than ", 50 * u.KFactor,
                                1000 * u.KFactor, u.KFormat, u.KFormat};
    double v = 0;
    if (!askDesignValue(ctx.view, dlg, v)) return;
    // The bounds were multiplied by KFactor for display, so dividing brings k back to the stored
    // unit; the 0 that asks for the default values stays 0.
    s.ac.DesignK = v / u.KFactor;
    SetupGrids(ctx);
    FillParmGrid(ctx);
    s.MarkedWheel = 0;
    discardResults(ctx, {Pavement::Rigid});
    PlotGear(ctx);
    ctx.view.setEnabled(Control::cmdPCCDesign, true);
    ctx.view.setEnabled(Control::cmdACNRigidCompute, false);
}

}  // namespace

void OutputGridClick(AppContext& ctx, int row, int col) {
    const ProgramState& s = ctx.state;
    // Row 0 holds the title cells. Clicks during a run are dropped so that the design values
    // cannot change under it.
    if (s.FlexRunning || s.RigidRunning || s.ACNMode || row != 0) return;
    if (col == 1) cbrDialog(ctx);
    if (col == 4) kDialog(ctx);
}

}  // namespace dunaro
