#include "engine/evaluation/ConcreteFatigue.h"

#include <cmath>

namespace dunaro {

std::optional<double> pcaFatigueCoverages(double stressRatio) {
    if (stressRatio <= kFatigueEnduranceRatio) return std::nullopt;
    if (stressRatio >= 0.55) return std::pow(10.0, 11.737 - 12.077 * stressRatio);
    return std::pow(4.2577 / (stressRatio - 0.4325), 3.268);
}

}  // namespace dunaro
