#pragma once
// A run control for the concrete design tests: counts the event checks and clears the run flag
// once a given number of them has happened (0: never).
#include "engine/core/RunControl.h"

namespace dunaro::testing {

struct ScriptedRun : NoRunControl {
    int stopAtYield = 0;
    int yields = 0;
    bool running = true;

    explicit ScriptedRun(int stopAt = 0) : stopAtYield(stopAt) {}
    void yield() override {
        ++yields;
        if (yields == stopAtYield) running = false;
    }
    bool stillRunning() override { return running; }
};

}  // namespace dunaro::testing
