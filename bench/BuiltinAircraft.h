#pragma once
// A built-in aircraft as selecting it gives it to the analyses (gear geometry, default response
// grid, pass-to-coverage), so the engines are timed on exactly the inputs the program gives them.
#include <stdexcept>
#include <string>

#include "engine/analysis/Analysis.h"
#include "engine/library/BuiltinLibrary.h"

namespace dunaro {

// acnMode false: selected in the Pavement Thickness mode.
inline AnalysisAircraft builtinAircraft(const std::string& name, bool acnMode = true) {
    const int record = findRecordByName(builtinLibrary(), name);
    if (record == 0) throw std::runtime_error("no built-in aircraft " + name);
    return aircraftFromRecord(builtinLibrary(), record, acnMode);
}

}  // namespace dunaro
