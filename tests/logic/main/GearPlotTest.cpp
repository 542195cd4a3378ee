#include "logic/main/GearPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "logic/main/AircraftSelection.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"
#include "logic/main/Grids.h"
#include "logic/main/PassToCoverageUpdate.h"

namespace dunaro {
namespace {

using testing::DrawOp;
using testing::at;

// 2D-200: 200,000 lbs, 95 % on two main gears of four tires, 160 psi. Tire load
// 200,000 x 95 / (2 x 100 x 4) = 23,750 lbs, contact area 148.4375 in^2, radius
// sqrt(148.4375 / 3.14159265359).
constexpr double kDualTandemRadius = 6.873799802904018;
// S-50: one tire of 50,000 lbs at 180 psi, area 277.78 in^2.
constexpr double kSingleRadius = 9.403159725795629;

struct GearPlotTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    void SetUp() override { app.useLibrary(testing::smallLibrary()); }
    void selectDualTandem() { selectGroupFromCode(app.ctx, 1); }
    void selectSingleWheel() { selectGroupFromCode(app.ctx, 0); }
    std::vector<DrawOp> discs() const {
        std::vector<DrawOp> out;
        for (const auto& op : app.gear.of(DrawOp::Circle))
            if (op.solid && op.fore == kBlack && op.fill == kBlack) out.push_back(op);
        return out;
    }
    // Black lines of constant vertical position (lines of constant X) and of constant horizontal
    // position (constant Y), leaving out the centroid's diameters of length 2 rho.
    std::vector<DrawOp> gridLines(bool constantX) const {
        std::vector<DrawOp> out;
        const double diameter = 2 * s.ac.ContactRadius / 3;
        for (const auto& op : app.gear.of(DrawOp::Line, kBlack)) {
            const bool horizontal = op.y1 == op.y2;
            const double length = horizontal ? op.x2 - op.x1 : op.y2 - op.y1;
            if (horizontal == constantX && std::abs(length - diameter) > 1e-9) out.push_back(op);
        }
        return out;
    }
};

TEST_F(GearPlotTest, DualTandemWithItsDefaultGrid) {
    selectDualTandem();
    const double r = kDualTandemRadius;
    EXPECT_NEAR(s.ac.ContactRadius, r, 1e-12);
    EXPECT_EQ(app.gear.backColor(), 0x00C0FFFFu);

    // Longitudinal range 0..45 and lateral -17..17, each widened by r; half spans 0.75 x 58.7476
    // and 0.6 x 47.7476; their ratio 1.538 exceeds the picture's 400 / 600, so the longitudinal
    // span decides: 44.0607 up and down from X = 22.5, 44.0607 x 1.5 to either side of Y = 0.
    EXPECT_NEAR(app.gear.scaleLeft(), -66.0910476, 1e-6);
    EXPECT_NEAR(app.gear.scaleTop(), 66.5606997, 1e-6);
    EXPECT_NEAR(app.gear.scaleWidth(), 132.1820952, 1e-6);
    EXPECT_NEAR(app.gear.scaleHeight(), -88.1213994, 1e-6);

    // Discs at (horizontal WheelY, vertical WheelX).
    const auto d = discs();
    ASSERT_EQ(d.size(), 4u);
    const double wheels[4][2] = {{-17, 0}, {17, 0}, {-17, 45}, {17, 45}};
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(at(d[k], wheels[k][0], wheels[k][1], r, 0, 1e-12)) << k;

    // Symmetric about both centroid axes (centroid X 22.5, Y 0): one quadrant, X 0..22.5 with
    // 22.5 / (r / 3) = 9.82 -> 10 points, Y -17..0 with 7.42 -> 7, raised to 9.
    EXPECT_EQ(s.ac.GearSymmetry, 1);
    EXPECT_EQ(s.ac.GridXOrigin, 0);
    EXPECT_EQ(s.ac.GridXMax, 22.5);
    EXPECT_EQ(s.ac.GridNX, 10);
    EXPECT_EQ(s.ac.GridYOrigin, -17);
    EXPECT_EQ(s.ac.GridYMax, 0);
    EXPECT_EQ(s.ac.GridNY, 9);
    const auto alongY = gridLines(true), alongX = gridLines(false);
    ASSERT_EQ(alongY.size(), 10u);
    for (int l = 0; l < 10; ++l) EXPECT_TRUE(at(alongY[l], -17, 2.5 * l, 0, 2.5 * l, 1e-12)) << l;
    ASSERT_EQ(alongX.size(), 9u);
    for (int l = 0; l < 9; ++l) EXPECT_TRUE(at(alongX[l], -17 + 2.125 * l, 0, -17 + 2.125 * l, 22.5, 1e-12)) << l;

    EXPECT_TRUE(app.gear.of(DrawOp::Line, kWhite).empty()) << "no wheel is marked";
}

TEST_F(GearPlotTest, CentroidMarkOfFourQuadrants) {
    selectDualTandem();
    const double rho = kDualTandemRadius / 3;
    const auto pies = app.gear.of(DrawOp::Pie);
    ASSERT_EQ(pies.size(), 4u);
    constexpr double q = std::numbers::pi / 2;
    // Counter-clockwise from the right: upper right and lower left in the fill colour, the others
    // in the background colour, all outlined in black.
    const Color fills[4] = {kBlack, kGearBackground, kBlack, kGearBackground};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(at(pies[i], 0, 22.5, rho, 0, 1e-12)) << i;
        EXPECT_NEAR(pies[i].a1, i * q, 1e-12);
        EXPECT_NEAR(pies[i].a2, (i + 1) * q, 1e-12);
        EXPECT_EQ(pies[i].fill, fills[i]) << i;
        EXPECT_EQ(pies[i].fore, kBlack);
        EXPECT_TRUE(pies[i].solid);
    }
    const auto lines = app.gear.of(DrawOp::Line, kBlack);
    const auto diameter = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const DrawOp& op) { return at(op, x1, y1, x2, y2, 1e-12); });
    };
    EXPECT_TRUE(diameter(-rho, 22.5, rho, 22.5));
    EXPECT_TRUE(diameter(0, 22.5 - rho, 0, 22.5 + rho));
    EXPECT_EQ(app.gear.fillColor(), kBlack) << "the fill colour is restored";
}

