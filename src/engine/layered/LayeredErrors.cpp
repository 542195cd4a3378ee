#include "engine/layered/LayeredErrors.h"

#include "engine/core/ComputationError.h"

namespace dunaro::layered {

namespace {
constexpr const char* kSource = "LayeredElastic";
}

void throwInvalidInput() { throw makeError(kErrInvalidCall, kSource); }

void throwOverflow() { throw makeError(kErrOverflow, kSource); }

}  // namespace dunaro::layered
