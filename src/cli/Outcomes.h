#pragma once
// The results of a command for one aircraft or, with --all, for every aircraft of the library:
// each aircraft's outcome in every output form, computed in parallel and printed in library order.
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Batch.h"
#include "cli/CliSession.h"

namespace dunaro::cli {

// One aircraft's result of a command, as JSON, text and a CSV row, and what went wrong.
struct AircraftOutcome {
    nlohmann::json json;  // null when there is nothing to give
    std::string text, csv;
    std::string error;    // empty when the computation succeeded
};

struct Outcomes {
    std::vector<AircraftOutcome> aircraft;
    double seconds = 0;  // wall time of the computation
};

// compute(record) for the aircraft named name or, with all, for every aircraft of the library.
template <typename Compute>
Outcomes computeOutcomes(const Session& session, bool all, const std::string& name, Compute compute) {
    Outcomes out;
    const auto started = std::chrono::steady_clock::now();
    if (all) {
        const std::vector<int> records = libraryRecords(session.library);
        out.aircraft.resize(records.size());
        parallelFor(records.size(), [&](size_t i) { out.aircraft[i] = compute(records[i]); });
    } else {
        out.aircraft.push_back(compute(session.findAircraft(name)));
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return out;
}

struct OutcomeFormat {
    bool csv = false;
    std::string csvHeader;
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
