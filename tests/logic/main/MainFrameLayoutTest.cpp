/*
 * Checks the layout arithmetic of the main window on a plain MainFrameGeometry value. The resize
 * tests take a window from startedWindow, copy it, run the layout pass and compare control
 * rectangles with the copy. Window sizes are given in pixels, while control positions are in
 * twips, so expected shifts are pixel differences times the twips per pixel. The reference size
 * saved at start-up is what a later size is measured against, so it has to be in place before the
 * first layout pass.
 */
#include "logic/main/MainFrameLayout.h"

#include <gtest/gtest.h>

namespace dunaro {
namespace {

// A window started on a wide screen at the standard density (806.4 x 630 pixels), arranged as
// start-up leaves it.
MainFrameGeometry startedWindow(double twipsPerPixel = 15, int screenWidth = 1280) {
    MainFrameGeometry g = designLayout(twipsPerPixel);
    sizeForScreen(g, screenWidth);
    // The reference need not equal the current size: with 15 twips and a 640 pixel screen the
    // window is 640 x 480 pixels, but the reference is 800 x 600.
    SaveLayoutReference(g);
    arrangeAtStart(g);
    g.LayoutReady = true;
    return g;
}

// Converts pixels to twips and runs the layout pass, so 640 pixels at 15 twips become 9600. The
// pass can raise g.width and g.height to the minimum size, so a test must read them back instead
// of relying on the arguments.
void resizeTo(MainFrameGeometry& g, double widthPixels, double heightPixels) {
    g.width = g.toTwips(widthPixels);
    g.height = g.toTwips(heightPixels);
    LayoutMainWindow(g);
}

// The rows sit on both sides of the screen width at which the small base is used. At 15 twips a
// screen of 800 pixels still gets the full size and 799 does not; at 12 twips the edge lies
// between 801 and 800. The small base of 640 x 480 is multiplied by the scale, giving 800 x 600 at
// 1.25.
TEST(MainFrameLayout, WindowSizeForScreen) {
    struct Case {
        double twipsPerPixel;
        int screenWidth;
        double scale;
        bool sizedAtStart;
        double widthPixels, heightPixels;
    };
    // 96 pixels per inch: the design is 800 pixels wide, not more, so the scale stays 1; 120
    // pixels per inch: 1000 pixels, scale 1.25.
    const Case cases[] = {
        {15, 1920, 1.0, false, 806.4, 630},
        {15, 800, 1.0, false, 806.4, 630},
        {15, 799, 1.0, true, 640, 480},
        {12, 1920, 1.25, false, 1000, 750},
        {12, 801, 1.25, false, 1000, 750},
        {12, 800, 1.25, true, 800, 600},
        {12, 640, 1.25, true, 800, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.twipsPerPixel << " twips/px, screen " << c.screenWidth);
        MainFrameGeometry g = designLayout(c.twipsPerPixel);
        sizeForScreen(g, c.screenWidth);
        EXPECT_EQ(g.ScreenScale, c.scale);
        EXPECT_EQ(g.SizedAtStart, c.sizedAtStart);
        EXPECT_DOUBLE_EQ(g.toPixels(g.width), c.widthPixels);
        EXPECT_DOUBLE_EQ(g.toPixels(g.height), c.heightPixels);
    }
}

// On a small screen the reference stays at 800 x 600 design pixels times the scale, not at the
// reduced window size. Both densities give the same twips: 800 x 15 = 12000 and 1000 x 12 = 12000.
// On a wide screen it is the actual window size.
TEST(MainFrameLayout, ReferenceIsTheDesignSizeWhenSizedFromTheSmallBase) {
    const MainFrameGeometry small = startedWindow(15, 640);
    EXPECT_DOUBLE_EQ(small.reference.width, 12000);  // 800 px
    EXPECT_DOUBLE_EQ(small.reference.height, 9000);  // 600 px
    const MainFrameGeometry small125 = startedWindow(12, 800);
    EXPECT_DOUBLE_EQ(small125.reference.width, 12000);  // 1.25 x 800 px at 12 twips
    EXPECT_DOUBLE_EQ(small125.reference.height, 9000);
    const MainFrameGeometry wide = startedWindow();
    EXPECT_DOUBLE_EQ(wide.reference.width, 806.4 * 15);
    EXPECT_DOUBLE_EQ(wide.reference.height, 630 * 15);
}

TEST(MainFrameLayout, StartArrangementSizesTheRightColumnToThePlot) {
    // Progress bar 315 and plot 5250 twips high: S = R((5880 - 1540) / 10) = 434.
    const MainFrameGeometry g = startedWindow();
    // The height S of one button drives the whole column. The fixed gaps and frame margins down to
    // the bottom of Help add up to 1210, so the column ends at 10 x 434 + 1210 = 5550.
    EXPECT_EQ(g[Control::cmdExit].height, 434);
    EXPECT_EQ(g[Control::fraEditWheels].top, 70);
    EXPECT_EQ(g[Control::fraEditWheels].height, 4 * 434 + 400);
    // Tops of buttons inside a frame count from the frame, so both frames start their buttons at
    // 230 and step by S + 30 = 464.
    EXPECT_EQ(g[Control::cmdAddWheel].top, 230);
    EXPECT_EQ(g[Control::cmdSelectWheel].top, 230 + 3 * (434 + 30));
    EXPECT_EQ(g[Control::fraLibraryFunctions].top, 70 + 2136 + 120);
    EXPECT_EQ(g[Control::fraLibraryFunctions].height, 3 * 434 + 420);
    EXPECT_EQ(g[Control::cmdRemoveACfromLibrary].top, 230 + 2 * (434 + 30));
    EXPECT_EQ(g[Control::cmdOutputDetails].top, 2326 + 1722 + 120);
    EXPECT_EQ(g[Control::cmdExit].top, 4168 + 434 + 40);
    EXPECT_EQ(g[Control::cmdHelp].top, 4642 + 434 + 40);
    EXPECT_EQ(g[Control::cmdAbout].top, g[Control::cmdHelp].top);
    // The column ends where the plot ends.
    EXPECT_EQ(g[Control::cmdHelp].bottom(), g[Control::picGear].bottom());
    // Help and About 20 twips either side of the middle of Exit (10020 + 1740 / 2 = 10890).
    EXPECT_EQ(g[Control::cmdHelp].right(), 10870);
    EXPECT_EQ(g[Control::cmdAbout].left, 10910);

    // These factors belong to the start arrangement only. The resize pass uses 1.25 instead of 1.1
    // and 1.05 instead of 1.02, as the wider and taller test checks.
    const Rect& flex = g[Control::cmdACNFlexCompute];
    const Rect& rigid = g[Control::cmdACNRigidCompute];
    EXPECT_DOUBLE_EQ(g[Control::cmdACDesign].top, flex.top + 1.1 * 375);
    EXPECT_DOUBLE_EQ(g[Control::cmdPCCDesign].left, rigid.left);
    EXPECT_DOUBLE_EQ(g[Control::fraCompMode].left, rigid.left + 1.02 * 1440);
    EXPECT_DOUBLE_EQ(g[Control::ProgressBar1].left, flex.left);
    EXPECT_DOUBLE_EQ(g[Control::ProgressBar1].top, g[Control::grdParms].top);
}

// Ties go to the even neighbour: 434.5 gives 434 and 435.5 gives 436, whereas rounding halves up
// would give 435 for the first. The 435.4 row shows that other fractions go to the nearest whole
// number.
TEST(MainFrameLayout, ButtonHeightRoundsHalvesToEven) {
    struct Case {
        double plotHeight;
        double s;
    };
    // 2 x 315 + plot height - 1540, divided by 10.
    const Case cases[] = {{5250, 434}, {5255, 434} /* 434.5 */, {5265, 436} /* 435.5 */, {5264, 435} /* 435.4 */};
    for (const Case& c : cases) {
        MainFrameGeometry g = designLayout(15);
        // The plot height has to be replaced before arrangeAtStart, which derives the button
        // height from it.
        g[Control::picGear].height = c.plotHeight;
        arrangeAtStart(g);
        EXPECT_EQ(g[Control::cmdAddWheel].height, c.s) << "plot height " << c.plotHeight;
    }
}

TEST(MainFrameLayout, MinimumSizeSnap) {
    struct Case {
        double w, h, snappedW, snappedH;
    };
    // Width and height are raised independently: 1024 x 480 keeps its width and only the height
    // becomes 500. The rows at 629 x 500 and 630 x 501 check that the minimum itself and one pixel
    // above it are left alone.
    const Case cases[] = {{400, 300, 629, 500}, {629, 500, 629, 500}, {630, 501, 630, 501}, {1024, 480, 1024, 500}};
    for (const Case& c : cases) {
        MainFrameGeometry g = startedWindow();
        resizeTo(g, c.w, c.h);
        EXPECT_DOUBLE_EQ(g.toPixels(g.width), c.snappedW) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(g.toPixels(g.height), c.snappedH) << c.w << " x " << c.h;
    }
}

TEST(MainFrameLayout, WiderAndTallerMovesRightColumnByDxAndGridsByDy) {
    MainFrameGeometry g = startedWindow();
    const MainFrameGeometry before = g;
    resizeTo(g, 806.4 + 300, 630 + 150);
    // In twips, dx is 4500 and dy is 2250. When the window grows, the grids and the compute
    // buttons move right by only a quarter of dx, h = 1125, while the right column moves by all of
    // it.
    const double dx = 300 * 15, dy = 150 * 15, h = dx / 4;
    // Compares with the copy taken before the resize. The control's number is printed on failure
    // because the loops share these two checks. A tolerance is used since 806.4 has no exact
    // binary form.
    auto expectMoved = [&](Control c, double byX, double byY) {
        EXPECT_NEAR(g[c].left - before[c].left, byX, 1e-6) << static_cast<int>(c);
        EXPECT_NEAR(g[c].top - before[c].top, byY, 1e-6) << static_cast<int>(c);
    };

    for (Control c : {Control::fraEditWheels, Control::fraLibraryFunctions, Control::cmdOutputDetails, Control::cmdExit,
                      Control::cmdHelp, Control::cmdAbout}) {
        expectMoved(c, dx, 0);
    }
    for (Control c : {Control::grdParms, Control::grdOutput, Control::cmdACNFlexCompute, Control::cmdACNRigidCompute,
                      Control::ProgressBar1, Control::Progress_label}) {
        expectMoved(c, h, dy);
    }
    expectMoved(Control::lblMessage, 0, dy);
    EXPECT_NEAR(g[Control::picGear].width, before[Control::picGear].width + dx, 1e-6);
    EXPECT_NEAR(g[Control::picGear].height, before[Control::picGear].height + dy, 1e-6);
    // The parameter grid lies right of the aircraft list, which takes the whole extra height.
    EXPECT_NEAR(g[Control::lstLibFile].height, before[Control::lstLibFile].height + dy, 1e-6);
    // Buttons inside the frames keep their places in them.
    expectMoved(Control::cmdAddWheel, 0, 0);

    const Rect& flex = g[Control::cmdACNFlexCompute];
    const Rect& rigid = g[Control::cmdACNRigidCompute];
    EXPECT_DOUBLE_EQ(g[Control::cmdACDesign].top, flex.top + 1.25 * flex.height);
    EXPECT_DOUBLE_EQ(g[Control::cmdPCCDesign].top, rigid.top + 1.25 * rigid.height);
    EXPECT_DOUBLE_EQ(g[Control::fraCompMode].left, rigid.left + 1.05 * rigid.width);
    EXPECT_DOUBLE_EQ(g[Control::fraCompMode].top, flex.top);
    EXPECT_DOUBLE_EQ(g[Control::chkUnitsConversion].left, rigid.left + 300);
    EXPECT_DOUBLE_EQ(g[Control::chkUnitsConversion].top, rigid.top - 1.1 * 255);
    EXPECT_DOUBLE_EQ(g[Control::chkNew06Alphas].left, flex.left + 100);

    const DetailsWindowSizes design = detailsWindowDesign();
    // The details window grows with the main window, taking the same dx and dy on top of its own
    // design sizes.
    EXPECT_NEAR(g.detailsTarget.width, design.width + dx, 1e-6);
    EXPECT_NEAR(g.detailsTarget.txtOutputHeight, design.txtOutputHeight + dy, 1e-6);
}

// Shrinking is not the mirror image of growing. Here dx is 9600 - 12096 = -2496 twips, and the
// parameter grid moves left by all of it, not by a quarter.
TEST(MainFrameLayout, NarrowerMovesGridsByTheFullChange) {
    MainFrameGeometry g = startedWindow();
    const MainFrameGeometry before = g;
    resizeTo(g, 640, 560);
    const double dx = 640 * 15 - 806.4 * 15, dy = (560 - 630) * 15;
    EXPECT_NEAR(g[Control::grdParms].left, before[Control::grdParms].left + dx, 1e-6);
    EXPECT_NEAR(g[Control::grdOutput].top, before[Control::grdOutput].top + dy, 1e-6);
    EXPECT_NEAR(g[Control::cmdExit].left, before[Control::cmdExit].left + dx, 1e-6);
    // The parameter grid now reaches under the aircraft list, which ends above it.
    ASSERT_LT(g[Control::grdParms].left, g[Control::lstLibFile].right());
    // The list stops one message label height above the grid. The assertion before it makes sure
    // that the two really overlap sideways, since otherwise the list would follow the rule for a
    // grid lying to its right.
    EXPECT_DOUBLE_EQ(g[Control::lstLibFile].bottom(), g[Control::grdParms].top - g[Control::lblMessage].height);
    // The details window keeps its design width and follows the height.
    const DetailsWindowSizes design = detailsWindowDesign();
    // A negative dx is not passed on to the details window's widths, but a negative dy does reduce
    // its height.
    EXPECT_DOUBLE_EQ(g.detailsTarget.width, design.width);
    EXPECT_DOUBLE_EQ(g.detailsTarget.picAlphaCurvesWidth, design.picAlphaCurvesWidth);
    EXPECT_NEAR(g.detailsTarget.height, design.height + dy, 1e-6);
}

TEST(MainFrameLayout, SmallScreenFirstPassMovesControlsUpAndLeft) {
    MainFrameGeometry g = startedWindow(15, 640);  // 640 x 480, reference 800 x 600
    const MainFrameGeometry before = g;
    // Called directly, without resizeTo, so that the pass works on the size start-up left behind.
    // The height is first raised from 480 to 500 and only then compared with the reference, so dy
    // is 500 - 600 = -100 pixels, not -120.
    LayoutMainWindow(g);
    EXPECT_DOUBLE_EQ(g.toPixels(g.height), 500);  // snapped from 480
    const double dx = -160 * 15, dy = -100 * 15;
    EXPECT_DOUBLE_EQ(g[Control::picGear].height, before[Control::picGear].height + dy);
    EXPECT_DOUBLE_EQ(g[Control::fraEditWheels].left, before[Control::fraEditWheels].left + dx);
    EXPECT_DOUBLE_EQ(g[Control::grdParms].top, before[Control::grdParms].top + dy);
    EXPECT_DOUBLE_EQ(g[Control::grdParms].left, before[Control::grdParms].left + dx);
}

}  // namespace
}  // namespace dunaro
