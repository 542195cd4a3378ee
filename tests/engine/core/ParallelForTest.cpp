#include "engine/core/ParallelFor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace dunaro {
namespace {

TEST(ParallelFor, EveryIndexRunsOnce) {
    for (const unsigned threads : {0u, 1u, 3u, 64u}) {
        // Atomic counters, so a repeated index shows as 2 even when two threads run it at once.
        std::vector<std::atomic<int>> runs(500);
        parallelFor(runs.size(), [&](size_t i) { ++runs[i]; }, {threads, {}});
        for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i], 1) << threads << " threads, index " << i;
    }
    parallelFor(0, [](size_t) { FAIL() << "no work"; });
}

TEST(ParallelFor, TheFirstFailureEndsTheWorkAndIsThrownHere) {
    std::atomic<int> started{0};
    const auto work = [&](size_t i) {
        ++started;
        if (i == 10) throw std::runtime_error("failed at 10");
    };
    try {
        parallelFor(100000, work, {2, {}});
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed at 10");
    }
    // Indices not yet started when index 10 throws must be dropped, so the count stays short of
    // the full range.
    EXPECT_LT(started, 100000);
}

// On one thread the order of the tasks is the plan's: the largest estimated cost first, equal
// costs in the order added, a task added by a running task in its place among those waiting.
TEST(BatchPlan, RunsTheLargestFirstAndTakesTasksAddedOnTheWay) {
    std::vector<std::string> ran;
    BatchPlan plan;
    plan.add(1, [&](BatchPlan&) { ran.push_back("small a"); });
    plan.add(5, [&](BatchPlan& p) {
        ran.push_back("large");
        p.add(3, [&](BatchPlan&) { ran.push_back("follow-up"); });
    });
    plan.add(1, [&](BatchPlan&) { ran.push_back("small b"); });
    plan.add(2, [&](BatchPlan&) { ran.push_back("medium"); });
    plan.run({1, {}});
    EXPECT_EQ(ran, (std::vector<std::string>{"large", "follow-up", "medium", "small a", "small b"}));
}

TEST(BatchPlan, EveryTaskRunsOnceOnManyThreadsAlsoThoseAddedOnTheWay) {
    std::vector<std::atomic<int>> runs(300);
    BatchPlan plan;
    for (size_t i = 0; i < 100; ++i)
        plan.add(static_cast<double>(i % 7), [&, i](BatchPlan& p) {
            ++runs[i];
            p.add(1, [&, i](BatchPlan& q) {
                ++runs[100 + i];
                q.add(0.5, [&, i](BatchPlan&) { ++runs[200 + i]; });
            });
        });
    plan.run({8, {}});
    for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i], 1) << i;
}

TEST(BatchPlan, SharedPiecesOfManyTasksRunOnceAndTheirFailureReachesTheirTask) {
    // Every task of a plan of several threads shares its pieces with the plan at the same time as
    // the others; one task's piece fails, and only that task sees it. Outside a plan the pieces
    // run too.
    constexpr size_t kTasks = 16, kPieces = 7;
    std::vector<std::atomic<int>> runs(kTasks * kPieces);
    std::vector<std::atomic<bool>> failed(kTasks);
    BatchPlan plan;
    for (size_t t = 0; t < kTasks; ++t)
        plan.add(1, [&, t](BatchPlan&) {
            try {
                shareWithPlan(kPieces, [&, t](size_t i) {
                    ++runs[t * kPieces + i];
                    if (t == 3 && i == 5) throw std::runtime_error("piece");
                });
            } catch (const std::runtime_error&) {
                failed[t] = true;
            }
        });
    plan.run({8, {}});
    for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i], 1) << i;
    for (size_t t = 0; t < kTasks; ++t) EXPECT_EQ(failed[t], t == 3) << t;
    std::atomic<int> alone{0};
    shareWithPlan(5, [&](size_t) { ++alone; }, {4, {}});
    EXPECT_EQ(alone, 5);
}

TEST(BatchPlan, CountsTheProcessorsTheProcessMayUse) {
    EXPECT_GE(usableProcessors(), 1u);
    EXPECT_LE(usableProcessors(), std::max(1u, std::thread::hardware_concurrency()));
}

TEST(ParallelFor, TheCallingThreadWaitsInWhileWaiting) {
    // The work lasts until the waiting side has been called a few times, on the calling thread.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> waits{0};
    bool onCaller = true;
    // The single work item spins until three waits are counted, so this would hang if the work ran
    // on the calling thread.
    parallelFor(
        1, [&](size_t) { while (waits < 3) std::this_thread::yield(); },
        {1, [&] {
             onCaller = onCaller && std::this_thread::get_id() == caller;
             ++waits;
         }});
    EXPECT_GE(waits, 3);
    EXPECT_TRUE(onCaller);
}

}  // namespace
}  // namespace dunaro
