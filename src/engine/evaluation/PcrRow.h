#pragma once
// A traffic row's aircraft as the PCR methods compute with it: with the loads the ACR takes (those
// of the ACN computation), at any gross weight with the record's tire pressure kept (the contact
// area follows the load, as in the ACN mode and as the checks against a PCR take an aircraft at
// another weight), its gear's responses on the evaluated structure at the one depth the method
// reads, and its ACR on the standard subgrade of the evaluated category.
#include <functional>
#include <span>
#include <vector>

#include "engine/acr/AcrGear.h"
#include "engine/analysis/Analysis.h"
#include "engine/evaluation/EvaluationInput.h"
#include "engine/evaluation/EvaluationMethod.h"
#include "engine/evaluation/LegResponses.h"

namespace dunaro {

// The gross weights a row's maximum allowable weight is searched between, as multiples of its
// record's gross weight (up to the row's own weight where that lies higher).
inline constexpr double kLightestSearched = 0.1, kHeaviestSearched = 5;

class PcrRow : public RowModel {
public:
    double ratingAt(double weightLb) override;

protected:
    // The gear's responses at depth_mm of the structure (on the given side of an interface), read
    // under the tire centres.
    PcrRow(const TrafficRow& row, const layered::Structure& structure, double depth_mm, layered::Side side, char pavement,
           char subgrade, RunControl& control);

    // The ACR's gear at a gross weight, lb, and its responses under its tire centres, in the
    // order of the tires. Throws AnalysisStopped when the run was stopped, AnalysisError when the
    // gear cannot be derived at the weight or the layered analysis cannot serve it on the
    // structure (a wide gear on a thin pavement).
    acr::AcrGear gearAt(double weightLb) const;
    std::vector<layered::Response> underTires(const acr::AcrGear& gear) const;

    // The gross weight at which damageAt (> 0, growing with the weight; 0 where it does no damage)
    // is 1, to 1e-10 relative. Throws AnalysisError (naming the range searched) when no weight
    // between kLightestSearched and the highest searched gives it.
    double weightOfUnitDamage(const std::function<double(double weightLb)>& damageAt) const;

    const AnalysisAircraft& aircraft() const { return aircraft_; }
    double rowWeightLb() const { return rowWeightLb_; }
    RunControl& control() const { return control_; }

private:
    AnalysisAircraft aircraft_;  // loaded for the ACN computation, at the record's gross weight
    AnalysisSettings settings_;  // of its ACN computation (the ACR reads none)
    double rowWeightLb_;
    char pavement_, subgrade_;
    RunControl& control_;
    LegResponses responses_;
};

}  // namespace dunaro
