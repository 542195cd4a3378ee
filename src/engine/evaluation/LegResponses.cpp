#include "engine/evaluation/LegResponses.h"

#include "engine/acr/GearField.h"

namespace dunaro {

std::vector<layered::Response> LegResponses::underTires(const acr::AcrGear& gear, StopPoll& poll) const {
    const acr::GearField field(gear, structure_, depth_, side_, gear.tires, poll);
    std::vector<layered::Response> out;
    for (const acr::TirePosition& t : gear.tires) out.push_back(field.at(t));
    return out;
}

}  // namespace dunaro
