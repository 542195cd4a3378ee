#pragma once
// The error number a call raises, for tables of bad inputs.
#include <functional>

#include "engine/core/ComputationError.h"

namespace dunaro::testing {

// The number of the ComputationError that f throws; 0 when it throws none.
inline int errorNumberOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ComputationError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace dunaro::testing
