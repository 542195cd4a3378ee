#pragma once
// Independent pieces of work spread over the processors: batches of computations (the engines are
// pure functions, safe on any thread) such as the whole library's on the command line, the fleet
// table of the strength analysis and the weights of a rating curve.
//
// A batch is planned (BatchPlan): each task carries an estimate of its cost, the largest run first,
// so that the longest pieces do not start last and leave the other processors idle at the end
// (one large aircraft near the end of the library order caps a batch handed out in that order). A
// task may add further tasks to its plan, e.g. the two weight searches of a check once its rating
// at the record's weight is known. Results go into slots the caller gives each task, so they come
// back in the caller's order whatever order the tasks ran in.
#include <cstddef>
#include <functional>
#include <memory>

namespace dunaro {

// The processors this process may run on (its CPU affinity, as taskset or a container limits
// it), at least 1.
unsigned usableProcessors();

// Starts, in the background, the threads that plans on every usable processor take their tasks
// on, ahead of the first plan: the plans keep their threads for the life of the process, and a
// command line run asks for them before it reads its library.
void startThreadsAhead();

struct ParallelOptions {
    unsigned threads = 0;  // 0: one per usable processor
    // When given, the calling thread calls it at once and then about every 20 ms until the work is
    // done (the window lets its pending events run there, so that a stop button can be clicked).
    // The work then always runs on threads of its own, also with one thread.
    std::function<void()> whileWaiting;
};

// The threads the options ask for: threads, or one per usable processor.
inline unsigned threadsOf(const ParallelOptions& options) {
    return options.threads != 0 ? options.threads : usableProcessors();
}

class BatchPlan {
public:
    using Task = std::function<void(BatchPlan&)>;

    BatchPlan();
    ~BatchPlan();
    BatchPlan(const BatchPlan&) = delete;
    BatchPlan& operator=(const BatchPlan&) = delete;

    // Adds a task with its estimated cost (in any unit, the same for the whole plan; > 0). Safe to
    // call from a running task of this plan: the task is then run in this plan's run().
    void add(double cost, Task task);

    // Runs every task, the largest estimated cost first (equal costs in the order they were
    // added), on up to options.threads threads, no more of them than there is work for, and
    // returns when every task has returned; tasks must be safe to run at the same time. Without
    // whileWaiting the calling thread is one of the threads and takes tasks at once, while the
    // others are started; a thread other than the caller ends when nothing is queued. When a task
    // (or whileWaiting) throws,
    // the tasks not yet started are dropped and the first exception is thrown again here, after
    // every thread ended. A plan runs once.
    void run(const ParallelOptions& options = {});

private:
    friend void shareWithPlan(size_t, const std::function<void(size_t)>&, const ParallelOptions&);
    struct State;
    void addFirst(Task task);
    void push(bool first, double cost, Task task);
    void takeTasks(bool stay);
    void startThreads(unsigned n);
    void lend();
    std::unique_ptr<State> state_;
};

// Runs work(i) for i = 0 .. n-1 as a plan of equal costs (so in index order), with the failure
// rule of BatchPlan::run.
void parallelFor(size_t n, const std::function<void(size_t)>& work, const ParallelOptions& options = {});

// The same on all usable processors (threads = 0) or on the given number of threads.
inline void parallelFor(size_t n, const std::function<void(size_t)>& work, unsigned threads) {
    parallelFor(n, work, ParallelOptions{threads, {}});
}

// Runs work(i) for i = 0 .. n-1 on the calling thread and, when that thread runs a task of a plan
// of several threads, also on the plan's threads as they come free: the pieces are queued ahead of
// every task of the plan, and each thread takes the next index not yet taken. Returns when every
// index has run; throws the first exception of work, after every index has run. For a long chain
// of steps of one task that would otherwise end the plan late (the largest gear's grid scans and
// orientation searches in a batch), each step's independent parts given to the whole plan, on its
// threads rather than on threads more than the processors. Outside such a plan the indices run as
// parallelFor runs them on alone's threads.
void shareWithPlan(size_t n, const std::function<void(size_t)>& work, const ParallelOptions& alone = {1, {}});

// Runs work once on a thread of its own while the calling thread calls whileWaiting (a window's
// long computation, whose stop button stays clickable); throws what work threw.
inline void runBesideCaller(const std::function<void()>& work, std::function<void()> whileWaiting) {
    parallelFor(1, [&](size_t) { work(); }, ParallelOptions{1, std::move(whileWaiting)});
}

}  // namespace dunaro
