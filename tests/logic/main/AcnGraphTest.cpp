#include "logic/main/AcnGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "support/TestApp.h"

namespace dunaro {
namespace {

using testing::DrawOp;
using testing::at;

// The user scale 0..200 across and 100 down to 0, on a picture 600 units wide: a character is
// 8 x 200 / 600 = 8/3 wide and a line of text 4 high (negative, as the scale height).
// Frame: x0 = 22, x1 = 180, baseline yb = 11, top yt = 90, u = 158 / 17.
constexpr double kX0 = 22, kYb = 11, kYt = 90, kU = 158.0 / 17, kChar = 8.0 / 3, kLine = -4;
constexpr double kXD = kX0 + 3 * kU, kXC = kX0 + 6 * kU, kXB = kX0 + 10 * kU, kXA = kX0 + 15 * kU;

struct AcnGraphTest : ::testing::Test {
    testing::TestApp app;
    CategoryResults& r = app.state.results;
    void SetUp() override { app.gear.setScale(0, 100, 200, -100); }
    void draw(std::initializer_list<double> flex, std::initializer_list<double> rigid) {
        std::copy(flex.begin(), flex.end(), r.ACNFlex.begin() + 1);
        std::copy(rigid.begin(), rigid.end(), r.ACNRigid.begin() + 1);
        app.gear.ops.clear();
        GraphACN(app.ctx);
    }
    std::optional<DrawOp> text(const std::string& s) const {
        for (const auto& op : app.gear.of(DrawOp::Text))
            if (op.text == s) return op;
        return std::nullopt;
    }
    // The labels of the vertical axis, bottom to top.
    std::vector<std::string> scaleLabels() const {
        std::vector<std::string> out;
        for (const auto& op : app.gear.of(DrawOp::Text, kGraphGrey))
            if (std::isdigit(static_cast<unsigned char>(op.text[0]))) out.push_back(op.text);
        return out;
    }
};

TEST_F(AcnGraphTest, EmptyAxesWithoutResults) {
    draw({0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(scaleLabels(), (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    // The top tick (100) at yt, its label ending 0.01 W left of the axis and centred on the tick.
    const auto top = text("100");
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->x1, kX0 - 2 - 3 * kChar, 1e-9);
    EXPECT_NEAR(top->y1, kYt - kLine / 2, 1e-9);

    // Category letters under ticks from the baseline down by 0.01 H, centred on the tick.
    const double xs[] = {kXD, kXC, kXB, kXA};
    const char* letters[] = {"D", "C", "B", "A"};
    const auto grey = app.gear.of(DrawOp::Line, kGraphGrey);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [&](const DrawOp& op) { return at(op, xs[i], kYb, xs[i], kYb - 1, 1e-9); }))
            << letters[i];
        bool found = false;
        for (const auto& op : app.gear.of(DrawOp::Text))
            if (op.text == letters[i] && std::abs(op.x1 - (xs[i] - kChar / 2)) < 1e-9 && std::abs(op.y1 - (kYb - 1)) < 1e-9) found = true;
        EXPECT_TRUE(found) << letters[i];
    }
    // The title, centred under the axis one line below the letters and 0.005 W lower still.
    const auto title = text("Subgrade Category");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->x1, kX0 + (158 - 17 * kChar) / 2, 1e-9);
    EXPECT_NEAR(title->y1, kYb - 1 + kLine - 1, 1e-9);
    // Both axes.
    EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [](const DrawOp& op) { return at(op, kX0, kYb, kX0, kYt, 1e-9); }));
    EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [](const DrawOp& op) { return at(op, kX0, kYb, 180, kYb, 1e-9); }));

    EXPECT_TRUE(app.gear.of(DrawOp::Line, kGraphFlexible).empty());
    EXPECT_TRUE(app.gear.of(DrawOp::Line, kGraphRigid).empty());
    EXPECT_FALSE(text("Flexible"));
    EXPECT_FALSE(text("Rigid"));
}

TEST_F(AcnGraphTest, ScaleReachesTheNextTenAboveTheLargestAcn) {
    struct {
        double largest;
        const char* top;
        size_t ticks;
    } cases[] = {{50, "60", 6}, {49.9, "50", 5}, {9.99, "10", 1}, {100, "110", 11}};
    for (const auto& c : cases) {
        draw({0, 0, 0, 0}, {0, c.largest, 0, 0});
        const auto labels = scaleLabels();
        ASSERT_EQ(labels.size(), c.ticks) << c.largest;
        EXPECT_EQ(labels.back(), c.top) << c.largest;
        EXPECT_NEAR(text(c.top)->y1, kYt - kLine / 2, 1e-9) << c.largest;
    }
}

