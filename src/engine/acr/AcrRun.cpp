#include "engine/acr/AcrRun.h"

#include <string>

namespace dunaro::acr {

namespace {

std::string progressText(Pavement p, Category c) {
    return std::string("Computing the ") + (p == Pavement::Flexible ? "flexible" : "rigid") +
           " ACR for subgrade category " + std::string(categoryLetter(c));
}

}  // namespace

std::optional<layered::Structure> referenceStructure(const AcrResult& result, Pavement pavement, Category c) {
    const size_t i = static_cast<size_t>(categoryIndex(c));
    if (pavement == Pavement::Flexible) {
        if (!result.flexible[i]) return std::nullopt;
        return flexibleStructure(result.flexible[i]->base_mm, c, result.flexibleModel.base);
    }
    if (!result.rigid[i]) return std::nullopt;
    return rigidStructure(result.rigid[i]->slab_mm, c);
}

std::vector<AcrCase> acrCases(const AcrOptions& options) {
    std::vector<AcrCase> cases;
    for (const Pavement p : {Pavement::Flexible, Pavement::Rigid})
        if (p == Pavement::Flexible ? options.flexible : options.rigid)
            for (const Category c : options.categories) cases.push_back({p, c});
    return cases;
}

AcrResult emptyAcrResult(const AcrGear& gear, const FlexibleModel& model) {
    AcrResult result;
    result.gear = gear;
    result.flexibleModel = model;
    return result;
}

void computeAcrCase(AcrResult& into, const AcrCase& c, StopPoll& poll) {
    const size_t i = static_cast<size_t>(categoryIndex(c.category));
    if (c.pavement == Pavement::Flexible) into.flexible[i] = flexibleAcr(into.gear, c.category, into.flexibleModel, poll);
    else into.rigid[i] = rigidAcr(into.gear, c.category, poll);
}

AcrResult computeAcr(const AcrGear& gear, const AcrOptions& options, RunControl& control, const AcrObserver& onCategory) {
    checkGear(gear);
    AcrResult result = emptyAcrResult(gear, options.flexibleModel);
    StopPoll poll(control);
    for (const AcrCase& c : acrCases(options)) {
        control.setProgressText(progressText(c.pavement, c.category));
        try {
            computeAcrCase(result, c, poll);
        } catch (const AnalysisStopped&) {
            control.acknowledgeStop();
            result.stopped = true;
            return result;
        }
        if (onCategory) onCategory(c.pavement, c.category, result);
    }
    return result;
}

}  // namespace dunaro::acr
