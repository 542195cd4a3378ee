#pragma once
// The errors of the ACR computation, thrown as the engines' one error type with the source "ACR":
// an input it cannot work with (error 5), and a design that leaves the range of thicknesses the
// method is defined for (error 6, with a description that says which).
#include <string>

namespace dunaro::acr {

[[noreturn]] void throwInvalidInput();
[[noreturn]] void throwOutOfRange(const std::string& description);

inline void requireValid(bool condition) {
    if (!condition) throwInvalidInput();
}

}  // namespace dunaro::acr