TEST_F(AcnGraphTest, AxisTitleLettersLeftOfTheWidestLabel) {
    // Largest 60: m = 7, so w is the width of "45" ((7 / 2 + 1) x 10): the letters start at
    // 22 - 4 - 2 x 8/3 - 8/3 = 10, around the middle height 50.5, "A" the highest.
    draw({0, 0, 0, 60}, {0, 0, 0, 0});
    const double tops[] = {50.5 - 1.5 * kLine, 50.5 - 0.5 * kLine, 50.5 + 0.5 * kLine};
    const char* letters[] = {"A", "C", "N"};
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        for (const auto& op : app.gear.of(DrawOp::Text, kGraphGrey))
            if (op.text == letters[i] && std::abs(op.x1 - 10) < 1e-9 && std::abs(op.y1 - tops[i]) < 1e-9) found = true;
        EXPECT_TRUE(found) << letters[i];
    }
}

TEST_F(AcnGraphTest, PolylinesStopAtTheFirstCategoryNotComputed) {
    // Largest 55: m = 6, 79 / 60 per ACN.
    const double s = 79.0 / 60;
    draw({30, 40, 0, 55}, {0, 0, 0, 0});
    const auto red = app.gear.of(DrawOp::Line, kGraphFlexible);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(at(red[0], kXD, kYb + 30 * s, kXC, kYb + 40 * s, 1e-9));
    EXPECT_TRUE(text("Flexible")) << "category A has a flexible value";
    EXPECT_FALSE(text("Rigid"));

    draw({30, 40, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(app.gear.of(DrawOp::Line, kGraphFlexible).size(), 1u);
    EXPECT_FALSE(text("Flexible")) << "no labels without a value at category A";

    draw({30, 40, 45, 50}, {35, 45, 50, 50});
    EXPECT_EQ(app.gear.of(DrawOp::Line, kGraphFlexible).size(), 3u);
    EXPECT_EQ(app.gear.of(DrawOp::Line, kGraphRigid).size(), 3u);
    EXPECT_FALSE(text("Flexible")) << "equal ends at A: no labels";
    EXPECT_FALSE(text("Rigid"));
}

TEST_F(AcnGraphTest, EndLabelsBesideCategoryA) {
    // Largest 60 or 41: m = 7 or 5. Labels start one "1" right of category A. The higher end's
    // label sits above its end point, the lower one's below, each moved back by o: half a line
    // (2) when the ends are more than a line apart, a third of the difference otherwise.
    struct {
        double flexA, rigidA;
        double perAcn;
        std::optional<double> flexTop, rigidTop;
    } cases[] = {
        {60, 40, 79.0 / 70, kYb + 60 * 79.0 / 70 + 4 - 2, kYb + 40 * 79.0 / 70 + 2},
        {40, 60, 79.0 / 70, kYb + 40 * 79.0 / 70 + 2, kYb + 60 * 79.0 / 70 + 4 - 2},
        {41, 40, 79.0 / 50, kYb + 41 * 79.0 / 50 + 4 - 1.0 / 3, kYb + 40 * 79.0 / 50 + 1.0 / 3},
        {0, 40, 79.0 / 50, std::nullopt, kYb + 40 * 79.0 / 50 + 4 - 2},
        {40, 0, 79.0 / 50, kYb + 40 * 79.0 / 50 + 4 - 2, std::nullopt},
    };
    for (const auto& c : cases) {
        draw({10, 20, 30, c.flexA}, {5, 15, 25, c.rigidA});
        const auto flex = text("Flexible"), rigid = text("Rigid");
        ASSERT_EQ(flex.has_value(), c.flexTop.has_value()) << c.flexA << " " << c.rigidA;
        ASSERT_EQ(rigid.has_value(), c.rigidTop.has_value()) << c.flexA << " " << c.rigidA;
        if (flex) {
            EXPECT_NEAR(flex->x1, kXA + kChar, 1e-9);
            EXPECT_NEAR(flex->y1, *c.flexTop, 1e-9) << c.flexA << " " << c.rigidA;
            EXPECT_EQ(flex->fore, kGraphFlexible);
        }
        if (rigid) {
            EXPECT_NEAR(rigid->x1, kXA + kChar, 1e-9);
            EXPECT_NEAR(rigid->y1, *c.rigidTop, 1e-9) << c.flexA << " " << c.rigidA;
            EXPECT_EQ(rigid->fore, kGraphRigid);
        }
    }
}

TEST_F(AcnGraphTest, HiddenGraphDrawsNothingAndColoursAreKept) {
    app.gear.setForeColor(0x00123456);
    draw({10, 20, 30, 40}, {0, 0, 0, 0});
    EXPECT_FALSE(app.gear.ops.empty());
    EXPECT_EQ(app.gear.foreColor(), 0x00123456u);

    app.state.GraphHidden = true;
    draw({10, 20, 30, 40}, {0, 0, 0, 0});
    EXPECT_TRUE(app.gear.ops.empty());
}

}  // namespace
}  // namespace dunaro
