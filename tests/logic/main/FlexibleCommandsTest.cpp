/*
 * Runs the flexible ACN and thickness commands of the main window against a fake view and checks
 * the results, the details text, the message boxes and the locking of the controls. A command
 * computes to its end before it returns, but calls view.onEvents on the way, so a test can look at
 * the window or click again during the run. Results are stored from index 1, category D, to index
 * 4, category A; a 0 there means not computed.
 */
#include "logic/main/FlexibleCommands.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace dunaro {
namespace {

struct FlexibleCommandsTest : ::testing::Test {
    testing::TestApp app;
    // A reference into app, so it has to be declared after it.
    ProgramState& s = app.state;
    void SetUp() override {
        app.useBuiltinLibrary();
        app.select("D-100");
        app.view.setCaption(Control::cmdACNFlexCompute, "ACN &Flexible");
        // Cleared last, because the selection above may log calls too and the tests compare the
        // run's own calls in full.
        app.view.enableLog.clear();
    }
    // Keeps the order of the calls and any repeats, so the tests check the sequence in which
    // controls are locked and released, not just the final state.
    std::vector<Control> order(bool enabled) const {
        std::vector<Control> out;
        for (const auto& [c, e] : app.view.enableLog)
            if (e == enabled) out.push_back(c);
        return out;
    }
};

TEST_F(FlexibleCommandsTest, RunLocksTheWindowAndRestoresIt) {
    std::string captionDuringRun;
    app.view.onEvents = [&] {
        // Events may also be handled outside the run, so the caption is kept only while the run
        // flag is set.
        if (s.FlexRunning) captionDuringRun = app.view.caption(Control::cmdACNFlexCompute);
    };
    FlexibleRunClick(app.ctx);
    EXPECT_EQ(captionDuringRun, "Stop Flexible");
    EXPECT_EQ(app.view.caption(Control::cmdACNFlexCompute), "ACN &Flexible");
    EXPECT_EQ(app.view.caption(Control::lblMessage), "Flexible Computation Finished");
    EXPECT_FALSE(s.FlexRunning);
    // The flexible button is not in this list: it stays enabled because it serves as the stop
    // button during the run.
    EXPECT_EQ(order(false), (std::vector<Control>{Control::fraCompMode, Control::fraEditWheels, Control::fraLibraryFunctions,
                                                  Control::cmdExit, Control::lstACGroup, Control::lstLibFile,
                                                  Control::cmdACNRigidCompute}));
    EXPECT_EQ(order(true), (std::vector<Control>{Control::cmdACNFlexCompute, Control::cmdACNRigidCompute,
                                                 Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdExit,
                                                 Control::lstACGroup, Control::lstLibFile, Control::fraCompMode}));
    for (int i = 1; i <= 4; ++i) EXPECT_GT(s.results.ACNFlex[i], 0) << i;
    // Row 4 is category A, and column 3 holds the flexible ACN.
    EXPECT_FALSE(app.view.gridText(GridId::grdOutput, 4, 3).empty());
    EXPECT_EQ(s.FlexDetails.rfind("Ground Flotation Program Results, English Units\r\nD-100\r\n", 0), 0u);
}

TEST_F(FlexibleCommandsTest, ASecondClickStopsTheRunAfterTheCategoriesComputed) {
    bool clicked = false;
    app.view.onEvents = [&] {
        // Waits until category D has its ACN, so that the stop falls between D and C. The clicked
        // flag keeps later events from clicking again.
        if (s.FlexRunning && s.results.ACNFlex[1] != 0 && !clicked) {
            clicked = true;
            // Called inside the run, this only requests the stop; the outer call ends the run and
            // restores the window.
            FlexibleRunClick(app.ctx);
        }
    };
    FlexibleRunClick(app.ctx);
    EXPECT_GT(s.results.ACNFlex[1], 0);
    EXPECT_EQ(s.results.ACNFlex[2], 0);
    EXPECT_FALSE(s.StopRequested) << "the engine clears the request it honours";
    EXPECT_EQ(app.view.gridText(GridId::grdOutput, 2, 3), "");
    EXPECT_EQ(app.view.caption(Control::lblMessage), "Flexible Computation Stopped");
    EXPECT_TRUE(app.view.boxes.empty()) << "a stop is no fault";
    // A stopped run still writes its details, which say what it did not compute.
    EXPECT_NE(s.FlexDetails.find("\r\nCategory C (CBR 6) not computed: the run was stopped.\r\n"), std::string::npos);
}

TEST_F(FlexibleCommandsTest, ACategoryBeyondTheCurveIsNamedAfterTheRun) {
    // An alpha of 0.1 takes the thickness of CBR 3 past the end of the CBR curve at once.
    s.ac.InputAlpha = 0.1;
    FlexibleRunClick(app.ctx);
    // Ends the test if there is no box, since back() on an empty list is undefined.
    ASSERT_EQ(app.view.boxes.size(), 1u);
    const auto& box = app.view.boxes.back();
    EXPECT_EQ(box.title, "Flexible Computation");
    EXPECT_EQ(box.icon, Icon::Exclamation);
    EXPECT_EQ(box.text.rfind("Category D (CBR 3) not computed: a trial thickness of ", 0), 0u) << box.text;
    EXPECT_EQ(box.text.find("\r\n"), std::string::npos) << "one category";
    EXPECT_EQ(app.view.caption(Control::lblMessage), "Flexible Computation Finished");
    EXPECT_EQ(s.results.ACNFlex[1], 0);
    EXPECT_EQ(app.view.gridText(GridId::grdOutput, 1, 3), "");
    EXPECT_GT(s.results.ACNFlex[4], 0) << "the other categories are computed";
    EXPECT_NE(s.FlexDetails.find("\r\n" + box.text + "\r\n"), std::string::npos) << "the details say it too";
}

TEST_F(FlexibleCommandsTest, ADesignBeyondTheCurveIsNamedAndShowsItsAlpha) {
    s.ACNMode = false;
    s.ParmRows = 12;
    // Selected again after the change of mode, so that the record is loaded with the thickness
    // percentage. The design CBR and the alpha are set afterwards, because a selection resets the
    // run values.
    app.select("D-100");
    s.ac.DesignCBR = 2;
    s.ac.InputAlpha = 0.1;
    AcThicknessClick(app.ctx);
    ASSERT_EQ(app.view.boxes.size(), 1u);
    EXPECT_EQ(app.view.boxes.back().text.rfind("CBR 2 not computed: a trial thickness of ", 0), 0u);
    EXPECT_EQ(s.results.FlexThickness[1], 0);
    EXPECT_EQ(s.ac.AlphaUsed, 0.1) << "the alpha the run used, though no category was computed";
}

TEST_F(FlexibleCommandsTest, AnEngineErrorIsReportedAndTheWindowRestored) {
    // A zero pressure makes the engine fail. The details are emptied first, so that the check
    // below shows the failed run wrote none.
    s.ac.TirePressure = 0;
    s.FlexDetails = "";
    FlexibleRunClick(app.ctx);
    ASSERT_FALSE(app.view.boxes.empty());
    EXPECT_EQ(app.view.boxes.back().title, "Unexpected Error");
    EXPECT_EQ(app.view.boxes.back().text.rfind("An unexpected error has occurred:\r\n\r\nNumber = ", 0), 0u);
    EXPECT_EQ(s.FlexDetails, "") << "no details after an error";
    EXPECT_FALSE(s.FlexRunning);
    EXPECT_TRUE(app.view.isEnabled(Control::lstLibFile));
    EXPECT_TRUE(app.view.isEnabled(Control::cmdExit));
}

// The design CBR is still 0 after the fixture's selection, so the command asks for a value and
// returns without a run, leaving the mode frame enabled.
TEST_F(FlexibleCommandsTest, AcThicknessNeedsADesignCbr) {
    s.ACNMode = false;
    AcThicknessClick(app.ctx);
    EXPECT_EQ(app.view.boxes.back().title, "Input CBR Value Required");
    EXPECT_EQ(s.results.FlexThickness[1], 0);
    EXPECT_TRUE(app.view.isEnabled(Control::fraCompMode));
}

// The pressure follows from the load and the contact area and replaces the one in the record:
// 95,000 / 4 = 23,750 lb on a wheel, over 169.643 in^2, is about 140.0 psi.
TEST_F(FlexibleCommandsTest, AcThicknessDesignsForTheDesignCbrWithTheDerivedPressure) {
    s.ACNMode = false;
    s.ParmRows = 12;
    app.select("D-100");  // reloaded under thickness mode
    s.ac.DesignCBR = 10;
    std::string captionDuringRun;
    app.view.onEvents = [&] {
        if (s.FlexRunning) captionDuringRun = app.view.caption(Control::cmdACDesign);
    };
    AcThicknessClick(app.ctx);
    EXPECT_EQ(captionDuringRun, "Stop Flexible");
    EXPECT_EQ(app.view.caption(Control::cmdACDesign), "AC Thickness");
    // 95 % x 100,000 lb / 2 wheels / 2 gears on the library's 169.643 in^2.
    EXPECT_NEAR(s.ac.TirePressure, 95000.0 / 4 / 169.643, 1e-3);
    EXPECT_GT(s.results.FlexThickness[1], 0);
    EXPECT_EQ(s.results.ACNFlex[1], 0) << "no ACN for a design CBR";
    // A design has a single CBR, so only the first entry is filled.
    EXPECT_EQ(s.results.FlexThickness[2], 0);
}

TEST_F(FlexibleCommandsTest, AcThicknessWithAZeroContactAreaComputesNothing) {
    s.ACNMode = false;
    s.ac.DesignCBR = 10;
    // The derived pressure is the load divided by this area, so a zero is refused with a message
    // before anything is computed.
    s.ac.ContactArea = 0;
    AcThicknessClick(app.ctx);
    EXPECT_EQ(app.view.boxes.back().text,
              "The tire pressure cannot be derived from the tire contact area: the tire contact area is zero.");
    EXPECT_EQ(s.results.FlexThickness[1], 0);
}

TEST_F(FlexibleCommandsTest, TickingTheRevisedAlphasClearsTheResults) {
    FlexibleRunClick(app.ctx);
    // This only sets the box in the view. The click handler then copies it to the program state
    // and clears the results, which were computed with the other alphas.
    app.view.setChecked(Control::chkNew06Alphas, true);
    New06AlphasClick(app.ctx);
    EXPECT_TRUE(s.New06Alphas);
    EXPECT_EQ(app.view.boxes.back().title, "Use of Revised '06 Alpha Factors");
    // Two paragraphs, each one line that the box wraps: no line end inside a paragraph.
    const std::string notice = app.view.boxes.back().text;
    // The blank line between the paragraphs is the only line end allowed: the first one found must
    // be the gap itself, and none may follow after its four characters.
    const size_t gap = notice.find("\r\n\r\n");
    ASSERT_NE(gap, std::string::npos);
    EXPECT_EQ(notice.find_first_of("\r\n"), gap);
    EXPECT_EQ(notice.find_first_of("\r\n", gap + 4), std::string::npos);
    EXPECT_EQ(notice.find("  "), std::string::npos);
    EXPECT_EQ(notice.rfind("In December 2006, ICAO accepted revisions", 0), 0u);
    EXPECT_EQ(notice.substr(gap + 4, 10), "The TRELL ");
    EXPECT_EQ(s.results.ACNFlex[1], 0);
    EXPECT_EQ(s.FlexDetails, "");
    // Counted before the box is cleared, so that a new message would show as a larger number.
    const size_t shown = app.view.boxes.size();
    app.view.setChecked(Control::chkNew06Alphas, false);
    New06AlphasClick(app.ctx);
    EXPECT_FALSE(s.New06Alphas);
    EXPECT_EQ(app.view.boxes.size(), shown) << "clearing the box shows nothing";
}

TEST_F(FlexibleCommandsTest, TheRunTakesTheAlphaChoiceFromTheProgramState) {
    app.select("B747-400");  // four wheels: the revised alpha differs from the chart's
    FlexibleRunClick(app.ctx);
    // Saved here because the second run overwrites AlphaUsed.
    const double chartAlpha = s.ac.AlphaUsed;
    s.New06Alphas = true;  // as the box's click leaves it; the view's box itself is not read
    FlexibleRunClick(app.ctx);
    EXPECT_NE(s.ac.AlphaUsed, chartAlpha);
    EXPECT_FALSE(app.view.isChecked(Control::chkNew06Alphas));
}

}  // namespace
}  // namespace dunaro
