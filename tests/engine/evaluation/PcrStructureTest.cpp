// The structures of a PCR evaluation: the interfaces the analysis takes, the ACR's base on any
// subgrade as the ACR's own reference pavements have it, and the subgrade modulus of a CBR.
#include <gtest/gtest.h>

#include "engine/acr/FlexibleAcr.h"
#include "engine/evaluation/PcrStructure.h"

namespace dunaro {
namespace {

TEST(PcrStructure, TheSlabSlidesAndEveryOtherInterfaceIsBonded) {
    const PcrStructure s{{{400, 27579, 0.15}, {150, 2000, 0.2}, {200, 300, 0.35}}, 80, 0.4};
    using layered::Interface;
    const layered::Structure rigid = layeredStructure(s, true), flexible = layeredStructure(s, false);
    ASSERT_EQ(rigid.layers.size(), 3u);
    EXPECT_EQ(rigid.layers[0].below, Interface::Frictionless);
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(rigid.layers[i].below, Interface::Bonded);
    for (const layered::Layer& l : flexible.layers) EXPECT_EQ(l.below, Interface::Bonded);
    EXPECT_EQ(rigid.layers[1].modulus_mpa, 2000);
    EXPECT_EQ(rigid.subgrade.poisson, 0.4);
    EXPECT_EQ(subgradeDepth_mm(s), 750);
    const PcrStructure back = pcrStructureOf(flexible);
    ASSERT_EQ(back.layers.size(), 3u);
    EXPECT_EQ(back.layers[2].thickness_mm, 200);
    EXPECT_EQ(back.subgradeModulus_mpa, 80);
}

// The window's base is the ACR's: on a category's own subgrade it is the base of the ACR's
// reference pavement of that thickness.
TEST(PcrStructure, TheCrushedAggregateBaseIsTheAcrs) {
    const acr::FlexibleModel model;
    for (const acr::Category c : acr::kAllCategories) {
        for (const double base : {150.0, 500.0, 1200.0}) {
            const layered::Structure reference = acr::flexibleStructure(base, c, model.base);
            const std::vector<PcrLayer> layers = crushedAggregateBase(base, acr::subgradeModulus_mpa(c));
            ASSERT_EQ(layers.size() + 1, reference.layers.size());
            for (size_t i = 0; i < layers.size(); ++i) {
                EXPECT_EQ(layers[i].thickness_mm, reference.layers[i + 1].thickness_mm);
                EXPECT_EQ(layers[i].modulus_mpa, reference.layers[i + 1].modulus_mpa);
                EXPECT_EQ(layers[i].poisson, reference.layers[i + 1].poisson);
            }
        }
    }
    EXPECT_EQ(kAcrAsphalt.modulus_mpa, 1379);
    EXPECT_EQ(kAcrConcrete.poisson, 0.15);
}

TEST(PcrStructure, TheSubgradeModulusOfACbr) {
    // 1,500 psi per CBR point over 145.0377 psi per MPa.
    EXPECT_NEAR(subgradeModulusOfCbr_mpa(10), 103.42135507, 1e-7);
    EXPECT_NEAR(subgradeModulusOfCbr_mpa(3), 31.026406521, 1e-8);
}

}  // namespace
}  // namespace dunaro
