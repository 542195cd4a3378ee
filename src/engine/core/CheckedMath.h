#pragma once
// Arithmetic of the engines that reports a run-time fault instead of producing an infinity or a
// NaN: each operation checks its operands (or its result) and throws the ComputationError that the
// "Unexpected Error" box shows. source names the procedure in which the fault occurred.
#include <cmath>

#include "engine/core/ComputationError.h"

namespace dunaro {

// x / y. A zero divisor is a division by zero (11); 0 / 0 has no value at all and is reported as
// an overflow (6), as is a quotient too large for a double.
inline double checkedDivide(double x, double y, const char* source) {
    if (y == 0) throw makeError(x == 0 ? kErrOverflow : kErrDivisionByZero, source);
    const double q = x / y;
    if (!std::isfinite(q)) throw makeError(kErrOverflow, source);
    return q;
}

// Square root; a negative (or NaN) argument is an invalid argument (5).
inline double checkedSqrt(double x, const char* source) {
    if (!(x >= 0)) throw makeError(kErrInvalidCall, source);
    return std::sqrt(x);
}

// Natural logarithm; an argument that is not positive is an invalid argument (5).
inline double checkedLog(double x, const char* source) {
    if (!(x > 0)) throw makeError(kErrInvalidCall, source);
    return std::log(x);
}

// A value that must stay finite: an infinity is an overflow (6), a NaN an invalid argument (5).
inline double checkedFinite(double x, const char* source) {
    if (std::isnan(x)) throw makeError(kErrInvalidCall, source);
    if (std::isinf(x)) throw makeError(kErrOverflow, source);
    return x;
}

// A count held as a 16-bit signed integer: rounded halves to even; outside -32768..32767 it
// overflows (6).
inline int checkedInt16(double x, const char* source) {
    const double r = std::nearbyint(checkedFinite(x, source));
    if (r < -32768 || r > 32767) throw makeError(kErrOverflow, source);
    return static_cast<int>(r);
}

}  // namespace dunaro
