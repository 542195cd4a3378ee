#pragma once
// Influence table of the free-edge stress of a concrete slab on a dense-liquid subgrade.
// V(W, Z) is the cumulative influence of load over the rectangle between the edge and the point:
// Z runs along the edge from the evaluation point, W into the slab, both in radii of relative
// stiffness. V is 0 on the edge and on the line Z = 0; the rows W = 4 and W = 8 are equal, and so
// are the columns Z = 4 and Z = 8. The moment under a load region follows from a line integral of
// V around it (see EdgeStress).
#include "engine/core/Limits.h"

namespace dunaro {

constexpr int kInfluenceGridSize = 25;

struct InfluenceTable {
    OneBased<double, kInfluenceGridSize> Z;  // column grid, along the edge
    OneBased<double, kInfluenceGridSize> W;  // row grid, distance from the edge
    // V[r][c] = influence at (W[r], Z[c]).
    OneBased<OneBased<double, kInfluenceGridSize>, kInfluenceGridSize> V;
};

// The one table, built at compile time.
const InfluenceTable& influenceTable();

}  // namespace dunaro
