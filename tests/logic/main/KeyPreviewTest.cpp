#include "logic/main/KeyPreview.h"

#include <gtest/gtest.h>

#include "logic/main/FlexibleCommands.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

using testing::TestApp;

TEST(KeyPreview, EscAsksTheComputationToStop) {
    TestApp app;
    EXPECT_EQ(MainWindowKeyPress(app.ctx, 27), 0);
    EXPECT_TRUE(app.state.StopRequested);
}

TEST(KeyPreview, EveryCharacterIsDiscarded) {
    TestApp app;
    app.useBuiltinLibrary();
    app.select("D-100");
    for (int ch : {int{'B'}, int{'a'}, int{'7'}, int{' '}, 13, 8}) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(MainWindowKeyPress(app.ctx, ch), 0);
        EXPECT_FALSE(app.state.StopRequested);
    }
}

TEST(KeyPreview, EscBetweenRunsStopsTheNextRunAtItsFirstCheck) {
    TestApp app;
    app.useBuiltinLibrary();
    app.select("D-100");
    MainWindowKeyPress(app.ctx, 27);
    FlexibleRunClick(app.ctx);
    EXPECT_FALSE(app.state.StopRequested);  // the run honoured the request
    for (int cat = 1; cat <= 4; ++cat) EXPECT_EQ(app.state.results.ACNFlex[cat], 0) << cat;
}

}  // namespace
}  // namespace dunaro
