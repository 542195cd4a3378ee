// dunaro-cli thickness: the Pavement Thickness mode for one design CBR or one design k, for one
// aircraft or, with --all, for the whole library computed in parallel and printed in library order.
#include <iostream>
#include <memory>
#include <utility>
#include <nlohmann/json.hpp>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Computation.h"
#include "cli/Outcomes.h"
#include "cli/TerminalText.h"
#include "engine/analysis/Analysis.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::cli {

namespace {

struct DesignValue {
    std::optional<double> cbr, k;
};

// The design of record in the Pavement Thickness mode. Throws UsageError for a tire pressure that
// cannot be derived, ComputationError on a run-time fault; in a batch the aircraft keeps its row
// with the error (computeOutcomes).
AircraftOutcome designAircraft(const Session& session, const AnalysisAircraft& aircraft, AnalysisSettings settings,
                               const ComputeOptions& c, const DesignValue& d) {
    const std::string& name = aircraft.gear.ACName;
    const UnitSystem& u = session.units;
    NoRunControl control;

    AircraftOutcome out;
    out.name = name;
    out.json = {{"aircraft", name}};
    try {
        if (d.cbr) {
            settings.DesignCBR = *d.cbr;
            const FlexibleAnalysis r = analyzeFlexible(aircraft, settings, control);
            if (!r.category[1].computed) {
                // The design could not be computed: the thickness is null in JSON and empty in CSV.
                out.json["flexible"] = {{"cbr", *d.cbr}, {"thickness_in", nullptr}, {"alpha_used", r.alphaUsed},
                                        {"error", r.category[1].fault}};
                out.text = name + ": flexible pavement thickness not computed for CBR " + formatNumber(*d.cbr, "0.00") + "\n";
                if (c.details) out.text += "\n" + withLineFeeds(r.details);
                out.cells = {formatNumber(*d.cbr, "0.###"), "", formatNumber(r.alphaUsed, "0.0000")};
                out.fail("flexible pavement", r.category[1].fault);
                return out;
            }
            const double t = r.category[1].thicknessIn;
            out.json["flexible"] = {{"cbr", *d.cbr}, {"thickness_in", t}, {"alpha_used", r.alphaUsed}};
            out.text = name + ": flexible pavement thickness " + formatNumber(t * u.LengthFactor, u.LengthFormat) + " " +
                       u.LengthUnit + " for CBR " + formatNumber(*d.cbr, "0.00") + ", alpha " +
                       formatNumber(r.alphaUsed, "0.000") + "\n";
            if (c.details) out.text += "\n" + withLineFeeds(r.details);
            out.cells = {formatNumber(*d.cbr, "0.###"), formatNumber(t, "0.000"), formatNumber(r.alphaUsed, "0.0000")};
        } else {
            settings.DesignK = *d.k;
            // The general method's independent parts side by side (the C-5's design is most of the
            // library's).
            const SlabAnalysis r = designSlab(aircraft, settings, control, {}, ParallelOptions{});
            const char* method = r.tableMethod ? "table" : "general";
            out.json["rigid"] = {{"k", *d.k}, {"thickness_in", r.thicknessIn}, {"method", method}};
            out.text = name + ": concrete slab thickness " + formatNumber(r.thicknessIn * u.LengthFactor, u.LengthFormat) +
                       " " + u.LengthUnit + " for k " + formatNumber(*d.k * u.KFactor, u.KFormat) + " " + u.KUnit + ", " +
                       formatNumber(settings.ConcreteStrength * u.PressureFactor, u.PressureFormat) + " " +
                       u.PressureUnit + ", " + method + " method\n";
            out.cells = {formatNumber(*d.k, "0.###"), formatNumber(settings.ConcreteStrength, "0.###"),
                         formatNumber(r.thicknessIn, "0.000"), method};
        }
    } catch (const AnalysisError& e) {
        throw UsageError(e.what());
    }
    return out;
}

// The design as one piece, its estimated cost the design's; the aircraft's data built once, for
// the estimate and the design.
AircraftWork planDesign(const Session& session, int record, const ComputeOptions& c, const DesignValue& d) {
    const auto designed = std::make_shared<AircraftOutcome>();
    const auto aircraft = std::make_shared<const AnalysisAircraft>(aircraftFromRecord(session.library, record, false));
    const AnalysisSettings settings = settingsFor(session.library[record], c);
    AircraftWork work;
    double cost = 1;
    if (d.cbr) {
        cost = flexibleThicknessCost(*aircraft);
    } else {
        AnalysisSettings slab = settings;
        slab.DesignK = *d.k;
        cost = slabDesignCost(*aircraft, slab);
    }
    work.pieces.push_back(
        {cost, [=, &session] { *designed = designAircraft(session, *aircraft, settings, c, d); }, {}});
    // Assembled once, after the batch: the outcome is moved out.
    work.outcome = [designed](const std::vector<WorkPiece>& pieces) {
        if (pieces.front().failure) std::rethrow_exception(pieces.front().failure);
        return std::move(*designed);
    };
    return work;
}

}  // namespace

int runThickness(const CommonOptions& opt, const ComputeOptions& c, const std::string& name, std::optional<double> cbr,
                 std::optional<double> k) {
    checkRanges(c);
    checkForms(opt, c.csv);
    if (cbr.has_value() == k.has_value()) throw UsageError("give exactly one of --cbr and --k");
    if (cbr && !(*cbr >= 2 && *cbr <= 80)) throw UsageError("--cbr must lie between 2 and 80");
    if (k && !(*k >= 50 && *k <= 1000)) throw UsageError("--k must lie between 50 and 1000 (pci)");
    checkAircraftChoice(c.all, name);

    const Session session(executableFolder(), opt.libraryFile, opt.metric);
    const DesignValue design{cbr, k};
    const Outcomes outcomes =
        computeOutcomes(session, c.all, name, [&](int record) { return planDesign(session, record, c, design); });
    const int status = printOutcomes(outcomes, {c.csv, cbr ? "name,cbr,flex_t_in,alpha_used" : "name,k_pci,strength_psi,rigid_t_in,method",
                                                opt.json, c.all, ""});
    if (c.timing)
        std::cerr << "computation time: " << formatNumber(outcomes.seconds, "0.000") << " s"
                  << (c.all ? " for " + std::to_string(outcomes.aircraft.size()) + " aircraft" : std::string()) << '\n';
    return status;
}

}  // namespace dunaro::cli
