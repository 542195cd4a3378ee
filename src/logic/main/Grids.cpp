/*
 * Lays out the two grids of the main window and fills them with text made from the program state.
 * Stored quantities are converted to the displayed units only while the text is formed, so the
 * state itself is not changed. The mode decides what is shown: ACN mode gives each subgrade
 * category its row, while thickness mode puts the design values in the last row and adds the
 * concrete strength. The layout depends on the current mode and units, and in thickness mode
 * filling the parameter grid runs it again.
 */
#include "logic/main/Grids.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

constexpr GridId kParms = GridId::grdParms;
constexpr GridId kOutput = GridId::grdOutput;

std::string outputCaption(const UnitSystem& u, int col) {
    switch (col) {
    case 0: return "SG";
    case 1: return "CBR";
    case 2: return "CBR t, " + u.LengthUnit;
    case 3: return "ACN Flex";
    case 4: return "k, " + u.KUnit;
    case 5: return "Rig t, " + u.LengthUnit;
    default: return "ACN Rig";
    }
}

// The caption column of the parameter grid: 1.25 times the width of " % GW on Main Gears" as
// designed, or wider where a caption with a blank after it (as before it) needs more, so that no
// caption loses its end (" Tire Contact Area (mm^2)" of the metric thickness mode is one).
void fitCaptionColumn(MainView& v) {
    double width = 1.25 * v.textWidth(" % GW on Main Gears");
    // This measures the captions already in the grid, so it must run after they are written, and
    // again when one of them changes.
    for (int row = 0; row < v.gridRows(kParms); ++row) width = std::max(width, v.textWidth(v.gridText(kParms, row, 0) + " "));
    v.gridSetColumnWidth(kParms, 0, width);
    v.gridFitToContents(kParms);
}

// A result cell: empty when the result is 0 (not computed).
std::string resultCell(double value, double factor, const std::string& pattern, int width) {
    // The zero test is made on the stored value before conversion, so a small nonzero result still
    // gets a text.
    return value == 0 ? std::string() : RightJustify(width, formatNumber(value * factor, pattern));
}

}  // namespace

void SetupGrids(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    const UnitSystem& u = s.units;

    // ParmRows must cover the rows written below: at least 12 in thickness mode, where
    // ConcreteStrength is row 11, and at least 11 in ACN mode.
    v.gridSetSize(kParms, s.ParmRows, 2);
    v.gridSetColumnWidth(kParms, 1, 1.2 * v.textWidth("0,000,000"));
    v.gridSetColumnAlignment(kParms, 0, 0);
    v.gridSetColumnAlignment(kParms, 1, 2);

    v.gridSetText(kParms, ParmRow::GrossWeight, 0, " Gross Weight (" + u.WeightUnit + ")");
    v.gridSetText(kParms, ParmRow::PctGW, 0, " % GW on Main Gears");
    v.gridSetText(kParms, ParmRow::NMainGears, 0, " No. Main Gears");
    v.gridSetText(kParms, ParmRow::NWheels, 0, " Wheels on Main Gear");
    v.gridSetText(kParms, ParmRow::Tire, 0,
                  s.ACNMode ? " Tire Pressure (" + u.PressureUnit + ")" : " Tire Contact Area (" + u.AreaUnit + ")");
    v.gridSetText(kParms, ParmRow::InputAlpha, 0, " Input Alpha");
    v.gridSetText(kParms, ParmRow::AlphaUsed, 0, " Alpha Used");
    v.gridSetText(kParms, ParmRow::Coverages, 0, " Coverages (20 yr total)");
    // The two annual-departure rows get no caption here, because theirs contain the
    // pass-to-coverage ratios and are written by FillParmGrid.
    v.gridSetText(kParms, ParmRow::RigidCutoff, 0, " Rigid Cutoff (times rrs)");
    if (!s.ACNMode) v.gridSetText(kParms, ParmRow::ConcreteStrength, 0, " Rc (" + u.PressureUnit + ")");
    fitCaptionColumn(v);

    v.gridSetSize(kOutput, 5, 7);
    for (int col = 0; col < 7; ++col) {
        v.gridSetColumnAlignment(kOutput, col, 2);
        // The width is measured from the caption alone, so the short ones get more slack: 1.5
        // times for CBR and 1.2 for SG, against 1.1 for the rest.
        const double factor = col == 0 ? 1.2 : col == 1 ? 1.5 : 1.1;
        v.gridSetColumnWidth(kOutput, col, factor * v.textWidth(outputCaption(u, col)));
        v.gridSetText(kOutput, 0, col, outputCaption(u, col));
    }
    const char* categories[] = {" D", " C", " B", " A"};
    for (int row = 1; row <= 4; ++row) v.gridSetText(kOutput, row, 0, categories[row - 1]);
    v.gridFitToContents(kOutput);
}

