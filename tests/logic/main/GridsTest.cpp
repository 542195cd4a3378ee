/*
 * Checks the texts, row counts and column widths that the parameter and output grids show for one
 * gear, in both unit systems and both modes. The fixture puts the gear's values straight into the
 * program state and sets up the grids; a test then changes the state or the units, has a grid
 * refilled and reads the cells back from the test view. Cells are compared as text, so decimals,
 * thousands separators and leading blanks are part of what is fixed here.
 */
#include "logic/main/Grids.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "logic/main/UnitsSwitch.h"

namespace dunaro {
namespace {

using testing::TestApp;

struct GridsTest : ::testing::Test {
    TestApp app;
    // The cell texts follow from these values, rounded for display: the area 260.359 reads 260.4
    // and the cutoff 3 reads 3.00.
    void SetUp() override {
        CurrentAircraft& a = app.state.ac;
        a.GrossWeight = 877000;
        a.PctGWMainGears = 93.32;
        a.NMainGears = 4;
        a.NWheels = 4;
        a.TirePressure = 200;
        a.ContactArea = 260.359;
        a.Coverages = 10000;
        a.RigidCutoff = 3;
        a.ConcreteStrength = 650;
        SetupGrids(app.ctx);
    }
    std::string parm(int row) const { return app.view.gridText(GridId::grdParms, row, 1); }
    std::string parmCaption(int row) const { return app.view.gridText(GridId::grdParms, row, 0); }
    std::string out(int row, int col) const { return app.view.gridText(GridId::grdOutput, row, col); }
    // The check box has to change before ApplyUnits, which is handed no unit choice of its own.
    // ApplyUnits also refills both grids, so the tests read the cells right after this call.
    void setMetric(bool on) {
        app.view.setChecked(Control::chkUnitsConversion, on);
        ApplyUnits(app.ctx);
    }
};

TEST_F(GridsTest, EnglishAndMetricParameterTexts) {
    FillParmGrid(app.ctx);
    EXPECT_EQ(parmCaption(0), " Gross Weight (lbs)");
    EXPECT_EQ(parm(0), "877,000");
    EXPECT_EQ(parmCaption(4), " Tire Pressure (psi)");
    EXPECT_EQ(parm(4), "200.0");
    EXPECT_EQ(parm(1), "93.32");
    EXPECT_EQ(parm(7), "10,000");
    EXPECT_EQ(parm(10), "3.00");

    // 877,000 lbs x 0.45359237 / 1000 = 397.801 tonnes, and 200 psi x 6.894757 = 1,379 kPa.
    setMetric(true);
    EXPECT_EQ(parmCaption(0), " Gross Weight (tonnes)");
    EXPECT_EQ(parm(0), "397.801");
    EXPECT_EQ(parmCaption(4), " Tire Pressure (kPa)");
    EXPECT_EQ(parm(4), "1,379");
    EXPECT_EQ(app.state.ac.GrossWeight, 877000) << "switching units changes no stored value";

    setMetric(false);
    EXPECT_EQ(parm(0), "877,000");
    EXPECT_EQ(parm(4), "200.0");
}

// With the rigid ratio still unset, the flexible caption stays blank too, although its own ratio
// is known.
TEST_F(GridsTest, DepartureCaptionsWaitForBothRatios) {
    app.state.ac.FlexPtoC = 1.74;
    FillParmGrid(app.ctx);
    EXPECT_EQ(parmCaption(8), "");
    EXPECT_EQ(parmCaption(9), "");
    app.state.ac.RigidPtoC = 3.49;
    app.state.ac.FlexAnnualDepartures = 870;
    app.state.ac.RigidAnnualDepartures = 1745;
    FillParmGrid(app.ctx);
    EXPECT_EQ(parmCaption(8), " Flex Ann Dep P/C = 1.74");
    EXPECT_EQ(parmCaption(9), " Rig Ann Dep  P/C = 3.49");
    EXPECT_EQ(parm(8), "870");
    EXPECT_EQ(parm(9), "1,745");
}

TEST_F(GridsTest, ThicknessModeShowsContactAreaAndStrength) {
    app.state.ACNMode = false;
    app.state.ParmRows = 12;
    FillParmGrid(app.ctx);
    EXPECT_EQ(app.view.gridRows(GridId::grdParms), 12);
    EXPECT_EQ(parmCaption(4), " Tire Contact Area (in^2)");
    EXPECT_EQ(parm(4), "260.4");
    EXPECT_EQ(parmCaption(11), " Rc (psi)");
    EXPECT_EQ(parm(11), "650.0");
}

TEST_F(GridsTest, OutputGridRowsAndEmptyCells) {
    CategoryResults& r = app.state.results;
    r.CatCBR[1] = 3;
    r.FlexThickness[1] = 10;
    r.ACNFlex[1] = 52.345;
    r.CatK[1] = 73.679;
    r.RigidThickness[1] = 12.5;
    r.ACNRigid[1] = 48.04;
    FillOutputGrid(app.ctx);
    // Row 1 is category D, entry 1.
    EXPECT_EQ(out(1, 1), "  3.0");
    EXPECT_EQ(out(1, 2), "  10.00");
    EXPECT_EQ(out(1, 3), "   52.3");
    EXPECT_EQ(out(1, 4), "     73.7");
    EXPECT_EQ(out(1, 5), " 12.50");
    EXPECT_EQ(out(1, 6), "   48.0");
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(out(2, col), "") << "a result of 0 is an empty cell";

    setMetric(true);
    EXPECT_EQ(out(1, 2), "    254.0") << "thicknesses in mm, nine characters";
    EXPECT_EQ(out(1, 5), "   317.5");
    EXPECT_EQ(out(0, 2), "CBR t, mm");
    EXPECT_EQ(app.view.gridColumnWidth(GridId::grdOutput, 2), 1.1 * 9);
}

TEST_F(GridsTest, OutputGridCaptionsAndWidths) {
    EXPECT_EQ(out(0, 0), "SG");
    EXPECT_EQ(out(0, 4), "k, lbs/in^3");
    EXPECT_EQ(out(4, 0), " A");
    EXPECT_DOUBLE_EQ(app.view.gridColumnWidth(GridId::grdOutput, 0), 1.2 * 2);
    EXPECT_DOUBLE_EQ(app.view.gridColumnWidth(GridId::grdOutput, 1), 1.5 * 3);
}

TEST_F(GridsTest, EveryParameterCaptionFitsItsColumn) {
    // At least as designed, 1.25 x " % GW on Main Gears", and wide enough for each caption with a
    // blank after it: the metric thickness mode's " Tire Contact Area (mm^2)" kept its end off.
    ProgramState& s = app.state;
    // Without both ratios rows 8 and 9 would have blank captions, and their widths would go
    // untested.
    s.ac.FlexPtoC = 12.34;
    s.ac.RigidPtoC = 10.5;
    for (bool acnMode : {true, false}) {
        for (bool metric : {false, true}) {
            s.ACNMode = acnMode;
            s.ParmRows = acnMode ? 11 : 12;
            setMetric(metric);
            const double width = app.view.gridColumnWidth(GridId::grdParms, 0);
            // 1.25 x 19 = 23.75 is less than the 25 characters of the metric contact area caption
            // and its blank, so this minimum alone is not enough.
            EXPECT_GE(width, 1.25 * 19);
            for (int row = 0; row < s.ParmRows; ++row)
                EXPECT_GE(width, app.view.textWidth(parmCaption(row) + " ")) << parmCaption(row);
        }
    }
    EXPECT_EQ(parmCaption(ParmRow::Tire), " Tire Contact Area (mm^2)");
}

// In row 4 a CBR or k of 0 shows as a number, while a zero thickness stays blank. Entry 1 of the
// results, shown in row 1 in ACN mode, moves to row 4 here.
TEST_F(GridsTest, ThicknessModeShowsDesignValuesInRowFour) {
    app.state.ACNMode = false;
    FillOutputGrid(app.ctx);
    EXPECT_EQ(out(4, 1), " 0.00");
    EXPECT_EQ(out(4, 4), "      0.0");
    EXPECT_EQ(out(4, 2), "");
    app.state.results.FlexThickness[1] = 20;
    app.state.ac.DesignCBR = 8;
    FillOutputGrid(app.ctx);
    EXPECT_EQ(out(4, 1), " 8.00");
    EXPECT_EQ(out(4, 2), "  20.00") << "entry 1 shows in row 4";
    EXPECT_EQ(out(1, 2), "");
}

}  // namespace
}  // namespace dunaro
