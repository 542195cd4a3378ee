#pragma once
// What the batch commands share: the aircraft of a whole library in library order, the work
// spread over all cores, and an aircraft name as one CSV field.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/aircraft/AircraftRecord.h"

namespace dunaro::cli {

// The records of every group of the library, in library order.
inline std::vector<int> libraryRecords(const AircraftLibrary& lib) {
    std::vector<int> records;
    for (int g = 1; g <= lib.LibGroupCount; ++g)
        for (int r = lib.LibGroupFirst[g]; r <= lib.groupLast(g); ++r) records.push_back(r);
    return records;
}

// Runs work(i) for i = 0 .. n-1 on all cores.
template <typename Work>
void parallelFor(size_t n, Work work) {
    std::atomic<size_t> next{0};
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next.fetch_add(1)) < n;) work(i);
        });
    for (auto& t : pool) t.join();
}

// The name quoted, a quote inside it doubled, so that any name stays one field.
inline std::string csvName(const std::string& name) {
    std::string field = "\"";
    for (const char ch : name) field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + '"';
}

}  // namespace dunaro::cli
