#pragma once
// What the batch commands share: the aircraft of a whole library in library order
// (libraryRecords), the work spread over all cores (parallelFor), and an aircraft name as one CSV
// field.
#include <string>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/core/ParallelFor.h"

namespace dunaro::cli {

// The name quoted, a quote inside it doubled, so that any name stays one field.
inline std::string csvName(const std::string& name) {
    std::string field = "\"";
    for (const char ch : name) field += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return field + '"';
}

}  // namespace dunaro::cli
