/*
 * Sends key codes to the main window's key handler and looks at the returned code, where 0 drops
 * the key, and at the stop request it leaves in the state. The last test runs whole computations
 * to see that an old request does not end a new run.
 */
#include "logic/main/KeyPreview.h"

#include <functional>
#include <gtest/gtest.h>

#include "logic/main/FlexibleCommands.h"
#include "logic/main/RigidCommands.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

using testing::TestApp;

TEST(KeyPreview, EscAsksARunUnderWayToStop) {
    const struct {
        const char* what;
        // Null means that no run flag is set, so Esc has nothing to stop.
        bool ProgramState::*running;
        bool stopAsked;
    } cases[] = {
        {"nothing runs", nullptr, false},
        {"flexible run", &ProgramState::FlexRunning, true},
        {"rigid run", &ProgramState::RigidRunning, true},
    };
    for (const auto& c : cases) {
        TestApp app;
        if (c.running) app.state.*c.running = true;
        EXPECT_EQ(MainWindowKeyPress(app.ctx, 27), 0) << c.what;
        EXPECT_EQ(app.state.StopRequested, c.stopAsked) << c.what;
    }
}

TEST(KeyPreview, EveryCharacterIsDiscarded) {
    TestApp app;
    app.useBuiltinLibrary();
    app.select("D-100");
    // With a run marked as under way, a character wrongly taken for Esc would show up as a stop
    // request.
    app.state.FlexRunning = true;
    for (int ch : {int{'B'}, int{'a'}, int{'7'}, int{' '}, 13, 8}) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(MainWindowKeyPress(app.ctx, ch), 0);
        EXPECT_FALSE(app.state.StopRequested);
    }
}

// A stop asked for while nothing ran (Esc between runs, or a stop click the last run no longer
// checked) does not stop the next run.
TEST(KeyPreview, AStopAskedBeforeARunDoesNotCount) {
    const struct {
        const char* what;
        std::function<void(AppContext&)> click;
        OneBased<double, kCategories> CategoryResults::*acn;
        const char* finished;
    } runs[] = {
        {"flexible", FlexibleRunClick, &CategoryResults::ACNFlex, "Flexible Computation Finished"},
        {"rigid", RigidRunClick, &CategoryResults::ACNRigid, "Rigid Computation Finished"},
    };
    for (const auto& r : runs) {
        for (bool leftFromLastRun : {false, true}) {
            SCOPED_TRACE(std::string(r.what) + (leftFromLastRun ? ", stop left from the last run" : ", Esc"));
            TestApp app;
            app.useBuiltinLibrary();
            app.select("D-100");
            if (leftFromLastRun) {
                // Set directly, because Esc with nothing running leaves the flag false, as the
                // first test shows.
                app.state.StopRequested = true;
            } else {
                MainWindowKeyPress(app.ctx, 27);
            }
            r.click(app.ctx);
            // A positive ACN in each of the four categories and the finished message show that the
            // run went to its end.
            for (int cat = 1; cat <= 4; ++cat) EXPECT_GT((app.state.results.*r.acn)[cat], 0) << cat;
            EXPECT_EQ(app.view.caption(Control::lblMessage), r.finished);
        }
    }
}

}  // namespace
}  // namespace dunaro
