#include "logic/output/AlphaChart.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace dunaro {
namespace {

using testing::DrawOp;
using testing::TestApp;

// A chart 10000 x 7000 units, y downward: plot left 1100, right 9000, top 700, axis 6230; one
// decade 7900 / 6 wide, alpha 1 is 3950 units up; ticks 100 long and 70 below the axis. The
// recording canvas is 600 wide, so a character is 8 x 10000 / 600 units wide and a line 200 high.
constexpr double PL = 1100, PR = 9000, PT = 700, PB = 6230, DW = 7900.0 / 6, AS = -3950, TW = 100, TH = 70;
constexpr double LH = 200, CW = 8 * 10000.0 / 600;

constexpr int kGridLines = 7 + 2 + 8;  // decades, the two axes, alpha levels
constexpr int kSegments = 20;

class AlphaChartTest : public ::testing::Test {
protected:
    TestApp app;
    testing::RecordingCanvas& pic = app.alphaCurves;

    AlphaChartTest() { pic.setScale(0, 0, 10000, 7000); }

    void draw(bool revised) {
        app.view.setChecked(Control::chkNew06Alphas, revised);
        app.state.New06Alphas = revised;
        pic.clear();
        GraphAlphaCurves(app.ctx);
    }
    std::vector<DrawOp> lines() const { return pic.of(DrawOp::Line); }
    // Segment g (1..20) of the curve for n wheels.
    DrawOp segment(int n, int g) const { return lines().at(static_cast<size_t>(kGridLines + (n - 1) * kSegments + g - 1)); }
    static double alphaAt(double y) { return (y - PB) / AS; }
    static double decadeAt(double x) { return (x - PL) / DW; }
    // The curve's alpha where the polyline crosses decade h.
    double curveAt(int n, double h) const {
        for (int g = 1; g <= kSegments; ++g) {
            const DrawOp s = segment(n, g);
            const double h1 = decadeAt(s.x1), h2 = decadeAt(s.x2);
            if (h >= h1 && h <= h2) return alphaAt(s.y1) + (h - h1) / (h2 - h1) * (alphaAt(s.y2) - alphaAt(s.y1));
        }
        ADD_FAILURE() << "no segment at decade " << h;
        return 0;
    }
    std::vector<DrawOp> texts() const { return pic.of(DrawOp::Text); }
};

TEST_F(AlphaChartTest, GridAxesAndTitlesStandWhereTheLayoutPutsThem) {
    draw(false);
    const auto l = lines();
    ASSERT_EQ(l.size(), static_cast<size_t>(kGridLines + 24 * kSegments));
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(l[k].x1, PL + k * DW, 1e-9);
        EXPECT_NEAR(l[k].x2, PL + k * DW, 1e-9);
        EXPECT_NEAR(l[k].y1, PT, 1e-9);
        EXPECT_NEAR(l[k].y2, PB + TH, 1e-9);
    }
    EXPECT_NEAR(l[7].y2, PT, 1e-9);  // vertical axis drawn upward from the corner
    EXPECT_NEAR(l[8].x2, PR, 1e-9);
    for (int i = 0; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const DrawOp& grid = l[static_cast<size_t>(9 + i)];
        EXPECT_NEAR(grid.x1, PR, 1e-9);
        EXPECT_NEAR(grid.x2, PL - TW, 1e-9);
        EXPECT_NEAR(grid.y1, PB + 0.2 * i * AS, 1e-9);
    }

    const auto t = texts();
    struct Expected {
        const char* text;
        double x, y;
    } expected[] = {
        {"0", PL - CW / 2, PB + TH},
        {"6", PL + 6 * DW - CW / 2, PB + TH},
        {"log10 (Coverages)", (PL + PR) / 2 - 17 * CW / 2, PB + TH + LH},
        {"0.0", PL - TW - 3 * CW, PB - LH / 2},
        {"1.4", PL - TW - 3 * CW, PT - LH / 2},
        // one letter per line left of "00.2", centred on the middle of the plot (3465)
        {"A", PL - 2 * TW - 4 * CW - CW, 3465 - 2.5 * LH},
        {"H", PL - 2 * TW - 4 * CW - CW, 3465 + 0.5 * LH},
        {"Alpha Curves For 1 Through 24 Wheels", (PL + PR) / 2 - 36 * CW / 2, PT - 2.5 * LH},
        {"as Computed in the Program", (PL + PR) / 2 - 26 * CW / 2, PT - 1.5 * LH},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        bool found = false;
        for (const DrawOp& op : t)
            found = found || (op.text == e.text && std::abs(op.x1 - e.x) < 1e-9 && std::abs(op.y1 - e.y) < 1e-9);
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(t.size(), 7u + 1 + 8 + 5 + 2 + 4);
}

TEST_F(AlphaChartTest, RevisedCurvesStartAt015AndPass038AtOneDecade) {
    draw(true);
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(segment(n, 1).x1, PL, 1e-9);
        EXPECT_NEAR(alphaAt(segment(n, 1).y1), 0.15, 1e-12);
        // below ten coverages one line serves every wheel count: 0.15 + 0.23 per decade
        for (int g = 1; g <= 3; ++g) EXPECT_NEAR(alphaAt(segment(n, g).y2), 0.15 + 0.23 * 0.3 * g, 1e-12);
        // 0.357 at 0.9 decades; the next point, 1.2 decades, lies above 0.38
        EXPECT_GT(alphaAt(segment(n, 4).y2), 0.38);
        EXPECT_NEAR(decadeAt(segment(n, kSegments).x2), 6.0, 1e-12);
    }
}

