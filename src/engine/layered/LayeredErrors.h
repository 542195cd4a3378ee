#pragma once
// The errors of the layered elastic analysis, thrown as the engines' one error type with the source
// "LayeredElastic": a bad input (error 5) and a result that is not finite (error 6).

namespace dunaro::layered {

[[noreturn]] void throwInvalidInput();
[[noreturn]] void throwOverflow();

// Throws error 5 unless the condition holds (a NaN fails every comparison, so it is rejected too).
inline void require(bool condition) {
    if (!condition) throwInvalidInput();
}

}  // namespace dunaro::layered
