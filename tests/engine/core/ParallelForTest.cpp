/*
 * Checks that parallelFor covers the index range without gaps or repeats, hands a worker's
 * exception to the caller, and runs the waiting callback on the calling thread.
 */
#include "engine/core/ParallelFor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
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
