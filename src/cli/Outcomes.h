#pragma once
// The results of a command for one aircraft or, with --all, for every aircraft of the library:
// each aircraft's outcome in every output form, computed in a batch plan and printed in library
// order.
// Every aircraft keeps its row or object, a failed one with its error: the last CSV column
// "error", empty cells where no number was computed, an "error" key in JSON.
#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Batch.h"
#include "cli/CliSession.h"

namespace dunaro::cli {

// One aircraft's result of a command, as JSON, text and a CSV row, and what went wrong.
struct AircraftOutcome {
    std::string name;
    nlohmann::json json;              // null when there is nothing to give: {"aircraft": name} then
    std::string text;
    std::vector<std::string> cells;   // the CSV fields after the name, before "error"; missing ones are empty
    std::vector<std::string> messages;  // for standard error, each beginning with the name
    std::vector<std::string> errors;    // the same, one line each, for the error field and key

    // A failure in one part of the computation (where: "rigid pavement", or empty for the whole),
    // told in one line.
    void fail(std::string_view where, const std::string& message);
    // A failure thrown by the computation: a run-time fault of an engine with the "Unexpected
    // Error" text on standard error and its one-line form in the error field, any other error
    // with its message.
    void fail(std::string_view where, const std::exception& error);
    bool failed() const { return !errors.empty(); }
};

struct Outcomes {
    std::vector<AircraftOutcome> aircraft;
    double seconds = 0;  // wall time of the computation
};

// One aircraft's work for a command, in pieces that may run side by side (a pavement type, an ACR
// case), each with its estimated cost; its outcome is assembled from them once every piece of the
// batch has run. A piece keeps what it computes in state it shares with the assembly; what it
// throws is kept in its failure, for the assembly to report as the command reports its errors.
struct WorkPiece {
    double cost = 1;
    std::function<void()> run;
    std::exception_ptr failure;
};

struct AircraftWork {
    std::vector<WorkPiece> pieces;
    std::function<AircraftOutcome(const std::vector<WorkPiece>&)> outcome;
};

// The work of plan(record) for the aircraft named name or, with all, for every aircraft of the
// library, the pieces of all aircraft in one batch plan (the largest first, on every usable
// processor), the outcomes in library order. In a batch an aircraft whose planning or assembly
// throws keeps its outcome with the error; for one aircraft the error goes through.
template <typename Plan>
Outcomes computeOutcomes(const Session& session, bool all, const std::string& name, Plan plan) {
    Outcomes out;
    const auto started = std::chrono::steady_clock::now();
    const std::vector<int> records = all ? libraryRecords(session.library) : std::vector<int>{session.findAircraft(name)};
    const auto failedOutcome = [&](int record, const std::exception& e) {
        AircraftOutcome failed;
        failed.name = session.library[record].ACName;
        failed.fail("", e);
        return failed;
    };
    // Each aircraft's planning is a task of the batch too, ahead of every piece (it selects the
    // aircraft: a few milliseconds for the whole library, a share worth having of a batch that
    // takes tens), and adds the aircraft's pieces to the batch. The aircraft with the most tires
    // are planned first, and a piece larger than any planned before it is run at once by the
    // thread that planned it: so the largest (the C-5's slab design) starts at the beginning of
    // the batch, not after the whole library's planning. An aircraft of one piece is run at once
    // by its planner: the largest aircraft then run from the start on every thread, in the order
    // of their tires, and the last planned (the smallest) fill the end of the batch.
    std::vector<AircraftWork> work(records.size());
    std::vector<std::exception_ptr> unplanned(records.size());
    std::vector<size_t> planningOrder(records.size());
    for (size_t i = 0; i < records.size(); ++i) planningOrder[i] = i;
    std::stable_sort(planningOrder.begin(), planningOrder.end(), [&](size_t a, size_t b) {
        return session.library[records[a]].NTires > session.library[records[b]].NTires;
    });
    std::mutex largestLock;
    double largest = 0;  // the largest cost of a piece planned so far
    const auto runPiece = [](WorkPiece& piece) {
        try {
            piece.run();
        } catch (...) {
            piece.failure = std::current_exception();
        }
    };
    BatchPlan batch;
    for (const size_t i : planningOrder)
        batch.add(std::numeric_limits<double>::infinity(), [&, i](BatchPlan& more) {
            try {
                work[i] = plan(records[i]);
            } catch (...) {
                unplanned[i] = std::current_exception();
                return;
            }
            WorkPiece* now = nullptr;
            for (WorkPiece& piece : work[i].pieces)
                if (now == nullptr || piece.cost > now->cost) now = &piece;
            if (now != nullptr && work[i].pieces.size() > 1) {
                const std::lock_guard lock(largestLock);
                if (now->cost > largest)
                    largest = now->cost;
                else
                    now = nullptr;
            }
            for (WorkPiece& piece : work[i].pieces)
                if (&piece != now) more.add(piece.cost, [&piece, &runPiece](BatchPlan&) { runPiece(piece); });
            if (now != nullptr) runPiece(*now);
        });
    batch.run();
    out.aircraft.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            if (unplanned[i]) std::rethrow_exception(unplanned[i]);
            out.aircraft.push_back(work[i].outcome(work[i].pieces));
        } catch (const std::exception& e) {
            if (!all) throw;
            out.aircraft.push_back(failedOutcome(records[i], e));
        }
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return out;
}

struct OutcomeFormat {
    bool csv = false;
    std::string csvHeader;      // without the error column
    bool json = false;
    bool all = false;           // a list of JSON objects instead of one
    std::string textSeparator;  // printed after each aircraft's text
};

// Prints the outcomes (the errors on standard error) and returns the exit status: 1 when any
// aircraft failed, else 0.
int printOutcomes(const Outcomes& outcomes, const OutcomeFormat& format);

// The wall time of the computation on standard error (--timing): "computation time: 0.812 s for
// 135 aircraft", or for count pieces of another kind ("for 11 weights").
void printComputationTime(const Outcomes& outcomes);
void printComputationTime(double seconds, size_t count, std::string_view what = "aircraft");

}  // namespace dunaro::cli
