#pragma once
// The CBR curve of the flexible method: required CBR, as a ratio to the equivalent tire pressure,
// against the normalized thickness t / (alpha * sqrt(A)) (t in inches, A the tire contact area in
// square inches). 170 points; x increases strictly, y decreases except at point 71.
#include "engine/core/Limits.h"

namespace dunaro {

struct CbrPoint {
    double x;  // normalized thickness t / (alpha * sqrt(A))
    double y;  // CBR / p, p the equivalent tire pressure in psi
};

constexpr int kCbrCurvePoints = 170;

// Points 1..170 (element 0 unused).
extern const OneBased<CbrPoint, kCbrCurvePoints> kCBRCurve;

}  // namespace dunaro
