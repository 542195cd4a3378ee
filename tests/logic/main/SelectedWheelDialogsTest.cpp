/*
 * Checks the two dialogs that type a new X or Y for the selected wheel. Each round goes through
 * the wheel editor first: the Select command, a press in the plot, an answer queued in the view,
 * then the click that opens the dialog. Prompts and limits are in the units on display while the
 * wheel coordinates stay in inches. Any answer, whether accepted, refused or cancelled, ends the
 * selection, so the loops select the wheel anew each time.
 */
#include "logic/main/SelectedWheelDialogs.h"

#include <gtest/gtest.h>

#include "logic/main/AircraftSelection.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"
#include "logic/main/UnitsSwitch.h"
#include "logic/main/WheelEditor.h"

namespace dunaro {
namespace {

using testing::DrawOp;

// 2D-200 with wheel 3 (X 45, Y -17) selected in the plot.
struct SelectedWheelDialogsTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    CurrentAircraft& a = app.state.ac;
    void SetUp() override {
        app.useLibrary(testing::smallLibrary());
        selectGroupFromCode(app.ctx, 1);
    }
    // Brings the editor to the one state in which the dialogs open: WheelEditPrev is Select and a
    // wheel is chosen. The press at (-20, 50) means Y -20, X 50, because the plot has Y across and
    // X upward.
    void selectWheel3() {
        // A local drag state is enough, since selecting is complete on the press and needs no
        // release.
        WheelDrag drag;
        SelectWheelClick(app.ctx);
        GearMouseDown(app.ctx, drag, MouseButton::Left, -20, 50);
        ASSERT_EQ(s.WheelEditPrev, WheelEditStep::Select);
        ASSERT_EQ(s.SelectedWheel, 3);
    }
    void metric() {
        app.view.setChecked(Control::chkUnitsConversion, true);
        ApplyUnits(app.ctx);
    }
    void type(const std::string& text) { app.view.inputs.push_back(text); }
    // Every answer ends the selection and redraws the gear.
    void expectSelectionEnded() {
        EXPECT_EQ(app.view.caption(Control::cmdSelectWheel), "Se&lect");
        EXPECT_EQ(app.view.caption(Control::lblXSelected), "");
        EXPECT_EQ(app.view.caption(Control::lblYSelected), "");
        EXPECT_EQ(s.MarkedWheel, 0);
        EXPECT_EQ(s.WheelEditPrev, WheelEditStep::Idle);
        // A picture that begins with Clear was redrawn from scratch, and the absence of white
        // lines means that the cross on the selected wheel is gone.
        EXPECT_EQ(app.gear.ops.front().kind, DrawOp::Clear);
        EXPECT_TRUE(app.gear.of(DrawOp::Line, kWhite).empty());
    }
};

TEST_F(SelectedWheelDialogsTest, XDialogPromptAndAcceptedValue) {
    selectWheel3();
    // Both values are planted so that the checks at the end can tell that the edit replaced them.
    s.results.ACNFlex[2] = 33;
    a.FlexPtoC = 9.99;
    type("30");
    SelectedXClick(app.ctx);
    ASSERT_EQ(app.view.prompts.size(), 1u);
    EXPECT_EQ(app.view.prompts[0].prompt,
              "The current longitudinal coordinate (X direction)\r\nof the selected wheel is 45.00 in.\r\n\r\n"
              "Enter a new value in the range:\r\n\r\n-1,000.00 to 1,000.00.\r\n\r\n"
              "Click Cancel at any time to retain the old value.");
    EXPECT_EQ(app.view.prompts[0].title, "Changing Selected Wheel X");
    EXPECT_EQ(a.WheelX[3], 30);
    EXPECT_EQ(a.WheelY[3], -17);
    expectSelectionEnded();
    bool moved = false;
    // Circles are stored as across, up, so the wheel at X 30, Y -17 is looked for at (-17, 30).
    for (const auto& op : app.gear.of(DrawOp::Circle))
        if (op.solid && op.fore == kBlack && op.x1 == -17 && op.y1 == 30) moved = true;
    EXPECT_TRUE(moved) << "the wheel is drawn at its new place";
    // The wheel moved as with "Move": the results of the old gear are cleared and the
    // pass-to-coverage ratios follow the new gear.
    EXPECT_EQ(s.results.ACNFlex[2], 0);
    EXPECT_NE(a.FlexPtoC, 9.99);
}

// The limits themselves are accepted. The answer -1,000.5 is read with its thousands separator and
// then refused for its range, not as a malformed number.
TEST_F(SelectedWheelDialogsTest, RangeIsPlusMinus1000Inches) {
    const std::string refusal =
        "X coordinates cannot be less than -1,000.00\r\nor greater than 1,000.00.\r\n\r\nThe old value has been retained.";
    struct {
        const char* typed;
        double stored;  // 45 when refused
        bool refused;
    } cases[] = {{"-1000", -1000, false}, {"1000", 1000, false}, {"1000.01", 45, true}, {"-1,000.5", 45, true}};
    for (const auto& c : cases) {
        // An accepted case leaves the wheel at -1000 or 1000, where the press in selectWheel3
        // would pick another wheel, so it is put back first.
        a.WheelX[3] = 45;
        app.view.boxes.clear();
        selectWheel3();
        type(c.typed);
        SelectedXClick(app.ctx);
        EXPECT_EQ(a.WheelX[3], c.stored) << c.typed;
        ASSERT_EQ(app.view.boxes.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(app.view.boxes[0].title, "");
            EXPECT_EQ(app.view.boxes[0].text, refusal);
        }
        expectSelectionEnded();
    }
}

TEST_F(SelectedWheelDialogsTest, CancelAndNonNumbersChangeNothing) {
    for (const char* typed : {"", "abc"}) {
        app.view.boxes.clear();
        selectWheel3();
        type(typed);
        SelectedYClick(app.ctx);
        EXPECT_EQ(a.WheelY[3], -17) << typed;
        // An empty answer is a cancel and passes silently, while text that is not a number brings
        // up one message box.
        EXPECT_EQ(app.view.boxes.size(), std::string(typed).empty() ? 0u : 1u) << typed;
        expectSelectionEnded();
    }
    EXPECT_EQ(app.view.boxes.back().title, "Incorrect Data Entry");
}

TEST_F(SelectedWheelDialogsTest, YDialogInMetricUnits) {
    metric();
    selectWheel3();
    type("-508");
    SelectedYClick(app.ctx);
    EXPECT_EQ(app.view.prompts.back().prompt,
              "The current lateral coordinate (Y direction)\r\nof the selected wheel is -431.8 mm.\r\n\r\n"
              "Enter a new value in the range:\r\n\r\n-25,400.0 to 25,400.0.\r\n\r\n"
              "Click Cancel at any time to retain the old value.");
    EXPECT_EQ(app.view.prompts.back().title, "Changing Selected Wheel Y");
    // The answer is converted on storing: -508 mm / 25.4 is -20 in. In the same way the prompt
    // shows -17 in as -431.8 mm.
    EXPECT_DOUBLE_EQ(a.WheelY[3], -20);

    selectWheel3();
    // The limit of 1,000 in is 25,400 mm, so this value is too large by a tenth of a millimetre
    // and the -20 in from the first answer stays.
    type("25400.1");
    SelectedYClick(app.ctx);
    EXPECT_DOUBLE_EQ(a.WheelY[3], -20);
    EXPECT_EQ(app.view.boxes.back().text,
              "Y coordinates cannot be less than -25,400.0\r\nor greater than 25,400.0.\r\n\r\nThe old value has been retained.");
}

TEST_F(SelectedWheelDialogsTest, OnlyRightAfterASelectionAndNotWhileComputing) {
    // No selection yet.
    SelectedXClick(app.ctx);
    SelectedYClick(app.ctx);
    EXPECT_TRUE(app.view.prompts.empty());

    selectWheel3();
    for (bool flex : {true, false}) {
        // Exactly one of the two runs is marked as active in each pass, since either of them alone
        // must block both dialogs.
        s.FlexRunning = flex;
        s.RigidRunning = !flex;
        SelectedXClick(app.ctx);
        SelectedYClick(app.ctx);
    }
    EXPECT_TRUE(app.view.prompts.empty()) << "a running computation works on this gear";
    // A blocked click does not use up the selection, so the wheel is still selected afterwards.
    EXPECT_EQ(s.WheelEditPrev, WheelEditStep::Select);
}

}  // namespace
}  // namespace dunaro
