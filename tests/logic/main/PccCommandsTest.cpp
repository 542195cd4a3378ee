/*
 * Exercises the PCC thickness command through the recording view of TestApp and checks the slab
 * thickness, the captions and the controls it leaves behind. The fixture selects an aircraft and
 * switches the mode before each of its tests, because the command works on the current aircraft
 * and DesignK in the shared program state and puts its result in slot 1. A run is stopped by
 * clicking the same command again from the event hook. The last test builds a fresh application
 * for each design, so that only the aircraft selected earlier differs.
 */
#include "logic/main/PccCommands.h"

#include <gtest/gtest.h>

#include "logic/main/MainFrame.h"
#include "logic/main/GearPlot.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

struct PccCommandsTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    void SetUp() override {
        app.useBuiltinLibrary();
        app.select("D-100");
        SwitchMode(app.ctx, 1);
        app.view.setCaption(Control::cmdPCCDesign, "PCC Thickness");
        app.view.setCaption(Control::cmdACNRigidCompute, "ACN &Rigid");
    }
};

TEST_F(PccCommandsTest, WithoutADesignKNothingIsComputed) {
    PccThicknessClick(app.ctx);
    EXPECT_EQ(app.view.boxes.back().title, "Input k Value Required");
    EXPECT_EQ(app.view.boxes.back().text, "Click on the k title box in the output grid to input k value!");
    EXPECT_EQ(s.results.RigidThickness[1], 0);
    EXPECT_TRUE(app.view.isEnabled(Control::fraCompMode));
}

TEST_F(PccCommandsTest, DesignsTheSlabForTheDesignK) {
    s.ac.DesignK = 200;
    s.ac.TirePressure = 1;  // recomputed from the contact area before the design
    PccThicknessClick(app.ctx);
    EXPECT_FALSE(app.view.isVisible(Control::ProgressBar1));
    EXPECT_EQ(app.view.caption(Control::cmdPCCDesign), "PCC Thickness");
    // 95,000 lbs over 4 tires is 23,750 lbs each, which on 169.643 in^2 gives about 140 psi, so
    // the 1 stored above must have been replaced.
    EXPECT_NEAR(s.ac.TirePressure, 95000.0 / 4 / 169.643, 1e-3);
    EXPECT_EQ(s.results.CatK[1], 200);
    EXPECT_GT(s.results.RigidThickness[1], 5);
    EXPECT_LT(s.results.RigidThickness[1], 20);
    EXPECT_EQ(s.results.ACNRigid[1], 0);
    EXPECT_FALSE(app.view.isEnabled(Control::cmdACNFlexCompute)) << "thickness mode keeps the ACN buttons off";
}

TEST_F(PccCommandsTest, TheStopButtonEndsTheDesignWithoutAThickness) {
    s.ac.DesignK = 200;
    // A wheel moved off the symmetric layout: the general method, which lets events run.
    s.ac.WheelX[2] += 3;
    PlotGear(app.ctx);
    bool stopped = false;
    std::string captionDuringRun;
    bool progressShown = false;
    // The hook fires while the outer click is still computing, so the nested click acts as the
    // stop button. The caption and the progress bar are read here because both are back to normal
    // once the outer click returns.
    app.view.onEvents = [&] {
        if (s.RigidRunning && !stopped) {
            captionDuringRun = app.view.caption(Control::cmdPCCDesign);
            progressShown = app.view.isVisible(Control::ProgressBar1);
            stopped = true;
            PccThicknessClick(app.ctx);
        }
    };
    PccThicknessClick(app.ctx);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(captionDuringRun, "Stop Rigid");
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(app.view.isVisible(Control::ProgressBar1));
    EXPECT_EQ(s.results.RigidThickness[1], 0);
    EXPECT_FALSE(s.RigidRunning);
    EXPECT_EQ(app.view.caption(Control::cmdPCCDesign), "PCC Thickness");
    EXPECT_TRUE(app.view.isEnabled(Control::lstLibFile));
}

TEST(PccDesignOfAGearWithItsOwnGrid, DoesNotDependOnTheAircraftSelectedBefore) {
    // A skewed two-wheel gear whose record carries its own response grid: the design reads the
    // gear's symmetry, which must be this gear's and not that of the aircraft looked at before.
    AircraftRecord skew;
    skew.ACName = "Skew Two";
    skew.GrossWeight = 60000;
    skew.NMainGears = 2;
    skew.PctGWMainGears = {0, 95, 95};
    skew.NTires = 2;
    // Wheels count from 1 and element 0 is filler: wheel 1 is at X -10, Y 0 and wheel 2 at X 12, Y
    // 30.
    skew.TX = {0, -10, 12};
    skew.TY = {0, 0, 30};
    skew.TirePressure = 120;
    skew.ContactArea = 237.5;
    skew.Coverages = 10000;
    skew.GridXOrigin = -20, skew.GridXMax = 20, skew.GridNX = 9;
    skew.GridYOrigin = -10, skew.GridYMax = 40, skew.GridNY = 9;
    const auto design = [&](const char* before) {
        testing::TestApp app;
        app.useBuiltinLibrary();
        // The count is raised first, so the record goes into the slot after the last built-in one.
        app.state.library[++app.state.library.LibCount] = skew;
        if (before) app.select(before);
        SwitchMode(app.ctx, 1);
        app.select("Skew Two");
        app.state.ac.DesignK = 200;
        PccThicknessClick(app.ctx);
        return app.state.results.RigidThickness[1];
    };
    const double alone = design(nullptr);
    EXPECT_GT(alone, 5);
    // The comparison is exact on purpose, since the same gear with the same k must go through the
    // same arithmetic whatever was selected before.
    for (const char* before : {"S-50", "B747-400", "B777-300 ER"}) EXPECT_EQ(design(before), alone) << before;
}

}  // namespace
}  // namespace dunaro
