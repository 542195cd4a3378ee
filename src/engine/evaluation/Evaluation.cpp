#include "engine/evaluation/Evaluation.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/analysis/Analysis.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"
#include "engine/evaluation/CodeDerivation.h"
#include "engine/strength/AcnAtWeight.h"
#include "engine/strength/StrengthAnalysis.h"

namespace dunaro {

namespace {

// What a row's weight or rating could not be computed for, as a text; a stop goes through.
template <typename Compute>
auto orFault(Compute compute, std::string& fault) -> std::optional<decltype(compute())> {
    try {
        return compute();
    } catch (const AnalysisStopped&) {
        throw;
    } catch (const AnalysisError& e) {
        fault = faultText(e);
    } catch (const ComputationError& e) {
        fault = faultText(e);
    }
    return std::nullopt;
}

std::string times(double x) { return formatNumber(x, "0.0#"); }

// The number a text shows.
double shownNumber(const std::string& text) {
    double v = 0;
    parseDecimal(text, v);
    return v;
}

std::vector<std::string> notesOf(const PavementEvaluation& e, const EvaluationInput& in, const std::vector<RowDamage>& damages) {
    std::vector<std::string> notes;
    if (shownNumber(cdfText(e.cdf)) > 1) {
        // The years in which the life is used up, unless they read as the life itself.
        const std::string years = formatNumber(in.lifeYears / e.cdf, "0.0");
        notes.push_back("Overloaded: the traffic's cumulative damage factor is " + cdfText(e.cdf) +
                        ", above 1: it uses up the pavement's life of " + std::to_string(in.lifeYears) + " years" +
                        (years == formatNumber(in.lifeYears, "0.0") ? std::string() : " in " + years + " years") + ".");
    }
    const EvaluatedRow& c = e.rows[e.criticalRow];
    const double flown = std::max(c.grossWeightLb, static_cast<double>(in.traffic[e.criticalRow].record.GrossWeight));
    if (e.maxAllowableWeightLb > kOverDesignedWeightFactor * flown)
        notes.push_back("Over-designed: the maximum allowable weight of the critical aircraft is " +
                        times(e.maxAllowableWeightLb / flown) +
                        " times the larger of its gross weight in the traffic and in the library; the pavement is far "
                        "stronger than this traffic needs, and its " +
                        std::string(methodName(e.method)) + " rates it for a heavier aircraft than any it carries.");
    for (size_t i = 0; i < e.rows.size(); ++i) {
        const EvaluatedRow& r = e.rows[i];
        std::string name = rowName(i, r.aircraft);
        name[0] = 'R';
        if (r.largestCdf == 0)
            notes.push_back(name + " does no damage: " +
                            (r.totalDepartures == 0 ? std::string("it has no departures.")
                                                    : std::string("the pavement carries any number of its coverages.")));
        else if (r.cdf == 0)
            notes.push_back(name + " does no damage on the critical strip, beyond the reach of its wander; its own largest "
                                   "damage, " + cdfText(r.largestCdf) + ", lies " +
                            formatNumber(*r.largestAt_mm, "#,##0") + " mm from the centre line.");
        for (const std::string& note : damages[i].notes) notes.push_back(name + ": " + note + ".");
        if (!r.fault.empty()) notes.push_back(name + ": " + r.fault + ".");
    }
    return notes;
}

}  // namespace

std::string cdfText(double cdf) { return formatNumber(cdf, kCdfFormat); }

EvaluationInputError::EvaluationInputError(InputFault f) : std::invalid_argument(inputFaultText(f)), fault(std::move(f)) {}

std::string inputFaultText(const InputFault& f) {
    return (f.row ? "traffic[" + std::to_string(*f.row) + "]." : std::string()) + f.key + ": " + f.problem;
}

std::string rowName(size_t row, const std::string& aircraft) { return "row " + std::to_string(row + 1) + " (" + aircraft + ")"; }

PavementEvaluation evaluatePavement(const EvaluationInput& in, RunControl& control, const EvaluationProgress& progress,
                                    const ParallelOptions& parallel) {
    if (const std::optional<InputFault> fault = checkEvaluationInput(in)) throw EvaluationInputError(*fault);
    const std::unique_ptr<EvaluationMethod> method = evaluationMethodFor(in);
    const size_t n = in.traffic.size();
    const int steps = static_cast<int>(2 * n);
    int done = 0;
    std::mutex told;
    const auto step = [&](size_t i, const char* what) {
        if (control.stopRequested()) throw AnalysisStopped();
        const std::lock_guard lock(told);
        if (progress) progress(done, steps, std::string(what) + " " + rowName(i, in.traffic[i].record.ACName));
        ++done;
    };
    // The rows as tasks of a plan, the aircraft of more tires first; the first failure in the
    // order of the rows is the evaluation's (a stop before any), so a row after one that failed
    // is left out.
    const auto eachRow = [&](const std::function<void(size_t)>& work) {
        std::vector<std::exception_ptr> failed(n);
        std::atomic<size_t> firstFailed{n};
        BatchPlan plan;
        for (size_t i = 0; i < n; ++i) {
            const double tires = std::max(1, in.traffic[i].record.NTires);
            plan.add(tires * tires, [&, i](BatchPlan&) {
                if (i > firstFailed) return;
                try {
                    work(i);
                } catch (...) {
                    failed[i] = std::current_exception();
                    for (size_t f = firstFailed; i < f && !firstFailed.compare_exchange_weak(f, i);) {
                    }
                }
            });
        }
        plan.run(parallel);
        for (const std::exception_ptr& f : failed) {
            if (!f) continue;
            try {
                std::rethrow_exception(f);
            } catch (const AnalysisStopped&) {
                throw;
            } catch (...) {
            }
        }
        for (const std::exception_ptr& f : failed)
            if (f) std::rethrow_exception(f);
    };

    PavementEvaluation e;
    e.method = method->method();
    e.rows.resize(n);
    std::vector<std::unique_ptr<RowModel>> models(n);
    std::vector<RowDamage> damages(n);
    eachRow([&](size_t i) {
        const TrafficRow& row = in.traffic[i];
        step(i, "Damage of");
        EvaluatedRow& r = e.rows[i];
        r.aircraft = row.record.ACName;
        r.grossWeightLb = row.grossWeightLb();
        r.annualDepartures = row.annualDepartures;
        r.annualGrowthPct = row.annualGrowthPct;
        r.totalDepartures = totalDepartures(row.annualDepartures, row.annualGrowthPct, in.lifeYears);
        try {
            models[i] = method->row(row, control);
            damages[i] = models[i]->damage(r.totalDepartures);
        } catch (const AnalysisError& err) {
            throw AnalysisError(rowName(i, r.aircraft) + ": " + err.what());
        }
        r.figures = damages[i].figures;
        r.layered = damages[i].layered;
    });
    for (const TrafficRow& row : in.traffic)
        e.highestTirePressurePsi = std::max(e.highestTirePressurePsi, static_cast<double>(row.record.TirePressure));

    // Miner's sum at each position the method tells apart; the traffic's CDF is the largest, and
    // each row's damage is taken where it is.
    const size_t positions = damages.front().damage.size();
    size_t worst = 0;
    double cdf = 0;
    for (size_t p = 0; p < positions; ++p) {
        double sum = 0;
        for (const RowDamage& d : damages) sum += d.damage[p];
        if (sum > cdf) cdf = sum, worst = p;
    }
    if (!(cdf > 0))
        throw NoStrengthError("no aircraft of the traffic does any damage to this pavement (no departures, or none that "
                              "needs the evaluated pavement), so no strength can be derived from it");
    e.cdf = cdf;
    e.positions_mm = method->positions_mm();
    if (!e.positions_mm.empty()) e.criticalPosition = worst;
    for (size_t i = 0; i < n; ++i) {
        EvaluatedRow& r = e.rows[i];
        const std::vector<double>& d = damages[i].damage;
        r.cdf = d[worst];
        r.damageShare = r.cdf / cdf;
        if (r.cdf > e.rows[e.criticalRow].cdf) e.criticalRow = i;
        const size_t largest = static_cast<size_t>(std::max_element(d.begin(), d.end()) - d.begin());
        r.largestCdf = d[largest];
        if (!e.positions_mm.empty()) {
            r.largestAt_mm = e.positions_mm[largest];
            r.damageProfile = d;
        }
    }

    // Each row's own maximum allowable weight, for the whole traffic as its departures, and its
    // ratings at its weight and there.
    eachRow([&](size_t i) {
        step(i, "Weights of");
        EvaluatedRow& r = e.rows[i];
        RowModel& model = *models[i];
        r.ratingAtWeight = orFault([&] { return model.ratingAt(r.grossWeightLb); }, r.fault);
        if (r.cdf == 0 || !r.fault.empty()) return;
        const double equivalent = r.totalDepartures * cdf / r.cdf;
        r.maxWeightLb = orFault([&] { return model.weightForDepartures(equivalent); }, r.fault);
        if (r.maxWeightLb) r.ratingAtMaxWeight = orFault([&] { return model.ratingAt(*r.maxWeightLb); }, r.fault);
    });
    if (progress) progress(steps, steps, "");

    const EvaluatedRow& c = e.rows[e.criticalRow];
    if (!c.ratingAtMaxWeight)
        throw NoStrengthError("the critical aircraft, " + rowName(e.criticalRow, c.aircraft) + ", has no " +
                              std::string(ratingName(e.method == StrengthMethod::PCR ? Rating::ACR : Rating::ACN)) +
                              " at its maximum allowable weight: " + c.fault);
    e.value = *c.ratingAtMaxWeight;
    e.maxAllowableWeightLb = *c.maxWeightLb;
    e.equivalentAnnualDepartures = c.totalDepartures * cdf / c.cdf / in.lifeYears;

    const std::optional<double> number = codeNumber(e.value);
    if (!number)
        throw NoStrengthError("the computed " + std::string(methodName(e.method)) + " of " + formatNumber(e.value, "0.###") +
                              " lies outside what a strength code states (0.1 to 9,999)");
    e.code.method = e.method;
    e.code.value = *number;
    e.code.pavement = method->pavementType();
    e.code.subgrade = method->subgradeCategory();
    e.tireCategoryFromTraffic = !in.tireCategory;
    if (in.tireCategory) {
        e.code.tire = *in.tireCategory;
    } else {
        std::vector<TirePressure> pressures;
        for (const TrafficRow& row : in.traffic) pressures.push_back({row.record.TirePressure, PressureUnit::psi});
        e.code.tire = tireCategoryForTraffic(e.code.pavement, pressures);
    }
    e.code.evaluation = 'T';
    e.notes = notesOf(e, in, damages);
    return e;
}

std::vector<WeightDamage> criticalDamageAgainstWeight(const EvaluationInput& in, const PavementEvaluation& result,
                                                      const std::vector<double>& weightsLb, RunControl& control) {
    const std::unique_ptr<EvaluationMethod> method = evaluationMethodFor(in);
    const EvaluatedRow& c = result.rows.at(result.criticalRow);
    const double departures = c.totalDepartures * result.cdf / c.cdf;
    std::vector<WeightDamage> points;
    for (const double weight : weightsLb) {
        if (control.stopRequested()) throw AnalysisStopped();
        TrafficRow row = in.traffic.at(result.criticalRow);
        row.grossWeight = weight;
        row.weightUnit = WeightUnit::Lb;
        WeightDamage p{weight, std::nullopt, {}};
        p.cdf = orFault(
            [&] {
                const std::vector<double> d = method->row(row, control)->damage(departures).damage;
                return *std::max_element(d.begin(), d.end());
            },
            p.fault);
        points.push_back(std::move(p));
    }
    return points;
}

}  // namespace dunaro
