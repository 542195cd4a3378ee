#include "engine/core/ComputationError.h"

#include <new>

namespace dunaro {

ComputationError asComputationError(const std::exception& error) {
    if (const auto* e = dynamic_cast<const ComputationError*>(&error)) return *e;
    if (dynamic_cast<const std::out_of_range*>(&error)) return makeError(kErrSubscript, "DUNARO");
    if (dynamic_cast<const std::bad_alloc*>(&error)) return ComputationError(7, "DUNARO", "Out of memory");
    return ComputationError(kErrInvalidCall, "DUNARO", error.what());
}

}  // namespace dunaro
