// The responses the PCR inverts, accurate to 1e-5 relative: its fatigue relation multiplies a
// stress error about 48-fold into the CDF and the flexible failure law a strain error 8-fold, and
// the identities of a designed pavement must hold to 0.3 %. Checked against the closed form of a
// half-space (a stack of layers of one material is one), and on layered structures against the
// field integrated at each point on quadrature nodes of its own, without the radial grid, and on a
// grid and quadrature four times finer.
#include <cmath>
#include <gtest/gtest.h>

#include "BuiltinAircraft.h"
#include "engine/analysis/AcrAnalysis.h"
#include "engine/acr/GearField.h"
#include "engine/evaluation/LegResponses.h"
#include "engine/layered/RadialTable.h"

namespace dunaro {
namespace {

TEST(LegResponses, AStackOfOneMaterialIsTheHalfSpace) {
    NoRunControl quiet;
    StopPoll poll(quiet);
    const double E = 100, nu = 0.35, q = 1.5;
    layered::Structure s;
    s.layers = {{100, E, nu}, {250, E, nu}, {400, E, nu}};
    s.subgrade = {E, nu};
    acr::AcrGear single = acr::standardSingleWheel(20000);
    const double a = single.contactRadius_mm();
    for (const double z : {100.0, 350.0, 750.0}) {
        // Under the centre of a uniform pressure on a circle (Love): vertical and radial stress,
        // and the vertical strain of Hooke's law.
        const double R = std::hypot(a, z), c = z / R;
        const double sz = -q * (1 - c * c * c);
        const double sr = -q / 2 * ((1 + 2 * nu) - 2 * (1 + nu) * c + c * c * c);
        const double ezz = (sz - 2 * nu * sr) / E;
        const LegResponses responses(s, z, layered::Side::Below);
        const layered::Response r = responses.underTires(single, poll).front();
        EXPECT_NEAR(r.szz, sz, 1e-6 * std::abs(sz)) << z;
        EXPECT_NEAR(r.sxx, sr, 1e-6 * std::abs(sr)) << z;
        EXPECT_NEAR(r.ezz, ezz, 1e-6 * std::abs(ezz)) << z;
    }
}

// What the two methods read: the vertical strain at the top of the subgrade of a flexible
// structure, and the principal tension at the bottom of a slab sliding on a base.
TEST(LegResponses, TheGearsResponsesAreThoseIntegratedAtEachPoint) {
    NoRunControl quiet;
    StopPoll poll(quiet);
    layered::Structure flexible;
    flexible.layers = {{90, 1379, 0.35}, {300, 450, 0.35}, {350, 180, 0.35}};
    flexible.subgrade = {60, 0.35};
    layered::Structure rigid;
    rigid.layers = {{380, 27579, 0.15, layered::Interface::Frictionless}, {200, 1500, 0.2}};
    rigid.subgrade = {90, 0.4};
    const struct {
        const layered::Structure* s;
        double z;
        layered::Side side;
    } cases[] = {{&flexible, 740, layered::Side::Below}, {&rigid, 380, layered::Side::Above}};
    for (const char* name : {"B737-800", "B767-300 ER", "B777-300 ER"}) {
        const AnalysisAircraft aircraft = builtinAircraft(name);
        const acr::AcrGear heaviest = acrGearOf(aircraft, 2 * aircraft.gear.GrossWeight);
        for (const auto& c : cases) {
            const LegResponses responses(*c.s, c.z, c.side);
            // A grid and quadrature panels four times finer: a basis for a quarter of the depth.
            const layered::RadialBasis finer(heaviest.contactRadius_mm(), acr::footprintReach(heaviest), c.z / 4);
            for (const double share : {0.4, 1.0, 2.0}) {
                const acr::AcrGear gear = acrGearOf(aircraft, share * aircraft.gear.GrossWeight);
                const std::vector<layered::Response> r = responses.underTires(gear, poll);
                const layered::RadialTable fine(*c.s, finer, c.z, c.side, gear.contactRadius_mm());
                for (size_t i = 0; i < gear.tires.size(); ++i) {
                    SCOPED_TRACE(std::string(name) + " at " + std::to_string(share) + " of its weight, tire " + std::to_string(i));
                    const double x = gear.tires[i].x_mm, y = gear.tires[i].y_mm;
                    for (const layered::Response& other :
                         {layered::responseAt(*c.s, gear.loads(), x, y, c.z, c.side), layered::responseAt(fine, gear.loads(), x, y)}) {
                        EXPECT_NEAR(r[i].ezz, other.ezz, 1e-5 * std::abs(other.ezz));
                        const double tension = layered::principalHorizontalStress(other);
                        EXPECT_NEAR(layered::principalHorizontalStress(r[i]), tension, 1e-5 * std::abs(tension));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace dunaro
