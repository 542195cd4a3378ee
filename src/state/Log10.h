#pragma once
// Base-10 logarithm as the design methods define it: the natural logarithm divided by
// 2.30258509299405. A value that is not positive (or NaN) is an invalid argument (error 5).
#include <cmath>
#include <string>

#include "state/ComputationError.h"

namespace dunaro {

inline double Log10(double x, const std::string& source = "Log10") {
    if (!(x > 0) || std::isinf(x)) throw makeError(kErrInvalidCall, source);
    return std::log(x) / 2.30258509299405;
}

}  // namespace dunaro
