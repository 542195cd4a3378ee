#include "logic/acr/AcrWindow.h"

#include <gtest/gtest.h>

#include "engine/core/NumberFormat.h"
#include "logic/main/FlexibleCommands.h"
#include "logic/main/MainFrame.h"
#include "logic/main/RunSupport.h"
#include "logic/output/DetailsWindow.h"
#include "support/FakeAcrView.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

// The columns of grdAcr.
enum Column { kCategory, kModulus, kFlexAcr, kFlexAcn, kFlexT, kFlexDswl, kRigidAcr, kRigidAcn, kRigidT, kRigidDswl };

struct AcrWindowTest : ::testing::Test {
    testing::TestApp app;
    testing::FakeAcrView view;
    DetailsWindow details;
    AcrWindow window{app.state, view, [this](const std::string& report) { showAnalysisReport(app.ctx, details, {}, report); }};

    void SetUp() override {
        app.useBuiltinLibrary();
        app.select("B737-800");
        window.open();
    }
    std::string shown(AcrText t) { return view.text(t); }
    std::string cell(acr::Category c, Column column) {
        return view.cells.at(static_cast<size_t>(acr::categoryIndex(c))).at(column);
    }
    bool noRatingsShown() {
        for (const acr::Category c : acr::kAllCategories)
            for (const Column column : {kFlexAcr, kFlexT, kFlexDswl, kRigidAcr, kRigidT, kRigidDswl})
                if (!cell(c, column).empty()) return false;
        return true;
    }
};

TEST_F(AcrWindowTest, OpensOnTheCurrentAircraftWithAnEmptyTable) {
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.title, "ACR - B737-800");
    EXPECT_EQ(shown(AcrText::lblAircraft),
              "B737-800: gross mass 79,333 kg, 93.28 % on 2 main gear legs of 2 tires, tire pressure 1.41 MPa");
    ASSERT_EQ(view.cells.size(), 4u);
    EXPECT_EQ(view.titles.size(), 10u);
    for (const acr::Category c : acr::kAllCategories) EXPECT_EQ(cell(c, kCategory), std::string(acr::categoryLetter(c)));
    EXPECT_EQ(cell(acr::Category::A, kModulus), "200");
    EXPECT_EQ(cell(acr::Category::D, kModulus), "50");
    EXPECT_TRUE(noRatingsShown());
    EXPECT_EQ(view.caption(AcrButton::cmdCompute), "&Compute");
    EXPECT_FALSE(view.isEnabled(AcrButton::cmdDetails));
}

TEST_F(AcrWindowTest, ComputeShowsTheEightRatingsWithTheAcnsTheMainWindowComputed) {
    FlexibleRunClick(app.ctx);  // the flexible ACNs only
    window.activate();
    window.computeClick();
    EXPECT_EQ(shown(AcrText::lblMessage), "ACR Computation Finished");
    EXPECT_EQ(shown(AcrText::lblProgress), "");
    EXPECT_TRUE(view.isEnabled(AcrButton::cmdDetails));

    NoRunControl quiet;
    const AcrAnalysis expected = analyzeAcr(analysisAircraftOf(app.state), AcrSettings{}, quiet);
    for (const acr::Category c : acr::kAllCategories) {
        const size_t i = static_cast<size_t>(acr::categoryIndex(c));
        const int acn = acr::kAcrCategories - acr::categoryIndex(c);  // 1 = D .. 4 = A
        const acr::FlexibleCategoryAcr& f = *expected.engine.flexible[i];
        const acr::RigidCategoryAcr& r = *expected.engine.rigid[i];
        EXPECT_EQ(cell(c, kFlexAcr), formatNumber(f.acr, "0.0"));
        EXPECT_EQ(cell(c, kFlexAcn), formatNumber(app.state.results.ACNFlex[acn], "0.0"));
        EXPECT_EQ(cell(c, kFlexT), formatNumber(f.total_mm(), "0.0"));
        EXPECT_EQ(cell(c, kFlexDswl), formatNumber(f.dswl_kg, "#,###,##0"));
        EXPECT_EQ(cell(c, kRigidAcr), formatNumber(r.acr, "0.0"));
        EXPECT_EQ(cell(c, kRigidAcn), "") << "no rigid ACN run";
        EXPECT_EQ(cell(c, kRigidT), formatNumber(r.slab_mm, "0.0"));
        EXPECT_EQ(cell(c, kRigidDswl), formatNumber(r.dswl_kg, "#,###,##0"));
    }
    EXPECT_EQ(cell(acr::Category::A, kFlexAcr), "379.5");  // as dunaro-cli acr B737-800 prints it

    // "Details": the report in the details window.
    window.detailsClick();
    EXPECT_TRUE(app.output.shown);
    EXPECT_EQ(app.output.text(), expected.details);
}

