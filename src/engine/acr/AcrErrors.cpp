#include "engine/acr/AcrErrors.h"

#include "engine/core/ComputationError.h"

namespace dunaro::acr {

namespace {
constexpr const char* kSource = "ACR";
}

void throwInvalidInput() { throw makeError(kErrInvalidCall, kSource); }

void throwOutOfRange(const std::string& description) { throw ComputationError(kErrOverflow, kSource, description); }

}  // namespace dunaro::acr
