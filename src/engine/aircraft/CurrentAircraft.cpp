#include "engine/aircraft/CurrentAircraft.h"

namespace dunaro {

void CategoryResults::clearFlexible() {
    CatCBR.fill(0);
    FlexThickness.fill(0);
    ACNFlex.fill(0);
}

void CategoryResults::clearRigid() {
    CatK.fill(0);
    RigidThickness.fill(0);
    ACNRigid.fill(0);
}

}  // namespace dunaro
