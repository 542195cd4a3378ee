// dunaro-cli acr: the flexible and rigid ACRs of one aircraft or, with --all, of the whole library
// computed in parallel, printed in library order. The ACR's figures are in its own units (mm, kg,
// MPa) in the text, the JSON and the CSV alike: its rating is the derived single wheel load in
// kilograms over 50, and its thicknesses are those of a method stated in millimetres.
#include <array>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "cli/Batch.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Computation.h"
#include "cli/Outcomes.h"
#include "cli/TerminalText.h"
#include "engine/acr/AcrReport.h"
#include "engine/analysis/AcrAnalysis.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"
#include "engine/evaluation/EvaluationFile.h"
#include "engine/evaluation/PcrStructure.h"

namespace dunaro::cli {

namespace {

using acr::Category;
using acr::kAllCategories;

// One pavement type's rows: the category, the subgrade modulus, the design thickness (flexible:
// asphalt and base; rigid: the slab), the DSWL, the ACR and the reference pavement designed, for
// JSON and for the text.
struct AcrRow {
    Category category;
    double thickness_mm, dswl_kg, acr;
    layered::Structure structure;
};

void addRows(const char* heading, const std::vector<AcrRow>& rows, nlohmann::json& json, std::ostringstream& text) {
    nlohmann::json list = nlohmann::json::array();
    text << heading << "  SG    E, MPa" << RightJustify(10, "t, mm") << RightJustify(12, "DSWL, kg") << "     ACR\n";
    for (const AcrRow& r : rows) {
        const std::string letter(acr::categoryLetter(r.category));
        const double modulus = acr::subgradeModulus_mpa(r.category);
        // The structure in the evaluation file's form, so that the reference pavement can be evaluated.
        list.push_back({{"category", letter}, {"subgrade_modulus_mpa", modulus}, {"thickness_mm", r.thickness_mm},
                        {"dswl_kg", r.dswl_kg}, {"acr", r.acr},
                        {"structure", nlohmann::json::parse(structureJsonText(pcrStructureOf(r.structure)))}});
        text << "          " << letter << RightJustify(10, formatNumber(modulus, "0"))
             << RightJustify(10, formatNumber(r.thickness_mm, "0.0")) << RightJustify(12, formatNumber(r.dswl_kg, "#,###,##0"))
             << RightJustify(8, formatNumber(r.acr, "0.0")) << "\n";
    }
    json[heading[0] == 'F' ? "flexible" : "rigid"] = list;
}

// What the cases of one aircraft compute: each case fills its own slot of the result.
struct AcrWork {
    std::string recordName, name;
    acr::AcrOptions options;
    acr::AcrResult result;
    std::exception_ptr gearFault;  // the aircraft could not be turned into an ACR gear
};

AircraftOutcome acrOutcome(const AcrWork& w, const AcrCommandOptions& c, const std::vector<WorkPiece>& pieces) {
    AircraftOutcome out;
    out.name = w.recordName;
    const std::string& name = w.name;
    // CSV: flexible ACR A..D, rigid ACR A..D, flexible thickness A..D, rigid thickness A..D; empty
    // for a pavement type not computed.
    out.cells.assign(4 * acr::kAcrCategories, "");
    const auto cell = [&](size_t block, size_t i, double value) {
        out.cells[block * acr::kAcrCategories + i] = formatNumber(value, "0.000");
    };
    try {
        // The first fault in the order of the cases, as a run of them one after the other meets it.
        if (w.gearFault) std::rethrow_exception(w.gearFault);
        for (const WorkPiece& p : pieces)
            if (p.failure) std::rethrow_exception(p.failure);
        std::ostringstream text;
        text << name << "\n";
        std::vector<AcrRow> flexible, rigid;
        for (Category cat : kAllCategories) {
            const size_t i = static_cast<size_t>(acr::categoryIndex(cat));
            if (const auto& f = w.result.flexible[i]) {
                flexible.push_back({cat, f->total_mm(), f->dswl_kg, f->acr, *referenceStructure(w.result, acr::Pavement::Flexible, cat)});
                cell(0, i, f->acr), cell(2, i, f->total_mm());
            }
            if (const auto& r = w.result.rigid[i]) {
                rigid.push_back({cat, r->slab_mm, r->dswl_kg, r->acr, *referenceStructure(w.result, acr::Pavement::Rigid, cat)});
                cell(1, i, r->acr), cell(3, i, r->slab_mm);
            }
        }
        out.json["aircraft"] = name;
        if (w.options.flexible) addRows("Flexible", flexible, out.json, text);
        if (w.options.rigid) addRows("Rigid   ", rigid, out.json, text);
        if (c.details) text << "\n" << withLineFeeds(acr::acrDetailsReport(w.result, w.options));
        out.text = text.str();
    } catch (const std::exception& e) {
        // A failed aircraft keeps its name and the error, and no number of a half-done run.
        out.json = nullptr;
        out.cells.assign(4 * acr::kAcrCategories, "");
        out.fail("", e);
    }
    return out;
}

// The aircraft's cases (pavement type and category) as pieces.
AircraftWork planAircraft(const Session& session, int record, const AcrCommandOptions& c) {
    const auto w = std::make_shared<AcrWork>();
    w->recordName = session.library[record].ACName;
    const AnalysisAircraft aircraft = aircraftFromRecord(session.library, record, true);
    w->name = aircraft.gear.ACName;
    AcrSettings settings;
    settings.flexible = c.flexible || !c.rigid;
    settings.rigid = c.rigid || !c.flexible;
    w->options = acrOptionsOf(settings);
    AircraftWork work;
    try {
        const acr::AcrGear gear = acrGearOf(aircraft);
        acr::checkGear(gear);
        w->result = acr::emptyAcrResult(gear, w->options.flexibleModel);
        for (const acr::AcrCase& k : acr::acrCases(w->options))
            work.pieces.push_back({acrCaseCost(gear, k.pavement), [w, k] {
                                       NoRunControl control;
                                       StopPoll poll(control);
                                       acr::computeAcrCase(w->result, k, poll);
                                   }, {}});
    } catch (...) {
        w->gearFault = std::current_exception();
    }
    work.outcome = [w, c](const std::vector<WorkPiece>& pieces) { return acrOutcome(*w, c, pieces); };
    return work;
}

constexpr const char* kCsvHeader =
    "name,flex_acr_A,flex_acr_B,flex_acr_C,flex_acr_D,rigid_acr_A,rigid_acr_B,rigid_acr_C,rigid_acr_D,"
    "flex_t_mm_A,flex_t_mm_B,flex_t_mm_C,flex_t_mm_D,rigid_t_mm_A,rigid_t_mm_B,rigid_t_mm_C,rigid_t_mm_D";

}  // namespace

int runAcr(const CommonOptions& opt, const AcrCommandOptions& c, const std::string& name) {
    checkForms(opt, c.csv);
    checkAircraftChoice(c.all, name);
    const Session session(executableFolder(), opt.libraryFile, opt.metric);
    const Outcomes outcomes =
        computeOutcomes(session, c.all, name, [&](int record) { return planAircraft(session, record, c); });
    const int status = printOutcomes(outcomes, {c.csv, kCsvHeader, opt.json, c.all, c.all ? "\n" : ""});
    if (c.timing) printComputationTime(outcomes);
    return status;
}

}  // namespace dunaro::cli