TEST_F(AcrWindowTest, TheRatingsStayWithTheirAircraftAndGear) {
    window.computeClick();
    const std::string flexibleA = cell(acr::Category::A, kFlexAcr);
    window.activate();  // nothing changed
    EXPECT_EQ(cell(acr::Category::A, kFlexAcr), flexibleA);

    // A gear edited in the main window: the ratings of the old gear go.
    app.state.ac.GrossWeight = 150000;
    window.activate();
    EXPECT_TRUE(noRatingsShown());
    EXPECT_FALSE(view.isEnabled(AcrButton::cmdDetails));
    EXPECT_NE(shown(AcrText::lblAircraft).find("gross mass 68,039 kg"), std::string::npos) << shown(AcrText::lblAircraft);
    EXPECT_NE(shown(AcrText::lblAircraft).find("; the gear as edited in the main window"), std::string::npos);

    window.computeClick();
    app.view.answers.push_back(Answer::No);  // the edited gear is not saved
    app.select("B747-400");
    window.activate();
    EXPECT_EQ(view.title, "ACR - B747-400");
    EXPECT_TRUE(noRatingsShown());
    EXPECT_EQ(shown(AcrText::lblMessage), "");
}

TEST_F(AcrWindowTest, ThePavementThicknessModeIsRefusedWithTheAnalysisMessage) {
    window.computeClick();
    SwitchMode(app.ctx, 1);
    window.activate();
    const std::string refused = "The ACR cannot be computed: the ACR is computed with the loads of the ACN computation.";
    EXPECT_EQ(shown(AcrText::lblMessage), refused);
    EXPECT_TRUE(noRatingsShown());
    view.eventRuns = 0;
    window.computeClick();
    EXPECT_EQ(view.eventRuns, 0) << "nothing runs";
    EXPECT_EQ(shown(AcrText::lblMessage), refused);
    EXPECT_FALSE(window.ratings());
}

TEST_F(AcrWindowTest, StopEndsTheRunWithTheRatingsItFinished) {
    app.select("C-5");  // about half a second: the stop comes while it runs
    window.activate();
    bool buttonsForARun = false;
    view.onEvents = [&] {
        buttonsForARun = view.caption(AcrButton::cmdCompute) == "&Stop" && !view.isEnabled(AcrButton::cmdDetails) &&
                         shown(AcrText::lblProgress).rfind("Computing the ACRs of C-5", 0) == 0;
        window.computeClick();  // the stop button
    };
    window.computeClick();
    EXPECT_TRUE(buttonsForARun);
    ASSERT_TRUE(window.ratings());
    EXPECT_TRUE(window.ratings()->engine.stopped);
    EXPECT_EQ(shown(AcrText::lblMessage), "ACR Computation Stopped: the ratings it did not finish are empty.");
    EXPECT_EQ(cell(acr::Category::D, kRigidAcr), "");
    EXPECT_EQ(view.caption(AcrButton::cmdCompute), "&Compute");
    EXPECT_TRUE(view.isEnabled(AcrButton::cmdDetails));
    EXPECT_EQ(shown(AcrText::lblProgress), "");
}

TEST_F(AcrWindowTest, TheRunKeepsItsAircraftWhenTheMainWindowChangesMeanwhile) {
    app.select("C-5");
    window.activate();
    const acr::AcrGear c5 = acrGearOf(analysisAircraftOf(app.state));
    view.onEvents = [&] {
        if (app.state.ac.ACName == "C-5") app.select("B747-400");
        window.activate();  // the user came back to the window during the run
    };
    window.computeClick();
    ASSERT_TRUE(window.ratings());
    EXPECT_FALSE(window.ratings()->engine.stopped);
    EXPECT_TRUE(window.ratings()->engine.gear == c5);
    EXPECT_EQ(view.title, "ACR - C-5");
    EXPECT_NE(cell(acr::Category::A, kFlexAcr), "");

    view.onEvents = nullptr;
    window.activate();
    EXPECT_EQ(view.title, "ACR - B747-400");
    EXPECT_TRUE(noRatingsShown());
}

TEST_F(AcrWindowTest, ClosingTheWindowStopsARun) {
    app.select("C-5");
    window.activate();
    view.onEvents = [&] { window.closing(); };
    window.computeClick();
    ASSERT_TRUE(window.ratings());
    EXPECT_TRUE(window.ratings()->engine.stopped);
    EXPECT_FALSE(window.running());
}

}  // namespace
}  // namespace dunaro
