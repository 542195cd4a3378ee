#include "engine/evaluation/CodeDerivation.h"

#include <algorithm>
#include <cmath>

#include "engine/strength/StrengthCheck.h"

namespace dunaro {

namespace {

// The category of value by the lower ends of A, B and C; a value at an end takes the category
// below it.
char categoryAbove(double value, double aAbove, double bAbove, double cAbove) {
    if (value > aAbove) return 'A';
    if (value > bAbove) return 'B';
    if (value > cAbove) return 'C';
    return 'D';
}

}  // namespace

char subgradeCategoryOfCbr(double cbr) { return categoryAbove(cbr, 13, 8, 4); }

char subgradeCategoryOfK(double kPci) { return categoryAbove(kPci, 442, 221, 92); }

char subgradeCategoryOfModulus(double modulus_mpa) {
    if (modulus_mpa >= 150) return 'A';
    if (modulus_mpa >= 100) return 'B';
    if (modulus_mpa >= 60) return 'C';
    return 'D';
}

char tireCategoryForTraffic(char pavement, const std::vector<TirePressure>& tirePressures) {
    if (pavement != 'F') return 'W';
    for (const char category : {'Z', 'Y', 'X'}) {
        StrengthCode code;
        code.tire = category;
        const double limit = *tirePressureLimitMpa(code);
        if (std::ranges::all_of(tirePressures, [&](const TirePressure& p) { return tireWithinLimit(p, limit); }))
            return category;
    }
    return 'W';
}

std::optional<double> codeNumber(double strength) {
    if (!std::isfinite(strength)) return std::nullopt;
    const double lifted = strength * (1 + kLimitAllowance);
    const double number = lifted >= 1 ? std::floor(lifted) : std::floor(lifted * 10) / 10;
    if (number < 0.1 || number > 9999) return std::nullopt;
    return number;
}

}  // namespace dunaro
