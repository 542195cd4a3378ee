#pragma once
// The pavement structure of the layered elastic analysis: layers of finite thickness, listed from
// the surface down, on an elastic half-space (the subgrade). Each material is linear elastic,
// homogeneous and isotropic.
//
// Units: thicknesses and depths in mm, moduli in MPa; Poisson's ratios 0 to 0.5 (0.5 is the
// incompressible limit, which the formulation handles as any other value).
//
// Depth z is measured downwards from the surface (z = 0). Interface i lies at the depth
// h_1 + ... + h_i, summed from the top in this order.
#include <vector>

namespace dunaro::layered {

// The contact of a layer with the material under it. Bonded: full continuity of displacements
// and tractions. Frictionless: continuity of the vertical displacement and the vertical stress,
// no shear stress on either face, free slip.
enum class Interface { Bonded, Frictionless };

struct Layer {
    double thickness_mm = 0;  // > 0
    double modulus_mpa = 0;   // > 0
    double poisson = 0;       // 0 .. 0.5
    Interface below = Interface::Bonded;  // contact with the next layer or the half-space
};

struct HalfSpace {
    double modulus_mpa = 0;  // > 0
    double poisson = 0;      // 0 .. 0.5
};

struct Structure {
    std::vector<Layer> layers;  // from the surface down; none: the half-space alone
    HalfSpace subgrade;
};

// Which material a point at an interface depth belongs to: Below (the default, e.g. the top of the
// subgrade) or Above (e.g. the bottom of a slab). A depth within 1e-9 mm of an interface is at it.
// Inside a layer the side has no effect.
enum class Side { Below, Above };

constexpr int kMaxLayers = 40;
constexpr double kInterfaceTolerance_mm = 1e-9;

// Throws ComputationError 5 for fewer than 0 or more than kMaxLayers layers, a thickness or a
// modulus not > 0, a Poisson's ratio outside 0 .. 0.5, any NaN or infinity.
void checkStructure(const Structure& s);

// The material and place of a depth: the layer index (layers.size() for the half-space), the
// distance from the top of that layer and, for a layer, to its bottom.
struct DepthPoint {
    int layer = 0;
    double fromTop_mm = 0;
    double toBottom_mm = 0;  // 0 in the half-space
    double modulus_mpa = 0;
    double poisson = 0;
};

// z >= 0 (mm), finite; throws ComputationError 5 otherwise. The structure must have been checked.
DepthPoint locateDepth(const Structure& s, double z_mm, Side side);

}  // namespace dunaro::layered