void FillParmGrid(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    const UnitSystem& u = s.units;
    const CurrentAircraft& a = s.ac;

    // Redrawing is held back until the last cell is written; the caption changes and the repeated
    // layout below fall within the same span.
    v.gridSetRedraw(kParms, false);
    v.gridSetText(kParms, ParmRow::GrossWeight, 1, formatNumber(a.GrossWeight * u.WeightFactor, u.WeightFormat));
    v.gridSetText(kParms, ParmRow::PctGW, 1, formatNumber(a.PctGWMainGears, "0.00"));
    // A fractional count (a library file may hold one) is shown as it is, not rounded.
    v.gridSetText(kParms, ParmRow::NMainGears, 1, formatNumber(a.NMainGears, "0.###"));
    v.gridSetText(kParms, ParmRow::NWheels, 1, formatNumber(a.NWheels, "0"));
    v.gridSetText(kParms, ParmRow::Tire, 1,
                  s.ACNMode ? formatNumber(a.TirePressure * u.PressureFactor, u.PressureFormat)
                            : formatNumber(a.ContactArea * u.AreaFactor, u.AreaFormat));
    v.gridSetText(kParms, ParmRow::InputAlpha, 1, formatNumber(a.InputAlpha, "0.000"));
    v.gridSetText(kParms, ParmRow::AlphaUsed, 1, formatNumber(a.AlphaUsed, "0.000"));
    v.gridSetText(kParms, ParmRow::Coverages, 1, formatNumber(a.Coverages, "#,###,##0"));
    v.gridSetText(kParms, ParmRow::FlexAnnDep, 1, formatNumber(a.FlexAnnualDepartures, "#,###,##0"));
    // The ratios are part of both captions and can change their length, so the column is fitted
    // again. While either ratio is 0 the captions keep their present text.
    if (a.FlexPtoC != 0 && a.RigidPtoC != 0) {
        v.gridSetText(kParms, ParmRow::FlexAnnDep, 0, " Flex Ann Dep P/C = " + formatNumber(a.FlexPtoC, "0.00"));
        v.gridSetText(kParms, ParmRow::RigAnnDep, 0, " Rig Ann Dep  P/C = " + formatNumber(a.RigidPtoC, "0.00"));
        fitCaptionColumn(v);
    }
    v.gridSetText(kParms, ParmRow::RigAnnDep, 1, formatNumber(a.RigidAnnualDepartures, "#,###,##0"));
    v.gridSetText(kParms, ParmRow::RigidCutoff, 1, formatNumber(a.RigidCutoff, "0.00"));
    if (!s.ACNMode) {
        // The layout has to run before the Rc value is written, since it sets the row count and
        // that row's caption. It lays out both grids, not just this one.
        SetupGrids(ctx);
        v.gridSetText(kParms, ParmRow::ConcreteStrength, 1,
                      formatNumber(a.ConcreteStrength * u.PressureFactor, u.PressureFormat));
    }
    v.gridSetRedraw(kParms, true);
    v.processEvents();
}

void FillOutputGrid(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    const UnitSystem& u = s.units;
    const CategoryResults& res = s.results;
    const int flexWidth = s.Metric ? 9 : 7;
    const int rigidWidth = s.Metric ? 8 : 6;

    v.gridSetRedraw(kOutput, false);
    for (int k = 1; k <= 4; ++k) {
        const int row = 5 - k;
        // In ACN mode entry and row agree, so row 1 (D) shows entry 1. In thickness mode the entry
        // is k: row 4 shows entry 1, next to the design CBR and design k, and row 1 shows entry 4.
        const int e = s.ACNMode ? row : k;  // the result entry this row shows
        if (s.ACNMode) {
            v.gridSetText(kOutput, row, 1, resultCell(res.CatCBR[e], 1, "0.0", 5));
        } else {
            // The design CBR is an input and bypasses resultCell, so a 0 is shown as a number. The
            // other rows are written as empty text to remove what the cell held before.
            v.gridSetText(kOutput, row, 1, row == 4 ? RightJustify(5, formatNumber(s.ac.DesignCBR, "0.00")) : "");
        }
        v.gridSetText(kOutput, row, 2, resultCell(res.FlexThickness[e], u.LengthFactor, u.LengthFormat, flexWidth));
        v.gridSetText(kOutput, row, 3, resultCell(res.ACNFlex[e], 1, "0.0", 7));
        if (!s.ACNMode && row == 4) {
            // The design k is treated the same way, but the other rows still show their CatK entry
            // and are empty only where it is 0.
            v.gridSetText(kOutput, row, 4, RightJustify(9, formatNumber(s.ac.DesignK * u.KFactor, u.KFormat)));
        } else {
            v.gridSetText(kOutput, row, 4, resultCell(res.CatK[e], u.KFactor, u.KFormat, 9));
        }
        v.gridSetText(kOutput, row, 5, resultCell(res.RigidThickness[e], u.LengthFactor, u.LengthFormat, rigidWidth));
        v.gridSetText(kOutput, row, 6, resultCell(res.ACNRigid[e], 1, "0.0", 7));
    }
    v.gridSetRedraw(kOutput, true);
}

}  // namespace dunaro
