#include "logic/main/PassToCoverageUpdate.h"

#include <gtest/gtest.h>

#include "logic/main/AircraftSelection.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

struct PassToCoverageUpdateTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    CurrentAircraft& a = app.state.ac;
    void SetUp() override { app.useLibrary(testing::smallLibrary()); }
    std::string parm(int row, int col = 1) const { return app.view.gridText(GridId::grdParms, row, col); }
};

TEST_F(PassToCoverageUpdateTest, SelectionComputesTheRatiosAndDepartures) {
    // S-50: one 50,000 lbs tire at 180 psi, tire width 14.868 in: 0.193 coverages per pass on
    // both pavements, P/C 5.18, 10,000 x 5.18 / 20 = 2,590 departures a year.
    selectGroupFromCode(app.ctx, 0);
    EXPECT_NEAR(a.FlexCtoPMax, 0.193, 5e-4);
    EXPECT_EQ(a.FlexPtoC, 5.18);
    EXPECT_EQ(a.RigidPtoC, 5.18);
    EXPECT_DOUBLE_EQ(a.FlexAnnualDepartures, 2590);
    EXPECT_DOUBLE_EQ(a.RigidAnnualDepartures, 2590);
    EXPECT_EQ(parm(ParmRow::FlexAnnDep), "2,590");
    EXPECT_EQ(parm(ParmRow::FlexAnnDep, 0), " Flex Ann Dep P/C = 5.18");

    // 2D-200: on rigid pavement the rear tandem pair (45 in behind) counts with the front one.
    selectGroupFromCode(app.ctx, 1);
    EXPECT_EQ(a.FlexPtoC, 2.06);
    EXPECT_EQ(a.RigidPtoC, 4.12);
    EXPECT_DOUBLE_EQ(a.FlexAnnualDepartures, 1030);
    EXPECT_DOUBLE_EQ(a.RigidAnnualDepartures, 2060);
    EXPECT_EQ(parm(ParmRow::RigAnnDep), "2,060");
}

TEST_F(PassToCoverageUpdateTest, EveryCoverageIntegralLetsEventsRun) {
    selectGroupFromCode(app.ctx, 1);
    const int before = app.view.eventsRun;
    UpdatePassToCoverage(app.ctx);
    // Lateral spread 34 in at 30.435 / 30 in a step: 35 positions, over 4 tires on flexible and
    // the 2 front tires on rigid pavement.
    EXPECT_GE(app.view.eventsRun - before, 35 * (4 + 2));
}

TEST_F(PassToCoverageUpdateTest, NoWheelsOrNoRadiusLeaveTheRatiosOnScreen) {
    selectGroupFromCode(app.ctx, 1);
    a.NWheels = 0;
    app.view.gridSetText(GridId::grdParms, ParmRow::FlexAnnDep, 1, "kept");
    UpdatePassToCoverage(app.ctx);
    EXPECT_EQ(a.FlexCtoPMax, 0);
    EXPECT_EQ(a.RigidCtoPMax, 0);
    EXPECT_EQ(a.FlexPtoC, 2.06);
    EXPECT_EQ(a.RigidAnnualDepartures, 2060);
    EXPECT_EQ(parm(ParmRow::FlexAnnDep), "kept") << "the grid is not refilled";
    EXPECT_EQ(app.view.caption(Control::lblMessage), "");

    a.NWheels = 4;
    a.ContactRadius = 0;
    UpdatePassToCoverage(app.ctx);
    EXPECT_EQ(a.FlexPtoC, 2.06);
    EXPECT_EQ(a.FlexCtoPMax, 0);
    EXPECT_EQ(app.view.caption(Control::lblMessage),
              "The pass-to-coverage ratios cannot be computed: the tire contact radius is zero.");

    a.ContactRadius = 6.873799802904018;
    UpdatePassToCoverage(app.ctx);
    EXPECT_EQ(app.view.caption(Control::lblMessage), "");
    EXPECT_NEAR(a.FlexCtoPMax, 1 / 2.06, 5e-3);
}

}  // namespace
}  // namespace dunaro
