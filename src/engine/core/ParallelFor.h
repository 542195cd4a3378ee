#pragma once
// Work spread over all cores, for batches of independent computations (the engines are pure
// functions, safe on any thread).
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace dunaro {

// Runs work(i) for i = 0 .. n-1 on all cores (threads = 0) or on the given number of threads, no
// more threads than there is work for.
template <typename Work>
void parallelFor(size_t n, Work work, unsigned threads = 0) {
    std::atomic<size_t> next{0};
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(n, 1)));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next.fetch_add(1)) < n;) work(i);
        });
    for (auto& t : pool) t.join();
}

}  // namespace dunaro
