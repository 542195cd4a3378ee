#include "logic/acr/AcrWindow.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "engine/core/CsvText.h"
#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ParallelFor.h"
#include "engine/strength/StrengthReport.h"
#include "engine/units/Units.h"
#include "logic/export/PageExports.h"
#include "logic/main/RunSupport.h"
#include "logic/report/ReportText.h"
#include "logic/strength/StrengthCharts.h"

namespace dunaro {

namespace {

constexpr const char* kComputeCaption = "&Compute";
constexpr const char* kStopCaption = "&Stop";

// The flexible columns, then the rigid ones: the rating, the aircraft's ACN, the design thickness
// (flexible: asphalt and base; rigid: the slab) and the derived single wheel load.
const std::vector<std::string> kTitles = {
    "Subgrade",      "E, MPa",         "Flexible\nACR", "Flexible\nACN",  "Flexible\nt, mm",
    "Flexible\nDSWL, kg", "Rigid\nACR", "Rigid\nACN",   "Rigid\nslab, mm", "Rigid\nDSWL, kg"};

constexpr Color kFlexibleColor = 0x00A04000, kRigidColor = 0x000000B0;

// The ACR's own units: weights in kg.
UnitSystem acrUnits() {
    UnitSystem u = UnitSystem::english();
    u.WeightFactor = 1 / units::kLbPerKg;
    u.WeightUnit = "kg";
    u.WeightFormat = "#,###,##0";
    return u;
}

std::string plural(double n, const std::string& one, const std::string& many) {
    return formatNumber(n, "0.##") + " " + (n == 1 ? one : many);
}

// "gross mass 79,333 kg (174,900 lbs), 93.28 % on 2 main gear legs, 2 tires each, tire pressure 1.41 MPa (204.5 psi)"
std::string gearText(const acr::AcrGear& g) {
    const double tires = static_cast<double>(g.tires.size());
    return "gross mass " + formatNumber(g.grossMass_kg, "#,###,##0") + " kg (" +
           formatNumber(g.grossMass_kg * units::kLbPerKg, "#,###,##0") + " lbs), " + formatNumber(g.percentOnMainLegs, "0.00") +
           " % on " + plural(g.mainLegs, "main gear leg", "main gear legs") + ", " + plural(tires, "tire", "tires") +
           (g.mainLegs == 1 ? "" : " each") + ", tire pressure " + formatNumber(g.tirePressure_mpa, "0.00") + " MPa (" +
           formatNumber(g.tirePressure_mpa * units::kPsiPerMPa, "0.0") + " psi)";
}

// The ACNs A..D of an analysis that numbers its categories 1..4 as D..A; none where a category
// was not computed.
template <typename Analysis>
std::array<std::optional<double>, 4> acnsOf(const Analysis& a) {
    std::array<std::optional<double>, 4> acn;
    for (int i = 1; i <= kCategories; ++i)
        if (a.category[i].computed) acn[static_cast<size_t>(kCategories - i)] = a.category[i].acn;
    return acn;
}

}  // namespace

AcrWindow::AcrWindow(ProgramState& state, AcrView& view, Clock clock)
    : state_(state), view_(view), clock_(std::move(clock)), exports_(view, "ACR", [this](const std::string& text) { message(text); }) {
    showAircraft();
    setRunning(false);
}

const AcrAnalysis* AcrWindow::ratings() const { return shown_ ? &shown_->acr : nullptr; }

void AcrWindow::open() {
    opened_ = true;
    follow();
    view_.showWindow();
}

void AcrWindow::activate() { follow(); }

void AcrWindow::mainWindowChanged() {
    if (opened_) follow();
}

void AcrWindow::follow() {
    // A run keeps the aircraft it was started for; the window follows once it has ended.
    if (running_) {
        followPending_ = true;
        return;
    }
    followPending_ = false;
    RatedSubject now = ratedAircraftOf(state_);
    const bool changed = !sameRatings(subject_, now);
    // Saved in the library (or edited back to it): the same ratings, now named as they are.
    if (!changed && shown_ && now.aircraft && shown_->aircraft.edited != now.aircraft->edited) {
        shown_->aircraft.edited = now.aircraft->edited;
        showResults();
    }
    subject_ = std::move(now);
    fault_.clear();
    if (subject_.aircraft) {
        try {
            acrGearOf(subject_.aircraft->aircraft);
        } catch (const AnalysisError& e) {
            fault_ = "The ACR cannot be computed: " + std::string(e.what()) + ".";
        }
    }
    const bool rateable = subject_.aircraft && fault_.empty();
    const std::string why = !subject_.aircraft ? subject_.refusal : fault_;
    if (changed) {
        const bool hadResults = shown_.has_value();
        shown_.reset();
        showResults();
        if (rateable && wanted_) {
            message("The main window's aircraft changed: computing again for " + subject_.aircraft->name() + "...");
            // Once, after the events waiting now: several changes in a row give one computation.
            if (!computeScheduled_) {
                computeScheduled_ = true;
                view_.later([this] {
                    computeScheduled_ = false;
                    compute();
                });
            }
        } else {
            message(why + (hadResults && !why.empty() ? " The ratings shown before were cleared." : ""));
        }
    }
    showAircraft();
    showExports();
}

void AcrWindow::showAircraft() {
    if (!subject_.aircraft) {
        view_.setTitle("ACR");
        view_.setText(AcrText::lblAircraft, subject_.refusal);
        return;
    }
    const RatedAircraft& a = *subject_.aircraft;
    view_.setTitle("ACR - " + a.name());
    std::string text = "Rated: " + ratedAircraftText(a, UnitSystem::english());
    if (fault_.empty()) text += "\nGear: " + gearText(acrGearOf(a.aircraft));
    view_.setText(AcrText::lblAircraft, text);
}

std::vector<std::vector<std::string>> AcrWindow::ratingCells() const {
    std::vector<std::vector<std::string>> cells;
    for (const acr::Category c : acr::kAllCategories) {
        const size_t i = static_cast<size_t>(acr::categoryIndex(c));
        std::vector<std::string> row = {std::string(acr::categoryLetter(c)), formatNumber(acr::subgradeModulus_mpa(c), "0")};
        const auto acn = [&](const std::optional<CategoryRatings>& a) { return a ? formatNumber((*a)[i], "0.0") : std::string(); };
        const auto& f = shown_ ? shown_->acr.engine.flexible[i] : std::nullopt;
        const auto& r = shown_ ? shown_->acr.engine.rigid[i] : std::nullopt;
        row.insert(row.end(), {f ? formatNumber(f->acr, "0.0") : "", shown_ ? acn(shown_->flexibleAcn) : "",
                               f ? formatNumber(f->total_mm(), "0.0") : "", f ? formatNumber(f->dswl_kg, "#,###,##0") : ""});
        row.insert(row.end(), {r ? formatNumber(r->acr, "0.0") : "", shown_ ? acn(shown_->rigidAcn) : "",
                               r ? formatNumber(r->slab_mm, "0.0") : "", r ? formatNumber(r->dswl_kg, "#,###,##0") : ""});
        cells.push_back(std::move(row));
    }
    return cells;
}

std::string AcrWindow::shownName() const {
    return shown_ ? shown_->aircraft.name() : subject_.aircraft ? subject_.aircraft->name() : std::string();
}

Chart AcrWindow::categoryChart() const {
    Chart chart;
    chart.title = shownName() + ": ACR by subgrade category";
    chart.x.title = "Subgrade category (modulus)";
    chart.x.min = -0.4;
    chart.x.max = 3.4;
    for (const acr::Category c : acr::kAllCategories)
        chart.x.ticks.push_back({static_cast<double>(acr::categoryIndex(c)),
                                 std::string(acr::categoryLetter(c)) + " (" + formatNumber(acr::subgradeModulus_mpa(c), "0") + " MPa)"});
    double top = 0;
    if (!shown_) chart.note = "No ACR computed yet: click Compute";
    for (const bool flexible : {true, false}) {
        if (!shown_) break;
        ChartSeries s{flexible ? "Flexible ACR" : "Rigid ACR",
                      {flexible ? kFlexibleColor : kRigidColor, flexible ? LineStyle::Solid : LineStyle::Dash, 1.6,
                       flexible ? MarkerShape::Circle : MarkerShape::Square},
                      {}};
        std::vector<ChartPoint> piece;
        for (size_t i = 0; i < 4; ++i) {
            const double* value = nullptr;
            if (flexible && shown_->acr.engine.flexible[i]) value = &shown_->acr.engine.flexible[i]->acr;
            if (!flexible && shown_->acr.engine.rigid[i]) value = &shown_->acr.engine.rigid[i]->acr;
            if (value == nullptr) continue;
            piece.push_back({static_cast<double>(i), *value});
            top = std::max(top, *value);
        }
        if (!piece.empty()) s.pieces.push_back(std::move(piece));
        chart.series.push_back(std::move(s));
    }
    chart.y = niceAxis("ACR", 0, std::max(top, 1.0) * 1.05, 6, true);
    return chart;
}

void AcrWindow::showResults() {
    view_.setTable(kTitles, ratingCells());
    view_.setChart(AcrChart::picCategories, categoryChart());
    const UnitSystem kg = acrUnits();
    const std::vector<CurvePoint> none;
    view_.setChart(AcrChart::picAcrWeight, ratingChart(shownName(), shown_ ? shown_->acrCurve : none, Rating::ACR, {}, kg));
    view_.setChart(AcrChart::picAcnWeight, ratingChart(shownName(), shown_ ? shown_->acnCurve : none, Rating::ACN, {}, kg));
    view_.setDetails(shown_ ? textLines(shown_->acr.details) : std::vector<std::string>{});
}

bool AcrWindow::hasResults(AcrPage page) const {
    if (!shown_) return false;
    return page != AcrPage::Weight || !shown_->acrCurve.empty();
}

void AcrWindow::showExports() {
    const AcrPage page = view_.page();
    const bool on = !running_ && hasResults(page);
    for (const AcrButton b : {AcrButton::cmdCopy, AcrButton::cmdPrint, AcrButton::cmdSavePdf}) view_.setEnabled(b, on);
    // The details have no table to export.
    view_.setEnabled(AcrButton::cmdExport, on && page != AcrPage::Details);
    view_.setEnabled(AcrButton::cmdDetails, !running_ && shown_.has_value());
}

void AcrWindow::setRunning(bool running) {
    running_ = running;
    view_.setCaption(AcrButton::cmdCompute, running ? kStopCaption : kComputeCaption);
    showExports();
}

void AcrWindow::message(const std::string& text) { view_.setText(AcrText::lblMessage, text); }

void AcrWindow::computeClick() {
    if (running_) {
        stop_ = true;
        return;
    }
    follow();
    if (!subject_.aircraft) return message(subject_.refusal);
    if (!fault_.empty()) return message(fault_);
    compute();
}

void AcrWindow::compute() {
    if (running_) {
        followPending_ = true;
        return;
    }
    if (!subject_.aircraft || !fault_.empty()) return;
    const RatedAircraft aircraft = *subject_.aircraft;
    const std::vector<double> weights = curveWeights(defaultCurveRange(aircraft.weightLb()), aircraft.weightLb());
    const size_t total = 2 * acr::kAcrCategories + 2 + 2 * weights.size();
    const std::string progress = "Computing the ACRs of " + aircraft.name();
    Shown result{aircraft, {}, {}, {}, {}, {}, timestampText(clock_())};
    stop_ = false;
    finished_ = 0;
    setRunning(true);
    message("");
    view_.setText(AcrText::lblProgress, progress + "...");
    const auto whileWaiting = [&] {
        view_.setText(AcrText::lblProgress, progress + ": " + std::to_string(finished_.load()) + " of " + std::to_string(total));
        view_.processEvents();
    };
    bool done = false;
    // The eight ACRs, the ACNs of both pavements and the two ratings against gross weight side by
    // side (the ratings first, as the curves spread their weights over the processors too); a
    // stopped table against gross weight is left empty.
    std::array<std::optional<double>, 4> flexibleAcn, rigidAcn;
    std::atomic<bool> curveStopped = false;
    try {
        AcrCaseRun ratings(aircraft.aircraft, AcrSettings{});
        const size_t cases = ratings.size();
        parallelFor(
            cases + 4,
            [&](size_t task) {
                StopFlagControl control(stop_);
                const auto curve = [&](Rating rating, std::vector<CurvePoint>& points) {
                    try {
                        points = ratingCurve(aircraft.aircraft, aircraft.acnSettings, rating, weights, {ParallelOptions{}, &stop_, &finished_});
                    } catch (const AnalysisStopped&) {
                        points.clear();
                        curveStopped = true;
                    }
                };
                if (task < cases) {
                    if (ratings.compute(task, control)) ++finished_;
                    return;
                }
                switch (task - cases) {
                case 0:
                    flexibleAcn = acnsOf(analyzeFlexible(aircraft.aircraft, aircraft.acnSettings, control));
                    ++finished_;
                    break;
                case 1:
                    rigidAcn = acnsOf(analyzeRigid(aircraft.aircraft, aircraft.acnSettings, control));
                    ++finished_;
                    break;
                case 2: curve(Rating::ACR, result.acrCurve); break;
                default: curve(Rating::ACN, result.acnCurve); break;
                }
            },
            ParallelOptions{0, whileWaiting});
        result.acr = ratings.analysis();
        done = true;
    } catch (const AnalysisError& e) {
        message("The ACR cannot be computed: " + std::string(e.what()) + ".");
    } catch (const std::exception& e) {
        reportUnexpectedError(view_, e);
        message("The ACR computation failed; the window shows what it showed before.");
    }
    view_.setText(AcrText::lblProgress, "");
    if (done) {
        CategoryRatings f{}, r{};
        bool allFlexible = true, allRigid = true;
        for (size_t i = 0; i < 4; ++i) {
            allFlexible = allFlexible && flexibleAcn[i].has_value();
            allRigid = allRigid && rigidAcn[i].has_value();
            f[i] = flexibleAcn[i].value_or(0);
            r[i] = rigidAcn[i].value_or(0);
        }
        if (allFlexible) result.flexibleAcn = f;
        if (allRigid) result.rigidAcn = r;
        shown_ = std::move(result);
        wanted_ = true;
        // Stopped when a stop cut any of the work short, also only a curve or an ACN.
        const bool stopped = shown_->acr.engine.stopped || curveStopped || (stop_ && (!allFlexible || !allRigid));
        message(stopped ? "ACR Computation Stopped: the ratings it did not finish are empty." : "ACR Computation Finished");
    }
    setRunning(false);
    showResults();
    showExports();
    if (followPending_) follow();
}

void AcrWindow::detailsClick() {
    if (running_ || !shown_) return;
    view_.showPage(AcrPage::Details);
    showExports();
}

void AcrWindow::pageChanged() { showExports(); }

void AcrWindow::escape() {
    if (running_) stop_ = true;
    else view_.closeWindow();
}

void AcrWindow::closing() {
    // A closed window follows nothing: it takes the main window's aircraft again when it opens.
    stop_ = true;
    opened_ = false;
}

// ---- Copy, CSV, print and PDF of the page shown

ReportDocument AcrWindow::pageReport(AcrPage page) const {
    const Shown& s = *shown_;
    ReportDocument doc;
    const char* subjects[] = {"the ACRs by subgrade category", "the ACR and the ACN against gross weight", "the ACR details"};
    doc.titleBlock = {"ACR", s.aircraft.name() + ": " + subjects[static_cast<int>(page)], programTitle(), s.date, {}};
    doc.titleBlock.fields = {
        {"Aircraft", ratedAircraftSource(s.aircraft)},
        {"Gross weight", weightInBothUnits(s.aircraft.weightLb(), UnitSystem::english()) + " (the main window's)"},
        {"Gear", gearText(s.acr.engine.gear)},
        {"Units", "mm, kg, MPa (the ACR's own)"},
        {"ACNs", std::string("'06 alphas: ") + (s.aircraft.acnSettings.New06Alphas ? "yes" : "no")},
    };
    const UnitSystem kg = acrUnits();
    switch (page) {
    case AcrPage::Ratings: {
        ReportTable t;
        t.title = "The ratings by subgrade category";
        for (std::string title : kTitles) {
            std::replace(title.begin(), title.end(), '\n', ' ');
            t.columns.push_back(title);
        }
        t.rows = ratingCells();
        t.note = "t: the flexible pavement's asphalt and base; slab: the rigid pavement's concrete; DSWL: the derived single "
                 "wheel load, of which the ACR is the mass in kg divided by 50." +
                 std::string(s.acr.engine.stopped ? " The computation was stopped: the ratings it did not finish are empty." : "");
        doc.add(std::move(t));
        doc.add(ReportChart{categoryChart()});
        return doc;
    }
    case AcrPage::Weight: {
        doc.add(ReportChart{ratingChart(s.aircraft.name(), s.acrCurve, Rating::ACR, {}, kg)});
        doc.add(ReportChart{ratingChart(s.aircraft.name(), s.acnCurve, Rating::ACN, {}, kg)});
        doc.add(ReportPageBreak{});
        for (const auto& [rating, points] : {std::pair{Rating::ACR, &s.acrCurve}, std::pair{Rating::ACN, &s.acnCurve}}) {
            const TextTable table = curveTable(*points, kg);
            ReportTable t;
            t.title = "The " + std::string(ratingName(rating)) + " against gross weight";
            t.columns = table.front();
            t.rows.assign(table.begin() + 1, table.end());
            doc.add(std::move(t));
        }
        return doc;
    }
    case AcrPage::Details: doc.add(ReportPreformatted{textLines(s.acr.details)}); return doc;
    }
    return doc;
}

std::string AcrWindow::pageCsv(AcrPage page) const {
    const Shown& s = *shown_;
    std::string csv = titleBlockText(pageReport(page).titleBlock, "# ", kCrLf);
    if (page == AcrPage::Ratings) {
        csv += "category,subgrade_mpa,flex_acr,flex_acn,flex_thickness_mm,flex_dswl_kg,rigid_acr,rigid_acn,rigid_slab_mm,rigid_dswl_kg";
        csv += kCrLf;
        const auto field = [](const std::optional<double>& v, const char* pattern) { return v ? formatNumber(*v, pattern) : std::string(); };
        for (const acr::Category c : acr::kAllCategories) {
            const size_t i = static_cast<size_t>(acr::categoryIndex(c));
            const auto& f = s.acr.engine.flexible[i];
            const auto& r = s.acr.engine.rigid[i];
            const auto acn = [&](const std::optional<CategoryRatings>& a) { return a ? std::optional((*a)[i]) : std::nullopt; };
            csv += std::string(acr::categoryLetter(c)) + "," + formatNumber(acr::subgradeModulus_mpa(c), "0") + "," +
                   field(f ? std::optional(f->acr) : std::nullopt, "0.000") + "," + field(acn(s.flexibleAcn), "0.000") + "," +
                   field(f ? std::optional(f->total_mm()) : std::nullopt, "0.0") + "," +
                   field(f ? std::optional(f->dswl_kg) : std::nullopt, "0") + "," + field(r ? std::optional(r->acr) : std::nullopt, "0.000") +
                   "," + field(acn(s.rigidAcn), "0.000") + "," + field(r ? std::optional(r->slab_mm) : std::nullopt, "0.0") + "," +
                   field(r ? std::optional(r->dswl_kg) : std::nullopt, "0") + kCrLf;
        }
        return csv;
    }
    // The two ratings against gross weight, as dunaro-cli curve writes each, one after the other.
    csv += curveCsv(s.acrCurve, Rating::ACR, kCrLf);
    csv += kCrLf;
    csv += curveCsv(s.acnCurve, Rating::ACN, kCrLf);
    return csv;
}

std::string AcrWindow::fileName(AcrPage page) const {
    const char* what[] = {" ACR", " ACR against weight", " ACR details"};
    return shown_->aircraft.name() + what[static_cast<int>(page)];
}

void AcrWindow::copyClick() {
    if (!running_ && hasResults(view_.page())) exports_.copy(pageReport(view_.page()));
}

void AcrWindow::exportClick() {
    // The details are no table.
    const AcrPage page = view_.page();
    if (!running_ && hasResults(page) && page != AcrPage::Details) exports_.exportCsv(fileName(page), [&] { return pageCsv(page); });
}

void AcrWindow::printClick() {
    if (!running_ && hasResults(view_.page())) exports_.print(pageReport(view_.page()));
}

void AcrWindow::savePdfClick() {
    const AcrPage page = view_.page();
    if (!running_ && hasResults(page)) exports_.savePdf(fileName(page), pageReport(page));
}

}  // namespace dunaro
