#pragma once
// The ACR of an aircraft through the analysis interface (Analysis.h): the aircraft as the window
// and the command line hold it (English units, loaded for the ACN computation) turned into the
// ACR's gear in SI, the eight ratings with their details report, and the rating of one case at
// another gross weight for the checks against a PCR.
#include <atomic>
#include <string>
#include <vector>

#include "engine/acr/AcrRun.h"
#include "engine/analysis/Analysis.h"

namespace dunaro {

struct AcrSettings {
    bool flexible = true, rigid = true;
    acr::FlexibleModel flexibleModel;  // the calibrated choices unless a study asks for others
};

// The critical main gear leg of the aircraft for the ACR: the wheels of its evaluation gear (one
// main leg; X along the direction of travel, Y across), the gross weight, the percentage on the
// main gears and their number, and the tire pressure, converted to mm, kg and MPa. The loads are
// those of the ACN computation, as the ACR classifies the aircraft as the ACN does: an aircraft
// loaded for the Pavement Thickness mode is refused. Throws AnalysisError (with a message for the
// user) for that, and for a gear without wheels, a weight, percentage, number of gears or tire
// pressure that is not a number above 0.
acr::AcrGear acrGearOf(const AnalysisAircraft& aircraft);
// The same at another gross weight, lb (the percentage on the main gears and the tire pressure
// as they are).
acr::AcrGear acrGearOf(const AnalysisAircraft& aircraft, double grossWeightLb);

struct AcrAnalysis {
    acr::AcrResult engine;  // per pavement type and category A..D; the gear in SI
    std::string details;    // the ACR details report
};

// The options of the ACR run the settings ask for.
acr::AcrOptions acrOptionsOf(const AcrSettings& settings);

// The flexible and rigid ACRs of categories A to D (the pavement types settings asks for), one
// case after the other. A run the user stopped (RunControl) returns what it finished,
// engine.stopped set. Throws AnalysisError as acrGearOf does, ComputationError on a run-time fault.
AcrAnalysis analyzeAcr(const AnalysisAircraft& aircraft, const AcrSettings& settings, RunControl& control);

// The cases of analyzeAcr for a caller that runs them side by side, with each other and with
// other work (the ACR window computes its eight ratings beside its ACNs and curves): the same
// digits as analyzeAcr, whatever the order and the threads.
class AcrCaseRun {
public:
    // Throws AnalysisError as acrGearOf does and ComputationError for a gear the ACR cannot work
    // with, before any case is computed.
    AcrCaseRun(const AnalysisAircraft& aircraft, const AcrSettings& settings);

    // The cases: the flexible categories A to D, then the rigid ones (those settings asks for).
    size_t size() const { return cases_.size(); }
    // Computes case i; safe beside the other cases. A stop control asks for leaves the case empty
    // and the run stopped (and returns false); throws ComputationError as analyzeAcr does.
    bool compute(size_t i, RunControl& control);
    // The analysis as analyzeAcr gives it, of the cases computed so far.
    AcrAnalysis analysis() const;

private:
    acr::AcrOptions options_;
    std::vector<acr::AcrCase> cases_;
    acr::AcrResult result_;
    std::atomic<bool> stopped_{false};
};

// The ACR of one pavement type and subgrade category at a gross weight, lb: what the checks of an
// aircraft against a PCR and the allowable weight at a PCR evaluate (a few milliseconds to a few
// tens each), the same digits as the case in analyzeAcr. Lets pending events run throughout;
// throws AnalysisStopped (not acknowledged) when control asks for a stop, and as analyzeAcr does.
double acrAtWeight(const AnalysisAircraft& aircraft, double grossWeightLb, acr::Pavement pavement, acr::Category category,
                   RunControl& control, const acr::FlexibleModel& model = {});
// The same, never stopped.
double acrAtWeight(const AnalysisAircraft& aircraft, double grossWeightLb, acr::Pavement pavement, acr::Category category,
                   const acr::FlexibleModel& model = {});

}  // namespace dunaro
