#pragma once
// Independent pieces of work spread over the cores: batches of computations (the engines are pure
// functions, safe on any thread) such as the whole library's on the command line, the fleet table
// of the strength analysis and the weights of an ACN curve.
#include <cstddef>
#include <functional>

namespace dunaro {

struct ParallelOptions {
    unsigned threads = 0;  // 0: one per core
    // When given, the calling thread calls it about every 20 ms until the work is done (the window
    // lets its pending events run there, so that a stop button can be clicked). The work then
    // always runs on threads of its own, also with one thread.
    std::function<void()> whileWaiting;
};

// Runs work(i) for i = 0 .. n-1 on the threads, no more of them than there is work for, and
// returns when every call has returned; work must be safe to call from several threads at once.
// When a call (or whileWaiting) throws, the calls not yet started are skipped and the first
// exception is thrown again here, after every thread ended.
void parallelFor(size_t n, const std::function<void(size_t)>& work, const ParallelOptions& options = {});

// The same on all cores (threads = 0) or on the given number of threads.
inline void parallelFor(size_t n, const std::function<void(size_t)>& work, unsigned threads) {
    parallelFor(n, work, ParallelOptions{threads, {}});
}

// Runs work once on a thread of its own while the calling thread calls whileWaiting (a window's
// long computation, whose stop button stays clickable); throws what work threw.
inline void runBesideCaller(const std::function<void()>& work, std::function<void()> whileWaiting) {
    parallelFor(1, [&](size_t) { work(); }, ParallelOptions{1, std::move(whileWaiting)});
}

}  // namespace dunaro