TEST_F(GearPlotTest, MarkedWheelGetsAWhiteCross) {
    selectDualTandem();
    s.MarkedWheel = 4;  // X 45, Y 17
    PlotGear(app.ctx);
    const double reach = 0.6 * kDualTandemRadius;
    const auto white = app.gear.of(DrawOp::Line, kWhite);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_TRUE(at(white[0], 17 - reach, 45, 17 + reach, 45, 1e-12));
    EXPECT_TRUE(at(white[1], 17, 45 - reach, 17, 45 + reach, 1e-12));
    EXPECT_EQ(app.gear.foreColor(), kBlack);
}

TEST_F(GearPlotTest, SingleWheelHidesTheMarkOutlineAndTheCross) {
    app.gear.outerW = 300;  // a tall picture: the lateral span decides the scale
    app.gear.outerH = 600;
    selectSingleWheel();
    s.MarkedWheel = 1;
    PlotGear(app.ctx);
    const double r = kSingleRadius;
    const auto d = discs();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(at(d[0], 0, 0, r, 0, 1e-12));
    EXPECT_EQ(app.gear.of(DrawOp::Pie).size(), 4u);
    // The mark's outline is drawn over in the background colour, without fill.
    const auto rings = app.gear.of(DrawOp::Circle, kGearBackground);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(at(rings[0], 0, 0, r / 3, 0, 1e-12));
    EXPECT_FALSE(rings[0].solid);
    EXPECT_TRUE(app.gear.fillSolid());
    EXPECT_TRUE(app.gear.of(DrawOp::Line, kWhite).empty());

    // Half spans 1.5 r along X and 1.2 r along Y: ratio 1.25 below the aspect 2, so the scale
    // is 1.2 r to either side and 2.4 r up and down.
    EXPECT_NEAR(app.gear.scaleLeft(), -1.2 * r, 1e-9);
    EXPECT_NEAR(app.gear.scaleWidth(), 2.4 * r, 1e-9);
    EXPECT_NEAR(app.gear.scaleTop(), 2.4 * r, 1e-9);
    EXPECT_NEAR(app.gear.scaleHeight(), -4.8 * r, 1e-9);
}

