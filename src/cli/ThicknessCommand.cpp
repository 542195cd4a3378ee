// dunaro-cli thickness: the Pavement Thickness mode for one design CBR or one design k, for one
// aircraft or, with --all, for the whole library computed in parallel and printed in library order.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "logic/main/MainFrame.h"
#include "cli/Batch.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Computation.h"
#include "cli/JsonText.h"
#include "logic/main/FlexibleCommands.h"
#include "logic/main/PccCommands.h"
#include "engine/core/ComputationError.h"
#include "engine/aircraft/GearLoads.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::cli {

namespace {

struct DesignValue {
    std::optional<double> cbr, k;
};

// One aircraft's design and everything that can be printed of it.
struct ThicknessOutcome {
    nlohmann::json json;
    std::string text, csv, error;
};

// The design of record in the thickness mode session, which the design changes.
ThicknessOutcome designAircraft(Session& session, int record, const ComputeOptions& c, const DesignValue& d) {
    ProgramState& s = session.state;
    session.select(record);
    applyOptions(session, c);
    const DerivedPressure pressure = pressureFromContactArea(s.ac, s.ac.NWheels);
    if (!pressure.ok()) throw UsageError("the tire pressure cannot be derived from the tire contact area: " + pressure.fault);
    s.ac.TirePressure = pressure.psi;
    const UnitSystem& u = s.units;

    ThicknessOutcome out;
    out.json = {{"aircraft", s.ac.ACName}};
    out.csv = csvName(s.ac.ACName);
    if (d.cbr) {
        s.ac.DesignCBR = *d.cbr;
        const FlexibleResult r = RunFlexible(session.ctx);
        const double t = r.run.DepthCm[1] / 2.54;
        out.json["flexible"] = {{"cbr", *d.cbr}, {"thickness_in", t}, {"alpha_used", r.run.RunAlpha}};
        out.text = s.ac.ACName + ": flexible pavement thickness " + formatNumber(t * u.LengthFactor, u.LengthFormat) +
                   " " + u.LengthUnit + " for CBR " + formatNumber(*d.cbr, "0.00") + ", alpha " +
                   formatNumber(r.run.RunAlpha, "0.000") + "\n";
        if (c.details) out.text += "\n" + withLineFeeds(s.FlexDetails);
        out.csv += "," + formatNumber(*d.cbr, "0.###") + "," + formatNumber(t, "0.000") + "," +
                   formatNumber(r.run.RunAlpha, "0.0000");
    } else {
        s.ac.DesignK = *d.k;
        s.RigidRunning = true;  // the design runs while the flag is set, as under the run button
        const PccDesignResult r = DesignPCCThickness(session.ctx);
        s.RigidRunning = false;
        const char* method = r.UseTableMethod ? "table" : "general";
        out.json["rigid"] = {{"k", *d.k}, {"thickness_in", r.thickness}, {"method", method}};
        out.text = s.ac.ACName + ": concrete slab thickness " +
                   formatNumber(r.thickness * u.LengthFactor, u.LengthFormat) + " " + u.LengthUnit + " for k " +
                   formatNumber(*d.k * u.KFactor, u.KFormat) + " " + u.KUnit + ", " +
                   formatNumber(s.ac.ConcreteStrength * u.PressureFactor, u.PressureFormat) + " " + u.PressureUnit +
                   ", " + method + " method\n";
        out.csv += "," + formatNumber(*d.k, "0.###") + "," + formatNumber(s.ac.ConcreteStrength, "0.###") + "," +
                   formatNumber(r.thickness, "0.000") + "," + method;
    }
    return out;
}

// Every aircraft of the library, each designed in a fresh copy of the thickness mode session so
// that no aircraft's design depends on the one designed before it.
std::vector<ThicknessOutcome> designAll(const Session& base, const ComputeOptions& c, const DesignValue& d) {
    const std::vector<int> records = libraryRecords(base.state.library);
    std::vector<ThicknessOutcome> outcomes(records.size());
    forEachInParallel(
        records.size(), [] { return 0; },
        [&](int, size_t i) {
            Session session(base);
            try {
                outcomes[i] = designAircraft(session, records[i], c, d);
            } catch (const std::exception& e) {
                const std::string name = session.state.ac.ACName;
                outcomes[i].csv = csvName(name) + (d.cbr ? ",,," : ",,,,");
                outcomes[i].error = name + ": " + (dynamic_cast<const UsageError*>(&e)
                                                       ? std::string(e.what())
                                                       : withLineFeeds(unexpectedErrorText(asComputationError(e))));
            }
        });
    return outcomes;
}

}  // namespace

int runThickness(const CommonOptions& opt, const ComputeOptions& c, const std::string& name, std::optional<double> cbr,
                 std::optional<double> k) {
    checkRanges(c);
    if (cbr.has_value() == k.has_value()) throw UsageError("give exactly one of --cbr and --k");
    if (cbr && !(*cbr >= 2 && *cbr <= 80)) throw UsageError("--cbr must lie between 2 and 80");
    if (k && !(*k >= 50 && *k <= 1000)) throw UsageError("--k must lie between 50 and 1000 (pci)");
    if (!c.all && name.empty()) throw UsageError("give an aircraft NAME or --all");

    Session session(executableFolder(), opt.libraryFile, opt.metric);
    const DesignValue design{cbr, k};
    SwitchMode(session.ctx, 1);
    const auto started = std::chrono::steady_clock::now();
    std::vector<ThicknessOutcome> outcomes;
    if (c.all) {
        outcomes = designAll(session, c, design);
    } else {
        outcomes.push_back(designAircraft(session, session.findAircraft(name), c, design));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    int status = 0;
    nlohmann::json list = nlohmann::json::array();
    if (c.csv) std::cout << (cbr ? "name,cbr,flex_t_in,alpha_used" : "name,k_pci,strength_psi,rigid_t_in,method") << '\n';
    for (const ThicknessOutcome& o : outcomes) {
        if (!o.error.empty()) {
            std::cerr << o.error << '\n';
            status = 1;
        }
        if (c.csv) {
            std::cout << o.csv << '\n';
        } else if (opt.json) {
            if (o.error.empty()) list.push_back(o.json);
        } else {
            std::cout << o.text;
        }
    }
    if (opt.json && !c.csv) std::cout << jsonText(c.all ? list : list.front()) << '\n';
    if (c.timing)
        std::cerr << "computation time: " << formatNumber(elapsed.count(), "0.000") << " s"
                  << (c.all ? " for " + std::to_string(outcomes.size()) + " aircraft" : std::string()) << '\n';
    return status;
}

}  // namespace dunaro::cli