TEST_F(AlphaChartTest, DesignChartOneWheelCurveFollowsItsFormula) {
    draw(false);
    // alpha = A + 0.2 (m - 1) below ten coverages, the cubic through 0.405 (m = 1) and 0.99 (m = 4),
    // then 0.99 + 0.17 per decade.
    EXPECT_NEAR(alphaAt(segment(1, 1).y1), 0.205, 1e-12);
    EXPECT_NEAR(alphaAt(segment(1, 10).y2), 0.405 + 2 * (0.205 - 0.0025), 1e-12);  // three decades: 0.81
    EXPECT_NEAR(curveAt(1, 4.0), 0.99, 0.002);  // between the points at 3.9 and 4.2 decades
    EXPECT_NEAR(alphaAt(segment(1, kSegments).y2), 0.99 + 0.17 * 2, 1e-12);  // six decades: 1.33
    EXPECT_LT(alphaAt(segment(1, kSegments).y2), 1.4);
    EXPECT_NEAR(alphaAt(segment(24, 1).y1), 0.359 - 0.2, 1e-12);
}

TEST_F(AlphaChartTest, CurveLabelsFollowTheCheckBox) {
    struct Label {
        const char* text;
        double d, a;
    };
    const std::vector<Label> revised = {{"1", 4.7, 1.17}, {"2", 5.08, 1.075}, {"4", 5.35, 0.94}, {"6", 5.49, 0.824}, {"24", 5.6, 0.65}};
    const std::vector<Label> chart = {{"1", 4.7, 1.2}, {"2", 5.0, 1.1}, {"3", 5.15, 1.02}, {"24", 5.3, 0.69}};
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        draw(ticked);
        const auto& want = ticked ? revised : chart;
        const auto t = texts();
        ASSERT_GE(t.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const DrawOp& op = t[t.size() - want.size() + i];
            EXPECT_EQ(op.text, want[i].text);
            EXPECT_NEAR(op.x1, PL + want[i].d * DW, 1e-9);
            EXPECT_NEAR(op.y1, PB + want[i].a * AS, 1e-9);
        }
    }
}

TEST_F(AlphaChartTest, TheAlphaChoiceIsReadAtEveryPoint) {
    // The box is cleared while the first revised curve is being computed: the rest of the chart
    // is the design-chart family.
    // The box's click writes the choice into the program state.
    app.view.onEvents = [&] {
        app.view.setChecked(Control::chkNew06Alphas, false);
        app.state.New06Alphas = false;
    };
    draw(true);
    EXPECT_NEAR(alphaAt(segment(1, 1).y1), 0.15, 1e-12);
    EXPECT_NEAR(alphaAt(segment(24, 1).y1), 0.159, 1e-12);
    EXPECT_EQ(texts().back().text, "24");
    EXPECT_NEAR(texts().back().x1, PL + 5.3 * DW, 1e-9);
    EXPECT_GT(app.view.eventsRun, 0);
}

TEST_F(AlphaChartTest, DrawsInBlackAndRestoresTheColour) {
    pic.setForeColor(0x000000FF);
    draw(true);
    for (const DrawOp& op : pic.ops) {
        if (op.kind == DrawOp::Clear) continue;
        ASSERT_EQ(op.fore, kBlack);
    }
    EXPECT_EQ(pic.foreColor(), 0x000000FFu);
}

TEST_F(AlphaChartTest, ShowAlphaDrawsAfreshAndAClickCopiesIt) {
    DetailsWindow window;
    pic.line(0, 0, 1, 1);  // an earlier chart
    ShowAlphaClick(app.ctx, window);
    EXPECT_TRUE(window.ChartRequested);
    EXPECT_FALSE(app.output.isVisible(OutputControl::txtOutput));
    EXPECT_TRUE(app.output.isVisible(OutputControl::picAlphaCurves));
    ASSERT_FALSE(pic.ops.empty());
    EXPECT_EQ(pic.ops.front().kind, DrawOp::Clear);
    EXPECT_EQ(lines().size(), static_cast<size_t>(kGridLines + 24 * kSegments));

    AlphaCurvesClick(app.ctx);
    EXPECT_EQ(pic.ops.back().kind, DrawOp::Clipboard);
}

TEST(AlphaChartWithoutWindow, DrawsNothing) {
    TestApp app;
    app.ctx.alphaCurves = nullptr;
    DetailsWindow window;
    ShowAlphaClick(app.ctx, window);
    AlphaCurvesClick(app.ctx);
    EXPECT_TRUE(app.alphaCurves.ops.empty());
}

}  // namespace
}  // namespace dunaro
