#include "engine/analysis/AcrAnalysis.h"

#include <cmath>
#include <string>

#include "engine/acr/AcrReport.h"
#include "engine/units/Units.h"

namespace dunaro {

namespace {

bool positive(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

acr::AcrGear acrGearOf(const AnalysisAircraft& aircraft, double grossWeightLb) {
    if (!aircraft.acnMode) throw AnalysisError("the ACR is computed with the loads of the ACN computation");
    const CurrentAircraft& a = aircraft.gear;
    if (a.NWheels < 1 || a.NWheels > kMaxWheels)
        throw AnalysisError("the ACR needs a main gear of 1 to " + std::to_string(kMaxWheels) + " wheels");
    if (!positive(grossWeightLb)) throw AnalysisError("the gross weight is not a number above 0");
    if (!positive(a.PctGWMainGears)) throw AnalysisError("the percentage of the weight on the main gears is not a number above 0");
    if (!positive(a.NMainGears)) throw AnalysisError("the number of main gears is not a number above 0");
    if (!positive(a.TirePressure)) throw AnalysisError("the tire pressure is not a number above 0");
    acr::AcrGear g;
    g.name = a.ACName;
    for (int i = 1; i <= a.NWheels; ++i) {
        if (!std::isfinite(a.WheelX[i]) || !std::isfinite(a.WheelY[i]))
            throw AnalysisError("a wheel coordinate is not a number");
        g.tires.push_back({a.WheelX[i] * units::kMmPerInch, a.WheelY[i] * units::kMmPerInch});
    }
    g.grossMass_kg = grossWeightLb / units::kLbPerKg;
    g.percentOnMainLegs = a.PctGWMainGears;
    g.mainLegs = a.NMainGears;
    g.tirePressure_mpa = a.TirePressure / units::kPsiPerMPa;
    return g;
}

acr::AcrGear acrGearOf(const AnalysisAircraft& aircraft) { return acrGearOf(aircraft, aircraft.gear.GrossWeight); }

acr::AcrOptions acrOptionsOf(const AcrSettings& settings) {
    acr::AcrOptions options;
    options.flexible = settings.flexible;
    options.rigid = settings.rigid;
    options.flexibleModel = settings.flexibleModel;
    return options;
}

AcrAnalysis analyzeAcr(const AnalysisAircraft& aircraft, const AcrSettings& settings, RunControl& control) {
    const acr::AcrOptions options = acrOptionsOf(settings);
    AcrAnalysis a;
    a.engine = acr::computeAcr(acrGearOf(aircraft), options, control);
    a.details = acr::acrDetailsReport(a.engine, options);
    return a;
}

AcrCaseRun::AcrCaseRun(const AnalysisAircraft& aircraft, const AcrSettings& settings)
    : options_(acrOptionsOf(settings)), cases_(acr::acrCases(options_)) {
    const acr::AcrGear gear = acrGearOf(aircraft);
    acr::checkGear(gear);
    result_ = acr::emptyAcrResult(gear, options_.flexibleModel);
}

bool AcrCaseRun::compute(size_t i, RunControl& control) {
    StopPoll poll(control);
    try {
        acr::computeAcrCase(result_, cases_.at(i), poll);  // fills the case's own slot only
        return true;
    } catch (const AnalysisStopped&) {
        stopped_ = true;
        return false;
    }
}

AcrAnalysis AcrCaseRun::analysis() const {
    AcrAnalysis a;
    a.engine = result_;
    a.engine.stopped = stopped_;
    a.details = acr::acrDetailsReport(a.engine, options_);
    return a;
}

double acrAtWeight(const AnalysisAircraft& aircraft, double grossWeightLb, acr::Pavement pavement, acr::Category category,
                   RunControl& control, const acr::FlexibleModel& model) {
    const acr::AcrGear gear = acrGearOf(aircraft, grossWeightLb);
    acr::checkGear(gear);
    acr::AcrResult r = acr::emptyAcrResult(gear, model);
    StopPoll poll(control);
    acr::computeAcrCase(r, {pavement, category}, poll);
    const size_t i = static_cast<size_t>(acr::categoryIndex(category));
    return pavement == acr::Pavement::Flexible ? r.flexible[i]->acr : r.rigid[i]->acr;
}

double acrAtWeight(const AnalysisAircraft& aircraft, double grossWeightLb, acr::Pavement pavement, acr::Category category,
                   const acr::FlexibleModel& model) {
    NoRunControl never;
    return acrAtWeight(aircraft, grossWeightLb, pavement, category, never, model);
}

}  // namespace dunaro
