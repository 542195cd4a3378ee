#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <queue>
#include <semaphore>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace dunaro {

unsigned usableProcessors() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<unsigned>(n);
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

struct Entry {
    bool first = false;  // ahead of every cost (the shared parts of a running task)
    double cost = 0;
    size_t order = 0;  // the order of adding, for equal costs
    BatchPlan::Task task;
};

// The entries queued first on top, then the largest cost; of equal costs the one added first.
struct LaterFirst {
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.first != b.first) return b.first;
        return a.cost != b.cost ? a.cost < b.cost : a.order > b.order;
    }
};

// The plan whose task the thread is running, for shareWithPlan.
thread_local BatchPlan* runningPlan = nullptr;

// The threads of the plans, kept for the life of the process: starting one costs 50 to 150
// microseconds here and more while others run (each start reaches every processor the process
// runs on), as much as a whole task of a short batch, and waking an idle one a fraction of it.
class ThreadPool {
public:
    static ThreadPool& shared() {
        // Never destroyed: its idle threads wait to the end of the process.
        static ThreadPool* const pool = new ThreadPool;
        return *pool;
    }

    // Runs job on an idle thread, or on a new one; std::system_error when none can be started.
    void lend(std::function<void()> job) {
        Idle* idle = nullptr;
        {
            const std::lock_guard lock(m_);
            if (!idle_.empty()) {
                idle = idle_.back();
                idle_.pop_back();
            }
        }
        if (idle == nullptr) {
            std::thread([this, job = std::move(job)]() mutable { serve(std::move(job)); }).detach();
            return;
        }
        idle->job = std::move(job);
        idle->go.release();
    }

    // Starts n idle threads in the background, one after the other.
    void reserve(unsigned n) {
        if (n == 0) return;
        try {
            std::thread([this, n] {
                try {
                    for (unsigned i = 1; i < n; ++i) std::thread([this] { serve({}); }).detach();
                } catch (const std::system_error&) {
                    // Fewer ahead: the plans start the threads they need.
                }
                serve({});
            }).detach();
        } catch (const std::system_error&) {
        }
    }

private:
    struct Idle {
        std::binary_semaphore go{0};
        std::function<void()> job;
    };

    void serve(std::function<void()> job) {
        Idle self;
        for (;;) {
            if (job) job();
            {
                const std::lock_guard lock(m_);
                idle_.push_back(&self);
            }
            self.go.acquire();
            job = std::move(self.job);
        }
    }

    std::mutex m_;
    std::vector<Idle*> idle_;
};

}  // namespace

void startThreadsAhead() { ThreadPool::shared().reserve(usableProcessors() - 1); }

struct BatchPlan::State {
    std::mutex m;
    std::condition_variable changed;  // a task was added or finished
    std::priority_queue<Entry, std::vector<Entry>, LaterFirst> queue;
    size_t added = 0;
    size_t running = 0;
    bool started = false;
    unsigned maxWorkers = 1;
    unsigned workers = 0;  // threads taking tasks, the caller included when it takes them
    bool starting = false;  // the first thread is still starting the others
    unsigned lent = 0;      // threads of the pool taking tasks
    
    std::exception_ptr failure;

    bool done() const { return queue.empty() && running == 0; }

    void fail(std::exception_ptr e) {
        if (!failure) failure = std::move(e);
        queue = {};
    }
};

BatchPlan::BatchPlan() : state_(std::make_unique<State>()) {}

BatchPlan::~BatchPlan() = default;

// Takes tasks until none is queued; the caller (stay) also until none is running (a running one may
// still add some: add() starts a thread for them when every thread is busy). A thread of the plan
// ends as soon as nothing is queued, instead of sleeping until the last task has ended: a thread
// put to sleep takes 0.1 to 0.6 ms to run again here (the processors of a virtual machine halt
// when idle), and the plan's end would wait for it.
void BatchPlan::takeTasks(bool stay) {
    State& s = *state_;
    BatchPlan& plan = *this;
    std::unique_lock lock(s.m);
    for (;;) {
        if (stay) s.changed.wait(lock, [&] { return !s.queue.empty() || s.running == 0; });
        if (s.queue.empty()) break;
        Entry e = s.queue.top();
        s.queue.pop();
        ++s.running;
        lock.unlock();
        BatchPlan* const outer = runningPlan;
        runningPlan = &plan;
        try {
            e.task(plan);
        } catch (...) {
            lock.lock();
            s.fail(std::current_exception());
            lock.unlock();
        }
        runningPlan = outer;
        lock.lock();
        --s.running;
        s.changed.notify_all();
    }
    if (!stay) {
        --s.workers;
        --s.lent;
        s.changed.notify_all();
    }
}

// A thread of the pool more, the lock held.
void BatchPlan::lend() {
    ThreadPool::shared().lend([this] { takeTasks(false); });
    ++state_->lent;
}

