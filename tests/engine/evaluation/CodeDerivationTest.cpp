// The parts of an evaluated code at the boundaries of their categories.
#include <gtest/gtest.h>

#include "engine/evaluation/CodeDerivation.h"

namespace dunaro {
namespace {

TEST(CodeDerivation, ABoundaryTakesTheWeakerSubgradeCategory) {
    const struct {
        double cbr;
        char category;
    } cbrs[] = {{80, 'A'}, {13.01, 'A'}, {13, 'B'}, {8.01, 'B'}, {8, 'C'}, {4.01, 'C'}, {4, 'D'}, {2, 'D'}};
    for (const auto& c : cbrs) EXPECT_EQ(subgradeCategoryOfCbr(c.cbr), c.category) << "CBR " << c.cbr;
    const struct {
        double k;
        char category;
    } ks[] = {{1000, 'A'}, {442.1, 'A'}, {442, 'B'}, {221.1, 'B'}, {221, 'C'}, {92.1, 'C'}, {92, 'D'}, {50, 'D'}};
    for (const auto& c : ks) EXPECT_EQ(subgradeCategoryOfK(c.k), c.category) << "k " << c.k;
}

// The ACR's table states its ranges with the lower end included: a boundary is the stronger category.
TEST(CodeDerivation, APcrSubgradeCategoryByTheModulusTakesTheStrongerAtABoundary) {
    const struct {
        double modulus_mpa;
        char category;
    } cases[] = {{1000, 'A'}, {150, 'A'}, {149.99, 'B'}, {100, 'B'}, {99.99, 'C'}, {60, 'C'}, {59.99, 'D'}, {1, 'D'}};
    for (const auto& c : cases) EXPECT_EQ(subgradeCategoryOfModulus(c.modulus_mpa), c.category) << c.modulus_mpa << " MPa";
}

// Limits: Z 0.50 MPa (72.519 psi), Y 1.25 MPa (181.297 psi), X 1.75 MPa (253.816 psi); a pressure
// in psi counts to its tenth, as a check counts it.
TEST(CodeDerivation, TheTireCategoryIsTheMostRestrictiveThatAdmitsTheTraffic) {
    const auto psi = [](double v) { return TirePressure{v, PressureUnit::psi}; };
    const struct {
        std::vector<TirePressure> pressures;
        char category;
    } cases[] = {
        {{psi(72.5)}, 'Z'},         {{psi(72.6)}, 'Y'},  {{psi(181.3)}, 'Y'}, {{psi(181.4)}, 'X'},
        {{psi(253.8)}, 'X'},        {{psi(253.9)}, 'W'}, {{psi(60), psi(200), psi(100)}, 'X'},
        {{{1.75, PressureUnit::MPa}}, 'X'},
    };
    for (const auto& c : cases) EXPECT_EQ(tireCategoryForTraffic('F', c.pressures), c.category) << c.pressures.front().value;
    EXPECT_EQ(tireCategoryForTraffic('R', {psi(60)}), 'W');
}

TEST(CodeDerivation, TheNumberIsNeverAboveTheComputedStrength) {
    const struct {
        double strength;
        std::optional<double> number;
    } cases[] = {
        {52.0, 52}, {52.9, 52}, {52.999999, 52}, {51.99999999999, 52}, {1, 1}, {0.87, 0.8},
        {0.1, 0.1}, {0.099, std::nullopt}, {9999.9, 9999}, {10000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(codeNumber(c.strength), c.number) << c.strength;
}

}  // namespace
}  // namespace dunaro