TEST_F(GearPlotTest, StoredGridIsDrawnAsStored) {
    AircraftRecord& rec = s.library[3];
    rec.GridXOrigin = 5, rec.GridXMax = 45, rec.GridNX = 5;
    rec.GridYOrigin = -20, rec.GridYMax = 20, rec.GridNY = 1;  // a single point across: no lines
    selectDualTandem();
    EXPECT_EQ(s.ac.GridNX, 5);
    EXPECT_EQ(s.ac.GridXOrigin, 5);
    EXPECT_EQ(s.ac.GridNY, 1);
    EXPECT_EQ(s.ac.GearSymmetry, 1) << "the symmetry is the gear's own, whatever grid it has";
    const auto alongY = gridLines(true);
    ASSERT_EQ(alongY.size(), 5u);
    for (int l = 0; l < 5; ++l) EXPECT_TRUE(at(alongY[l], -20, 5 + 10 * l, 20, 5 + 10 * l, 1e-12)) << l;
    EXPECT_TRUE(gridLines(false).empty());
}

// A loading without a usable contact radius draws no discs and no mark, keeps a finite scale,
// still draws the graph and says why in lblMessage.
TEST_F(GearPlotTest, LoadingFaultsAreShownInsteadOfDividingByZero) {
    struct Case {
        const char* what;
        bool acnMode;
        void (*spoil)(CurrentAircraft&);
        const char* cause;
    } cases[] = {
        {"zero pressure", true, [](CurrentAircraft& a) { a.TirePressure = 0; }, "tire pressure is zero"},
        {"zero gears", true, [](CurrentAircraft& a) { a.NMainGears = 0; }, "number of main gears is zero"},
        {"zero area", false, [](CurrentAircraft& a) { a.ContactArea = 0; }, "contact area is zero"},
        {"no wheels", true, [](CurrentAircraft& a) { a.NWheels = 0; }, "no wheels"},
    };
    for (const Case& c : cases) {
        s.ACNMode = c.acnMode;
        s.ParmRows = c.acnMode ? 11 : 12;
        SetupGrids(app.ctx);
        selectDualTandem();
        ASSERT_EQ(app.view.caption(Control::lblMessage), "") << c.what;
        const CurrentAircraft sound = s.ac;
        c.spoil(s.ac);
        PlotGear(app.ctx);
        UpdatePassToCoverage(app.ctx);
        const std::string shown = app.view.caption(Control::lblMessage);
        EXPECT_NE(shown.find(c.cause), std::string::npos) << c.what << ": " << shown;
        EXPECT_EQ(s.ac.ContactRadius, 0) << c.what;
        EXPECT_TRUE(discs().empty()) << c.what;
        EXPECT_TRUE(app.gear.of(DrawOp::Pie).empty()) << c.what;
        EXPECT_TRUE(std::isfinite(app.gear.scaleLeft()) && std::isfinite(app.gear.scaleTop())) << c.what;
        EXPECT_GT(app.gear.scaleWidth(), 0) << c.what;
        EXPECT_LT(app.gear.scaleHeight(), 0) << c.what;
        EXPECT_FALSE(app.gear.of(DrawOp::Text).empty()) << c.what << ": the ACN graph is drawn";

        // Shown once: a redraw does not bring it back over a newer status text.
        app.view.setCaption(Control::lblMessage, "Computing Flexible");
        PlotGear(app.ctx);
        EXPECT_EQ(app.view.caption(Control::lblMessage), "Computing Flexible") << c.what;
        app.view.setCaption(Control::lblMessage, shown);

        // A sound gear takes the notice away.
        s.ac = sound;
        PlotGear(app.ctx);
        UpdatePassToCoverage(app.ctx);
        EXPECT_EQ(app.view.caption(Control::lblMessage), "") << c.what;
        EXPECT_EQ(discs().size(), 4u) << c.what;
        app.view.listClear(ListId::lstLibFile);  // so that the next case selects the aircraft again
        app.view.setListIndex(ListId::lstACGroup, -1);
    }
}

}  // namespace
}  // namespace dunaro
