/*
 * Checks which results stay on screen after an edit. Each case starts from computed(), which
 * reloads the aircraft, fills the results and reports of both pavements and shows one report in
 * the details window; then an edit runs, and the grid cells, stored reports and window text are
 * compared. Edits of the gear, the weight or the aircraft must clear both pavements, an edit of a
 * parameter that concerns one pavement must clear that one alone, and a typed coordinate that
 * leaves the wheel in place must clear nothing.
 */
#include "logic/main/ResultsOnScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logic/main/Grids.h"
#include "logic/main/ParameterDialogs.h"
#include "logic/main/SelectedWheelDialogs.h"
#include "logic/main/WheelEditor.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

// 2D-200 (wheels at X 0, 0, 45, 45 and Y -17, 17, -17, 17) with results of both pavements in the
// output grid, their reports, and the details window showing one of them.
struct ResultsOnScreenTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    WheelDrag drag;
    void SetUp() override {
        app.useLibrary(testing::smallLibrary());
        SetupGrids(app.ctx);
        selectGroupFromCode(app.ctx, 1);
    }
    // 2D-200 as loaded from the library, with results of both pavements.
    void computed(Pavement shown) {
        // The drag state outlives a case, so it is reset together with the aircraft. Reloading has
        // to come before the results are filled in, because selecting an aircraft clears them.
        drag = {};
        selectAircraftFromCode(app.ctx, 0);
        SelectRecord(app.ctx);
        // Every slot gets a nonzero value, so no cell is blank before the edit. Row 2, for
        // example, holds CBR 6, thickness 20 and ACN 40 for flexible, and k 200, thickness 10 and
        // ACN 60 for rigid pavement.
        for (int i = 1; i <= 4; ++i) {
            s.results.CatCBR[i] = 3.0 * i;
            s.results.FlexThickness[i] = 10.0 * i;
            s.results.ACNFlex[i] = 20.0 * i;
            s.results.CatK[i] = 100.0 * i;
            s.results.RigidThickness[i] = 5.0 * i;
            s.results.ACNRigid[i] = 30.0 * i;
        }
        FillOutputGrid(app.ctx);
        s.FlexDetails = "flexible report";
        s.RigidDetails = "rigid report";
        app.output.setText(shown == Pavement::Flexible ? s.FlexDetails : s.RigidDetails);
    }
    // The flexible (thickness, ACN) and rigid (thickness, ACN) cells of the output grid.
    std::string flexibleCells() const { return cells(2, 3); }
    std::string rigidCells() const { return cells(5, 6); }
    // Joins two columns over the four category rows into one string, so an empty result means that
    // all eight cells are blank.
    std::string cells(int c1, int c2) const {
        std::string text;
        for (int row = 1; row <= 4; ++row)
            text += app.view.gridText(GridId::grdOutput, row, c1) + app.view.gridText(GridId::grdOutput, row, c2);
        return text;
    }
    // The plot has Y across and X upward, so the press at (-20, 50) means Y -20, X 50, which is
    // nearest to wheel 3 at X 45, Y -17. The answer is queued here because the dialog takes it as
    // soon as the caller opens it.
    void selectWheel3AndType(const char* typed) {
        SelectWheelClick(app.ctx);
        GearMouseDown(app.ctx, drag, MouseButton::Left, -20, 50);
        app.view.inputs.push_back(typed);
    }
};

