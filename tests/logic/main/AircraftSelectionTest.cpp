/*
 * Checks how a choice in the group and aircraft lists loads a library record into the program
 * state and clears what belonged to the aircraft before. List positions count from 0 and library
 * records from 1. In the small library the first group starts at record 1, the second holds
 * records 3 to 5 and the third is empty, which the tests of an empty list and of added records
 * rely on.
 */
#include "logic/main/AircraftSelection.h"

#include <gtest/gtest.h>

#include "logic/main/MainFrame.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"
#include "logic/main/Grids.h"

namespace dunaro {
namespace {

struct SelectionTest : ::testing::Test {
    testing::TestApp app;
    void SetUp() override {
        app.state.library = testing::smallLibrary();
        // The group list has to be filled before a test selects from it. Group 1 of the library
        // lands at list position 0.
        for (int g = 1; g <= app.state.library.LibGroupCount; ++g)
            app.view.listAdd(ListId::lstACGroup, app.state.library.LibGroupName[g]);
    }
};

TEST_F(SelectionTest, GroupClickFillsTheListAndSelectsItsFirstAircraft) {
    selectGroupFromCode(app.ctx, 1);
    EXPECT_EQ(app.view.list(ListId::lstLibFile), (std::vector<std::string>{"2D-200", "2D-300", "2D-400"}));
    EXPECT_EQ(app.view.listIndex(ListId::lstLibFile), 0);
    EXPECT_EQ(app.state.CurAC, 3);
    EXPECT_EQ(app.state.ac.ACName, "2D-200");
    EXPECT_EQ(app.state.ac.NWheels, 4);
    // WheelX is the longitudinal coordinate, taken from TY; WheelY the lateral one from TX.
    EXPECT_EQ(app.state.ac.WheelX[3], 45);
    EXPECT_EQ(app.state.ac.WheelY[2], 17);

    // Position 2 in a group that starts at record 3 is record 5.
    selectAircraftFromCode(app.ctx, 2);
    EXPECT_EQ(app.state.CurAC, 5);
    EXPECT_EQ(app.state.ac.GrossWeight, 400000);
    EXPECT_EQ(app.view.gridText(GridId::grdParms, 0, 1), "400,000");
}

TEST_F(SelectionTest, SelectionResetsTheRunValues) {
    selectGroupFromCode(app.ctx, 0);
    // Values a fresh selection would not leave are planted first, so that the checks below prove
    // they were overwritten and not merely unset.
    app.state.ac.RigidCutoff = 5;
    app.state.ac.DesignCBR = 8;
    app.state.results.ACNFlex[2] = 40;
    app.state.FlexDetails = "old";
    app.state.MarkedWheel = 1;
    selectAircraftFromCode(app.ctx, 1);
    EXPECT_EQ(app.state.ac.ACName, "S-30");
    EXPECT_EQ(app.state.ac.RigidCutoff, 3.0);
    EXPECT_EQ(app.state.ac.ConcreteStrength, 650.0);
    EXPECT_EQ(app.state.ac.DesignCBR, 0);
    EXPECT_EQ(app.state.ac.UnitsName, "English Units");
    EXPECT_EQ(app.state.results.ACNFlex[2], 0);
    EXPECT_EQ(app.state.MarkedWheel, 0);
    EXPECT_EQ(app.state.FlexDetails, "");
    EXPECT_EQ(app.view.caption(Control::cmdSelectWheel), "Se&lect");
}

TEST_F(SelectionTest, EmptyGroupKeepsTheCurrentAircraft) {
    selectGroupFromCode(app.ctx, 1);
    // The list is emptied, but with no first aircraft to select, the record loaded before stays
    // current.
    selectGroupFromCode(app.ctx, 2);
    EXPECT_EQ(app.view.listCount(ListId::lstLibFile), 0);
    EXPECT_EQ(app.state.CurAC, 3);
    EXPECT_EQ(app.state.ac.ACName, "2D-200");
}

TEST_F(SelectionTest, ModeSwitchWithAnEmptyGroupShownReloadsTheCurrentAircraft) {
    selectGroupFromCode(app.ctx, 1);
    selectGroupFromCode(app.ctx, 2);  // empty: 2D-200 stays current
    // The reload has to go by CurAC, since the list shown has no entry to select. The percentage
    // of 95 shows that the record was read again under the new mode.
    SwitchMode(app.ctx, 1);
    EXPECT_EQ(app.state.CurAC, 3);
    EXPECT_EQ(app.state.ac.ACName, "2D-200");
    EXPECT_FLOAT_EQ(static_cast<float>(app.state.ac.PctGWMainGears), 95);
}

TEST_F(SelectionTest, CancelledPromptMakesListClicksDoNothing) {
    selectGroupFromCode(app.ctx, 0);
    app.state.SavePromptState = SavePromptStage::Cancelled;
    // Moves the highlight as a user's click would. The handler then returns without refilling the
    // list, so the aircraft of the first group remain.
    app.view.setListIndex(ListId::lstACGroup, 1);
    GroupClick(app.ctx);
    EXPECT_EQ(app.view.list(ListId::lstLibFile).front(), "S-50");
    EXPECT_EQ(app.state.CurAC, 1);
}

TEST_F(SelectionTest, ThicknessModeTakesTheThicknessPercentage) {
    // Mode and grid are prepared before the selection, because loading a record picks the
    // percentage by the mode in force and fills grdParms.
    app.state.ACNMode = false;
    app.state.ParmRows = 12;
    SetupGrids(app.ctx);
    selectGroupFromCode(app.ctx, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(app.state.ac.PctGWMainGears), 95);
}

TEST_F(SelectionTest, RefillHighlightsTheRequestedExternalRecord) {
    AircraftLibrary& lib = app.state.library;
    // The two records go behind the five of the library, into the group that was empty, and
    // LibCount has to be raised to take them in.
    lib[6] = testing::singleWheel("Mine A", 1000, 100);
    lib[7] = testing::singleWheel("Mine B", 2000, 100);
    lib.LibCount = 7;
    // The request is a record number, not a list position: the group starts at record 6, so record
    // 7 is position 1. It serves one refill and is then set back to 0, so a later group click
    // selects the first aircraft again.
    app.state.SelectAfterRefill = 7;
    selectGroupFromCode(app.ctx, 2);
    EXPECT_EQ(app.view.listIndex(ListId::lstLibFile), 1);
    EXPECT_EQ(app.state.ac.ACName, "Mine B");
    EXPECT_EQ(app.state.SelectAfterRefill, 0);
}

}  // namespace
}  // namespace dunaro