// The threads after the first: called on by the first, one after the other, so that the caller
// takes tasks at once, and without the plan's lock, which the threads called on want at once. One
// that cannot be started is not counted.
void BatchPlan::startThreads(unsigned n) {
    State& s = *state_;
    for (unsigned t = 0; t < n; ++t) {
        {
            const std::lock_guard lock(s.m);
            ++s.lent;
        }
        try {
            ThreadPool::shared().lend([this] { takeTasks(false); });
        } catch (const std::system_error&) {
            const std::lock_guard lock(s.m);
            --s.lent;
            s.workers -= n - t;
            break;
        }
    }
    const std::lock_guard lock(s.m);
    s.starting = false;
    s.changed.notify_all();
}

void BatchPlan::add(double cost, Task task) { push(false, cost, std::move(task)); }

void BatchPlan::addFirst(Task task) { push(true, 0, std::move(task)); }

void BatchPlan::push(bool first, double cost, Task task) {
    State& s = *state_;
    const std::lock_guard lock(s.m);
    if (s.failure) return;
    s.queue.push({first, cost, s.added++, std::move(task)});
    // While the plan runs, a thread more when every thread is busy and there is room for one.
    if (s.started && s.workers < s.maxWorkers && s.workers - s.running < s.queue.size()) {
        ++s.workers;
        lend();
    }
    s.changed.notify_all();
}

void BatchPlan::run(const ParallelOptions& options) {
    State& s = *state_;
    const bool callerTakes = !options.whileWaiting;
    {
        const std::lock_guard lock(s.m);
        if (s.started || s.queue.empty()) return;
        s.started = true;
        s.maxWorkers = std::max(1u, threadsOf(options));
        const unsigned first = static_cast<unsigned>(std::min<size_t>(s.maxWorkers, s.queue.size()));
        s.workers = first;
        const unsigned others = first - (callerTakes ? 1 : 0);
        if (others > 0) {
            s.starting = others > 1;
            ThreadPool::shared().lend([this, others] {
                if (others > 1) startThreads(others - 1);
                takeTasks(false);
            });
            ++s.lent;
        }
    }
    if (callerTakes) {
        takeTasks(true);
    } else {
        // The waiting side's first call at once (the events of a window are looked at during every
        // run, however short), then about every 20 ms.
        std::unique_lock lock(s.m);
        for (bool first = true; !s.done(); first = false) {
            if (!first && s.changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return s.done(); })) break;
            lock.unlock();
            try {
                options.whileWaiting();
            } catch (...) {
                // Also a failure of the waiting side ends the work that has not started.
                const std::lock_guard failed(s.m);
                s.fail(std::current_exception());
            }
            lock.lock();
        }
    }
    {
        // The plan's state lives until the threads have left it.
        std::unique_lock lock(s.m);
        s.changed.wait(lock, [&] { return !s.starting && s.lent == 0; });
    }
    if (s.failure) std::rethrow_exception(s.failure);
}

void parallelFor(size_t n, const std::function<void(size_t)>& work, const ParallelOptions& options) {
    BatchPlan plan;
    for (size_t i = 0; i < n; ++i) plan.add(1, [&work, i](BatchPlan&) { work(i); });
    plan.run(options);
}

void shareWithPlan(size_t n, const std::function<void(size_t)>& work, const ParallelOptions& alone) {
    BatchPlan* const plan = runningPlan;
    if (plan == nullptr || plan->state_->maxWorkers < 2 || n < 2) {
        if (threadsOf(alone) == 1 && !alone.whileWaiting) {
            for (size_t i = 0; i < n; ++i) work(i);
            return;
        }
        parallelFor(n, work, alone);
        return;
    }
    // Kept by every queued piece: one taken after the last index has run finds nothing to do and
    // leaves work alone, which may have ended with the caller.
    struct Shared {
        std::atomic<size_t> next{0};
        std::atomic<size_t> done{0};
        std::mutex m;
        std::exception_ptr failure;
    };
    const auto shared = std::make_shared<Shared>();
    const auto take = [n, &work](Shared& s) {
        for (size_t i; (i = s.next.fetch_add(1)) < n;) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(s.m);
                if (!s.failure) s.failure = std::current_exception();
            }
            if (s.done.fetch_add(1) + 1 == n) s.done.notify_all();
        }
    };
    const size_t helpers = std::min<size_t>(n - 1, plan->state_->maxWorkers - 1);
    for (size_t h = 0; h < helpers; ++h) plan->addFirst([shared, take](BatchPlan&) { take(*shared); });
    take(*shared);
    for (size_t d; (d = shared->done.load()) < n;) shared->done.wait(d);
    if (shared->failure) std::rethrow_exception(shared->failure);
}

}  // namespace dunaro
