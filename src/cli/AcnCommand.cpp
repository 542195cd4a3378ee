// dunaro-cli acn: the flexible and rigid ACNs of one aircraft or, with --all, of the whole library
// computed in parallel, one session per thread, printed in library order.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "cli/Batch.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Computation.h"
#include "logic/main/FlexibleCommands.h"
#include "logic/main/RigidCommands.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::cli {

namespace {

constexpr const char* kCategoryLetters[] = {"", "D", "C", "B", "A"};

// One aircraft's computation and everything that can be printed of it.
struct AcnOutcome {
    nlohmann::json json;
    std::string text, csv, error;
};

AcnOutcome computeAircraft(Session& session, int record, const ComputeOptions& c) {
    AcnOutcome out;
    session.select(record);
    applyOptions(session, c);
    const bool flexible = c.flexible || !c.rigid;
    const bool rigid = c.rigid || !c.flexible;
    ProgramState& s = session.state;
    const UnitSystem& u = s.units;
    std::ostringstream text, csv;
    out.json["aircraft"] = s.ac.ACName;
    const auto failed = [&](const std::exception& e) {
        s.RigidRunning = false;
        out.error += (out.error.empty() ? "" : "\n") + s.ac.ACName + ": " +
                     withLineFeeds(unexpectedErrorText(asComputationError(e)));
    };
    // Each pavement is its own run, as under its own button: an error in one keeps the other's results.
    if (flexible) {
        try {
            const FlexibleResult r = RunFlexible(session.ctx);
            out.json["alpha_used"] = r.run.RunAlpha;
            nlohmann::json rows = nlohmann::json::array();
            text << s.ac.ACName << ", alpha used " << formatNumber(r.run.RunAlpha, "0.000") << "\n"
                 << "Flexible  SG    CBR" << RightJustify(12, "t, " + u.LengthUnit)
                 << RightJustify(14, "ESWL, " + u.WeightUnit) << "     ACN\n";
            for (int i = 1; i <= r.run.categories; ++i) {
                const double t = r.run.DepthCm[i] / 2.54, eswl = r.run.ESWLkg[i] * 2.2046225;
                rows.push_back({{"category", kCategoryLetters[i]}, {"cbr", r.run.TargetCBR[i]}, {"thickness_in", t},
                                {"eswl_lb", eswl}, {"acn", r.run.ACNValue[i]}});
                text << "          " << kCategoryLetters[i] << RightJustify(8, formatNumber(r.run.TargetCBR[i], "0.0"))
                     << RightJustify(12, formatNumber(t * u.LengthFactor, u.LengthFormat))
                     << RightJustify(14, formatNumber(eswl * u.WeightFactor, u.WeightFormat))
                     << RightJustify(8, formatNumber(r.run.ACNValue[i], "0.0")) << "\n";
            }
            out.json["flexible"] = rows;
            if (c.details) text << "\n" << s.FlexDetails;
        } catch (const std::exception& e) {
            failed(e);
        }
    }
    if (rigid) {
        try {
            s.RigidRunning = true;  // the run procedure's flag: the select button only shows "Dese&lect"
            const RigidAcnResult r = ComputeRigidACN(session.ctx);
            s.RigidRunning = false;
            nlohmann::json rows = nlohmann::json::array();
            if (text.tellp() == 0) text << s.ac.ACName << "\n";
            text << "Rigid     SG" << RightJustify(14, "k, " + u.KUnit) << RightJustify(12, "t, " + u.LengthUnit)
                 << RightJustify(12, "l, " + u.LengthUnit) << RightJustify(14, "stress, " + u.PressureUnit)
                 << "     ACN\n";
            for (int i = 1; i <= kCategories; ++i) {
                const RigidCategoryResult& cat = r.categories[i];
                const double l = cat.lCm / 2.54, stress = cat.stressMPa * 145.0377438;
                rows.push_back({{"category", kCategoryLetters[i]}, {"k", cat.k}, {"thickness_in", cat.h},
                                {"radius_of_relative_stiffness_in", l}, {"stress_psi", stress}, {"acn", cat.ACN}});
                text << "          " << kCategoryLetters[i] << RightJustify(14, formatNumber(cat.k * u.KFactor, u.KFormat))
                     << RightJustify(12, formatNumber(cat.h * u.LengthFactor, u.LengthFormat))
                     << RightJustify(12, formatNumber(l * u.LengthFactor, u.LengthFormat))
                     << RightJustify(14, formatNumber(stress * u.PressureFactor, u.PressureFormat))
                     << RightJustify(8, formatNumber(cat.ACN, "0.0")) << "\n";
            }
            out.json["rigid"] = rows;
            if (c.details) text << "\n" << s.RigidDetails;
        } catch (const std::exception& e) {
            failed(e);
        }
    }
    out.text = withLineFeeds(text.str());

    // CSV: name, flexible ACN D C B A, rigid ACN D C B A, flexible thickness D..A, rigid thickness D..A.
    const CategoryResults& res = s.results;
    csv << csvName(s.ac.ACName);
    for (const auto* values : {&res.ACNFlex, &res.ACNRigid, &res.FlexThickness, &res.RigidThickness})
        for (int i = 1; i <= kCategories; ++i) csv << ',' << formatNumber((*values)[i], "0.000");
    out.csv = csv.str();
    return out;
}

constexpr const char* kCsvHeader =
    "name,flex_acn_D,flex_acn_C,flex_acn_B,flex_acn_A,rigid_acn_D,rigid_acn_C,rigid_acn_B,rigid_acn_A,"
    "flex_t_in_D,flex_t_in_C,flex_t_in_B,flex_t_in_A,rigid_t_in_D,rigid_t_in_C,rigid_t_in_B,rigid_t_in_A";

// Every aircraft of the library's groups, in library order, computed on all cores.
std::vector<AcnOutcome> computeAll(const Session& base, const ComputeOptions& c) {
    const std::vector<int> records = libraryRecords(base.state.library);
    std::vector<AcnOutcome> outcomes(records.size());
    forEachInParallel(
        records.size(), [&] { return Session(base); },
        [&](Session& session, size_t i) { outcomes[i] = computeAircraft(session, records[i], c); });
    return outcomes;
}

}  // namespace

int runAcn(const CommonOptions& opt, const ComputeOptions& c, const std::string& name) {
    checkRanges(c);
    if (!c.all && name.empty()) throw UsageError("give an aircraft NAME or --all");
    Session session(executableFolder(), opt.libraryFile, opt.metric);
    const auto started = std::chrono::steady_clock::now();
    std::vector<AcnOutcome> outcomes;
    if (c.all) {
        outcomes = computeAll(session, c);
    } else {
        outcomes.push_back(computeAircraft(session, session.findAircraft(name), c));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    int status = 0;
    nlohmann::json list = nlohmann::json::array();
    if (c.csv) std::cout << kCsvHeader << '\n';
    for (const AcnOutcome& o : outcomes) {
        if (!o.error.empty()) {
            std::cerr << o.error << '\n';
            status = 1;
        }
        if (c.csv) {
            std::cout << o.csv << '\n';
        } else if (opt.json) {
            list.push_back(o.json);
        } else {
            std::cout << o.text << (c.all ? "\n" : "");
        }
    }
    if (opt.json && !c.csv) std::cout << jsonText(c.all ? list : list.front()) << '\n';
    if (c.timing)
        std::cerr << "computation time: " << formatNumber(elapsed.count(), "0.000") << " s for " << outcomes.size()
                  << " aircraft\n";
    return status;
}

}  // namespace dunaro::cli