TEST_F(ResultsOnScreenTest, GearEditsClearTheGridAndTheDetails) {
    const struct {
        const char* edit;
        std::function<void(ResultsOnScreenTest&)> run;
    } cases[] = {
        {"Add", [](ResultsOnScreenTest& t) {
             AddWheelClick(t.app.ctx);
             GearMouseDown(t.app.ctx, t.drag, MouseButton::Left, 60, 20);
             GearMouseUp(t.app.ctx, t.drag, MouseButton::Left);
         }},
        {"Move", [](ResultsOnScreenTest& t) {
             MoveWheelClick(t.app.ctx);
             GearMouseDown(t.app.ctx, t.drag, MouseButton::Left, 17, 45);
             GearMouseMove(t.app.ctx, t.drag, 25, 60);
             GearMouseUp(t.app.ctx, t.drag, MouseButton::Left);
         }},
        {"Remove", [](ResultsOnScreenTest& t) {
             RemoveWheelClick(t.app.ctx);
             GearMouseDown(t.app.ctx, t.drag, MouseButton::Left, 17, 45);
         }},
        {"typed X", [](ResultsOnScreenTest& t) {
             t.selectWheel3AndType("30");
             SelectedXClick(t.app.ctx);
         }},
        {"typed Y", [](ResultsOnScreenTest& t) {
             t.selectWheel3AndType("-40");
             SelectedYClick(t.app.ctx);
         }},
        {"gross weight", [](ResultsOnScreenTest& t) {
             t.app.view.inputs.push_back("250000");
             ParmGridClick(t.app.ctx, ParmRow::GrossWeight);
         }},
        {"another aircraft", [](ResultsOnScreenTest& t) { selectAircraftFromCode(t.app.ctx, 1); }},
    };
    for (const auto& c : cases) {
        // Both reports take a turn in the window, since it must be emptied whichever one it shows.
        for (Pavement shown : {Pavement::Flexible, Pavement::Rigid}) {
            computed(shown);
            // Without this guard the checks for blank cells below would also pass on a grid that
            // was never filled.
            ASSERT_FALSE(flexibleCells().empty());
            c.run(*this);
            EXPECT_EQ(flexibleCells(), "") << c.edit;
            EXPECT_EQ(rigidCells(), "") << c.edit;
            EXPECT_EQ(s.FlexDetails, "") << c.edit;
            EXPECT_EQ(s.RigidDetails, "") << c.edit;
            EXPECT_EQ(app.output.text(), "") << c.edit << ": the details window shows no report";
        }
    }
}

TEST_F(ResultsOnScreenTest, EditsOfOnePavementKeepTheOtherOnScreen) {
    const struct {
        const char* typed;
        int row;
        Pavement cleared, kept;
    } cases[] = {
        {"0.5", ParmRow::InputAlpha, Pavement::Flexible, Pavement::Rigid},
        {"2", ParmRow::RigidCutoff, Pavement::Rigid, Pavement::Flexible},
    };
    for (const auto& c : cases) {
        for (Pavement shown : {Pavement::Flexible, Pavement::Rigid}) {
            computed(shown);
            // The cells are read before the edit, as they are the reference for the pavement that
            // must not change.
            const std::string keptCells = c.kept == Pavement::Flexible ? flexibleCells() : rigidCells();
            app.view.inputs.push_back(c.typed);
            ParmGridClick(app.ctx, c.row);
            EXPECT_EQ(c.cleared == Pavement::Flexible ? flexibleCells() : rigidCells(), "") << c.typed;
            EXPECT_EQ(c.kept == Pavement::Flexible ? flexibleCells() : rigidCells(), keptCells) << c.typed;
            const std::string keptReport = c.kept == Pavement::Flexible ? "flexible report" : "rigid report";
            EXPECT_EQ(c.kept == Pavement::Flexible ? s.FlexDetails : s.RigidDetails, keptReport) << c.typed;
            // The window keeps its text only if it showed the kept pavement. Otherwise it goes
            // blank and does not switch to the other report.
            EXPECT_EQ(app.output.text(), shown == c.kept ? keptReport : "") << c.typed;
        }
    }
}

TEST_F(ResultsOnScreenTest, ACoordinateThatLeavesTheWheelInPlaceKeepsTheResults) {
    // All three answers leave X at 45: 2000 lies beyond the 1,000 in limit and the empty string is
    // a cancelled dialog.
    for (const char* typed : {"45", "2000", ""}) {  // the same X, out of range, cancelled
        computed(Pavement::Flexible);
        selectWheel3AndType(typed);
        SelectedXClick(app.ctx);
        EXPECT_NE(flexibleCells(), "") << typed;
        EXPECT_EQ(app.output.text(), "flexible report") << typed;
    }
}

}  // namespace
}  // namespace dunaro
