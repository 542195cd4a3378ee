#include "logic/acr/AcrWindow.h"

#include <utility>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/core/ParallelFor.h"
#include "logic/main/RunSupport.h"

namespace dunaro {

namespace {

constexpr const char* kComputeCaption = "&Compute";
constexpr const char* kStopCaption = "&Stop";
constexpr int kRatings = 2 * acr::kAcrCategories;  // flexible and rigid, categories A to D

// The flexible columns, then the rigid ones: the rating, the main window's ACN, the design
// thickness (flexible: asphalt and base; rigid: the slab) and the derived single wheel load.
const std::vector<std::string> kTitles = {
    "Subgrade",      "E, MPa",         "Flexible\nACR", "Flexible\nACN",  "Flexible\nt, mm",
    "Flexible\nDSWL, kg", "Rigid\nACR", "Rigid\nACN",   "Rigid\nslab, mm", "Rigid\nDSWL, kg"};

// What the table shows of one pavement type's category.
struct Rating {
    double acr, thickness_mm, dswl_kg;
};

// A category's cells of one pavement type: ACR, ACN (empty when the main window has none),
// thickness, DSWL; the ACR's empty when the category was not computed.
void addCells(std::vector<std::string>& row, const std::optional<Rating>& rating, double acn) {
    row.push_back(rating ? formatNumber(rating->acr, "0.0") : "");
    row.push_back(acn > 0 ? formatNumber(acn, "0.0") : "");
    row.push_back(rating ? formatNumber(rating->thickness_mm, "0.0") : "");
    row.push_back(rating ? formatNumber(rating->dswl_kg, "#,###,##0") : "");
}

// The main window's current aircraft as its run commands take it (none when no aircraft is
// current) and its ACR gear (none, with why, when it cannot be rated).
struct Current {
    std::optional<AnalysisAircraft> aircraft;
    std::optional<acr::AcrGear> gear;
    std::string fault;
};

// Why the aircraft is not rated, with the reason the analysis gives.
std::string cannotBeComputed(const std::string& reason) { return "The ACR cannot be computed: " + reason + "."; }

Current currentOf(const ProgramState& s) {
    Current c;
    if (s.CurAC < 1 || s.CurAC > s.library.LibCount) return c;
    c.aircraft = analysisAircraftOf(s);
    try {
        c.gear = acrGearOf(*c.aircraft);
    } catch (const AnalysisError& e) {
        c.fault = e.what();
    }
    return c;
}

}  // namespace

AcrWindow::AcrWindow(ProgramState& state, AcrView& view, ShowReport showReport)
    : state_(state), view_(view), showReport_(std::move(showReport)) {
    showAircraft();
    setRunning(false);
}

void AcrWindow::open() {
    follow();
    view_.showWindow();
}

void AcrWindow::activate() { follow(); }

void AcrWindow::follow() {
    // A run keeps the aircraft it was started for until it ends.
    if (running_) return;
    Current current = currentOf(state_);
    const bool changed = !current.gear || current.gear != gear_;
    if (changed) ratings_.reset();
    aircraft_ = std::move(current.aircraft);
    gear_ = std::move(current.gear);
    fault_ = std::move(current.fault);
    edited_ = aircraft_ && GearChanged(state_, state_.ACNMode);
    showAircraft();
    showTable();
    if (!fault_.empty()) message(cannotBeComputed(fault_));
    else if (changed) message("");
}

void AcrWindow::showAircraft() {
    if (!aircraft_) {
        view_.setTitle("ACR");
        view_.setText(AcrText::lblAircraft, "No aircraft is selected in the main window.");
        return;
    }
    const std::string& name = aircraft_->gear.ACName;
    view_.setTitle("ACR - " + name);
    if (!gear_) {
        view_.setText(AcrText::lblAircraft, name);
        return;
    }
    const acr::AcrGear& g = *gear_;
    std::string text = name + ": gross mass " + formatNumber(g.grossMass_kg, "#,###,##0") + " kg, " +
                       formatNumber(g.percentOnMainLegs, "0.00") + " % on " + formatNumber(g.mainLegs, "0") +
                       " main gear legs of " + std::to_string(g.tires.size()) + (g.tires.size() == 1 ? " tire" : " tires") +
                       ", tire pressure " + formatNumber(g.tirePressure_mpa, "0.00") + " MPa";
    if (edited_) text += "; the gear as edited in the main window";
    view_.setText(AcrText::lblAircraft, text);
}

void AcrWindow::showTable() {
    // The main window's ACNs belong to its current aircraft: they stand beside the ratings only
    // while that is still the aircraft and gear the window shows.
    const bool current = gear_ && currentOf(state_).gear == gear_;
    std::vector<std::vector<std::string>> cells;
    for (const acr::Category c : acr::kAllCategories) {
        const size_t i = static_cast<size_t>(acr::categoryIndex(c));
        const int acnIndex = acr::kAcrCategories - acr::categoryIndex(c);  // the main window's 1 = D .. 4 = A
        std::vector<std::string> row = {std::string(acr::categoryLetter(c)), formatNumber(acr::subgradeModulus_mpa(c), "0")};
        std::optional<Rating> flexible, rigid;
        if (ratings_) {
            if (const auto& f = ratings_->engine.flexible[i]) flexible = Rating{f->acr, f->total_mm(), f->dswl_kg};
            if (const auto& r = ratings_->engine.rigid[i]) rigid = Rating{r->acr, r->slab_mm, r->dswl_kg};
        }
        addCells(row, flexible, current ? state_.results.ACNFlex[acnIndex] : 0);
        addCells(row, rigid, current ? state_.results.ACNRigid[acnIndex] : 0);
        cells.push_back(std::move(row));
    }
    view_.setTable(kTitles, cells);
    view_.setEnabled(AcrButton::cmdDetails, !running_ && ratings_.has_value());
}

void AcrWindow::setRunning(bool running) {
    running_ = running;
    view_.setCaption(AcrButton::cmdCompute, running ? kStopCaption : kComputeCaption);
    showTable();
}

void AcrWindow::message(const std::string& text) { view_.setText(AcrText::lblMessage, text); }

void AcrWindow::computeClick() {
    if (running_) {
        stop_ = true;
        return;
    }
    follow();
    if (!aircraft_ || !gear_) return;

    const AnalysisAircraft aircraft = *aircraft_;
    const std::string progress = "Computing the ACRs of " + aircraft.gear.ACName;
    std::optional<AcrAnalysis> result;
    stop_ = false;
    finished_ = 0;
    setRunning(true);
    message("");
    view_.setText(AcrText::lblProgress, progress + "...");
    const auto whileWaiting = [&] {
        view_.setText(AcrText::lblProgress, progress + ": " + std::to_string(finished_.load()) + " of " + std::to_string(kRatings));
        view_.processEvents();
    };
    try {
        runBesideCaller(
            [&] {
                StopFlagControl control(stop_);
                result = analyzeAcr(aircraft, AcrSettings{}, control,
                                    [this](acr::Pavement, acr::Category, const acr::AcrResult&) { ++finished_; });
            },
            whileWaiting);
    } catch (const AnalysisError& e) {
        message(cannotBeComputed(e.what()));
    } catch (const std::exception& e) {
        reportUnexpectedError(view_, e);
        message("The ACR computation failed; the window shows what it showed before.");
    }
    view_.setText(AcrText::lblProgress, "");
    if (result) {
        ratings_ = std::move(result);
        message(ratings_->engine.stopped ? "ACR Computation Stopped: the ratings it did not finish are empty."
                                         : "ACR Computation Finished");
    }
    setRunning(false);
}

void AcrWindow::detailsClick() {
    if (running_ || !ratings_) return;
    showReport_(ratings_->details);
}

void AcrWindow::closing() { stop_ = true; }

}  // namespace dunaro
