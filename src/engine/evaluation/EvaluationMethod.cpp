#include "engine/evaluation/EvaluationMethod.h"

#include "engine/evaluation/PcnMethods.h"
#include "engine/evaluation/PcrMethods.h"

namespace dunaro {

const std::vector<double>& EvaluationMethod::positions_mm() const {
    static const std::vector<double> kMostLoadedPoint;
    return kMostLoadedPoint;
}

std::unique_ptr<EvaluationMethod> evaluationMethodFor(const EvaluationInput& input) {
    if (const auto* f = std::get_if<FlexiblePcnPavement>(&input.pavement)) return flexiblePcnMethod(*f, input.alpha);
    if (const auto* r = std::get_if<RigidPcnPavement>(&input.pavement)) return rigidPcnMethod(*r);
    if (const auto* f = std::get_if<FlexiblePcrPavement>(&input.pavement)) return flexiblePcrMethod(*f, input.traffic);
    return rigidPcrMethod(std::get<RigidPcrPavement>(input.pavement));
}

}  // namespace dunaro
