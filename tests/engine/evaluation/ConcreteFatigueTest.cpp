// The fatigue relation of concrete at stress ratios on its three pieces, worked out by hand from
// its stated form; R = 5.50 MPa under the ACR's 2.75 MPa is the example of the method's note.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/evaluation/ConcreteFatigue.h"

namespace dunaro {
namespace {

TEST(ConcreteFatigue, CoveragesOnEachPieceOfTheRelation) {
    const struct {
        double stressRatio;
        std::optional<double> coverages;
    } cases[] = {
        {0, std::nullopt},       {0.3, std::nullopt},          {0.45, std::nullopt},       {0.46, 14335235.917589864},
        {0.5, 762042.7900551653}, {0.549999, 124529.55006184154}, {0.55, 124351.20555305034}, {0.6, 30959.93213309174},
        {0.8, 118.95973827019924}, {1.0, 0.4570881896148752},
    };
    for (const auto& c : cases) {
        const std::optional<double> n = pcaFatigueCoverages(c.stressRatio);
        ASSERT_EQ(n.has_value(), c.coverages.has_value()) << c.stressRatio;
        if (n) {
            EXPECT_NEAR(*n, *c.coverages, 1e-12 * *c.coverages) << c.stressRatio;
        }
    }
    EXPECT_NEAR(*pcaFatigueCoverages(2.75 / 5.50), 762043, 0.5);
}

// A higher stress ratio never allows more coverages, across the pieces' joint at 0.55.
TEST(ConcreteFatigue, FewerCoveragesAtEveryHigherStressRatio) {
    double before = HUGE_VAL;
    for (double sr = 0.4501; sr < 1.2; sr += 0.0001) {
        const double n = *pcaFatigueCoverages(sr);
        EXPECT_LT(n, before) << sr;
        before = n;
    }
}

}  // namespace
}  // namespace dunaro
