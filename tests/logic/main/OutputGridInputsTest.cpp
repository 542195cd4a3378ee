/*
 * Tests the dialogs opened by clicking the title row of the output grid, where design CBR and K
 * are typed. Each test queues the text to be typed, calls OutputGridClick with a row and a column,
 * then looks at the stored value, the recorded prompts and boxes, and the buttons.
 */
#include "logic/main/OutputGridInputs.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "logic/main/Grids.h"

namespace dunaro {
namespace {

// Sets thickness mode and its 12 parameter rows before building the grids. Both design buttons
// start disabled, so a test finding one enabled knows the click did it. The reference s is bound
// to app.state, so app has to be declared first.
struct OutputGridInputsTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    void SetUp() override {
        s.ACNMode = false;
        s.ParmRows = 12;
        SetupGrids(app.ctx);
        app.view.setEnabled(Control::cmdACDesign, false);
        app.view.setEnabled(Control::cmdPCCDesign, false);
    }
    void type(const char* text) { app.view.inputs.push_back(text); }
};

TEST_F(OutputGridInputsTest, CbrBoundsAndTheBelowMinimumRule) {
    struct {
        const char* typed;
        double stored;
    } cases[] = {{"2", 2}, {"80", 80}, {"8", 8}, {"80.01", 8}, {"1.5", 0}};
    // The stored value carries over between rows, so their order matters: 80.01 is refused and
    // leaves the 8 before it, while 1.5 is below the minimum and stores 0.
    for (const auto& c : cases) {
        s.results.FlexThickness[1] = 20;
        type(c.typed);
        OutputGridClick(app.ctx, 0, 1);
        EXPECT_EQ(s.ac.DesignCBR, c.stored) << c.typed;
    }
    EXPECT_EQ(s.results.FlexThickness[1], 0) << "1.5 still clears the flexible results";
    EXPECT_TRUE(app.view.isEnabled(Control::cmdACDesign));
    EXPECT_EQ(app.view.boxes.back().text, "CBR cannot be greater than 80.00.\r\n\r\nThe old value has been retained.");
    EXPECT_EQ(app.view.prompts.front().prompt,
              "Entering a value for CBR less than 2.00\r\nforces the use of the ACN default values.\r\n\r\n"
              "To overide the default value,\r\nenter a new value in the range:\r\n\r\n2.00 to 80.00.\r\n\r\n"
              "Click Cancel at any time to retain the old value.");
}

TEST_F(OutputGridInputsTest, MetricKIsTypedInMegaNewtonsPerCubicMetre) {
    s.units = UnitSystem::metric();
    type("100");
    OutputGridClick(app.ctx, 0, 4);
    // 100 typed is stored as about 368.4, a factor of 3.684; the prompt's limits are converted the
    // other way.
    EXPECT_NEAR(s.ac.DesignK, 368.4, 0.05);
    EXPECT_NE(app.view.prompts.front().prompt.find("13.6 to 271.4."), std::string::npos);
    EXPECT_TRUE(app.view.isEnabled(Control::cmdPCCDesign));
    EXPECT_FALSE(app.view.isEnabled(Control::cmdACNRigidCompute));
}

TEST_F(OutputGridInputsTest, OtherCellsModesAndRunsDoNothing) {
    // The 8 stays queued throughout, so a click that wrongly opened the dialog would store it and
    // break the last check.
    type("8");
    OutputGridClick(app.ctx, 0, 3);  // "ACN Flex" title
    OutputGridClick(app.ctx, 1, 1);  // a data cell
    s.ACNMode = true;
    OutputGridClick(app.ctx, 0, 1);
    s.ACNMode = false;
    s.RigidRunning = true;
    OutputGridClick(app.ctx, 0, 1);
    EXPECT_TRUE(app.view.prompts.empty());
    EXPECT_EQ(s.ac.DesignCBR, 0);
}

}  // namespace
}  // namespace dunaro
