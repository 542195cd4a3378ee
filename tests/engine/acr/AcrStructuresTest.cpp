#include "engine/acr/AcrStructures.h"

#include <gtest/gtest.h>

namespace dunaro::acr {
namespace {

TEST(AcrStructures, RigidSlabSlipsOnTheSubgradeOfItsCategory) {
    const layered::Structure s = rigidStructure(350, Category::C);
    ASSERT_EQ(s.layers.size(), 1u);
    EXPECT_EQ(s.layers[0].thickness_mm, 350);
    EXPECT_EQ(s.layers[0].modulus_mpa, 27579);
    EXPECT_EQ(s.layers[0].poisson, 0.15);
    EXPECT_EQ(s.layers[0].below, layered::Interface::Frictionless);
    EXPECT_EQ(s.subgrade.modulus_mpa, 80);
    EXPECT_EQ(s.subgrade.poisson, 0.40);
    EXPECT_EQ(subgradeModulus_mpa(Category::A), 200);
    EXPECT_EQ(subgradeModulus_mpa(Category::B), 120);
    EXPECT_EQ(subgradeModulus_mpa(Category::D), 50);
}

TEST(AcrStructures, BaseModulusOfEachCandidate) {
    // Worked by hand: Barker and Brabston for 20 in on 7,252 psi: 1 + 10.52 x 1.30103 - 2.10 x
    // 3.86046 x 1.30103 = 4.13945; for 300 mm (11.81 in) on 29,008 psi: 2.23177. Sublayers of
    // 200 mm: 0.2 x 200^0.45 = 2.17017 each; a 100 mm base would take 1.585, kept at 2.
    const struct {
        const char* what;
        double base;
        Category c;
        BaseModulus model;
        std::vector<double> moduli;  // from the top of the base down
    } cases[] = {
        {"Barker-Brabston D", 508, Category::D, BaseModulus::BarkerBrabston, {206.9727}},
        {"Barker-Brabston A", 300, Category::A, BaseModulus::BarkerBrabston, {446.3531}},
        {"Barker-Brabston under an inch", 10, Category::A, BaseModulus::BarkerBrabston, {200}},
        {"fixed", 900, Category::B, BaseModulus::Fixed, {300}},
        {"three sublayers", 600, Category::D, BaseModulus::Sublayered, {511.0348, 235.4816, 108.5084}},
        {"one thin sublayer", 100, Category::D, BaseModulus::Sublayered, {100}},
    };
    for (const auto& c : cases) {
        const layered::Structure s = flexibleStructure(c.base, c.c, c.model);
        ASSERT_EQ(s.layers.size(), 1 + c.moduli.size()) << c.what;
        EXPECT_EQ(s.layers[0].thickness_mm, 76) << c.what;
        EXPECT_EQ(s.layers[0].modulus_mpa, 1379) << c.what;
        double base = 0;
        for (size_t i = 0; i < c.moduli.size(); ++i) {
            EXPECT_NEAR(s.layers[i + 1].modulus_mpa, c.moduli[i], 1e-3) << c.what << " sublayer " << i;
            EXPECT_EQ(s.layers[i + 1].below, layered::Interface::Bonded) << c.what;
            base += s.layers[i + 1].thickness_mm;
        }
        EXPECT_NEAR(base, c.base, 1e-9) << c.what;
        EXPECT_EQ(s.subgrade.modulus_mpa, subgradeModulus_mpa(c.c)) << c.what;
        EXPECT_EQ(s.subgrade.poisson, 0.35) << c.what;
    }
    EXPECT_EQ(flexibleStructure(0, Category::A, BaseModulus::BarkerBrabston).layers.size(), 1u);
}

}  // namespace
}  // namespace dunaro::acr
