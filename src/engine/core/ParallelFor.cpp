#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dunaro {

void parallelFor(size_t n, const std::function<void(size_t)>& work, const ParallelOptions& options) {
    if (n == 0) return;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min<size_t>(options.threads != 0 ? options.threads : cores, n);

    std::atomic<size_t> next{0};
    std::mutex m;
    std::condition_variable finished;
    size_t running = threads;
    std::exception_ptr failure;
    const auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(m);
                if (!failure) failure = std::current_exception();
                next = n;
            }
        }
        const std::lock_guard lock(m);
        --running;
        finished.notify_all();
    };

    if (threads == 1 && !options.whileWaiting) {
        worker();
    } else {
        std::vector<std::jthread> pool;
        for (size_t t = 0; t < threads; ++t) pool.emplace_back(worker);
        std::unique_lock lock(m);
        while (running > 0) {
            if (!options.whileWaiting) {
                finished.wait(lock, [&] { return running == 0; });
            } else if (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return running == 0; })) {
                lock.unlock();
                try {
                    options.whileWaiting();
                } catch (...) {
                    // Also a failure of the waiting side ends the work that has not started.
                    const std::lock_guard failed(m);
                    if (!failure) failure = std::current_exception();
                    next = n;
                }
                lock.lock();
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace dunaro
