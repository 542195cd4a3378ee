#include "logic/strength/StrengthWindow.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"
#include "logic/main/FileErrorBox.h"
#include "logic/main/InputNumber.h"
#include "logic/strength/AcnChart.h"

namespace dunaro {

namespace {

constexpr double kNoKey = std::numeric_limits<double>::quiet_NaN();

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

UnitSystem unitsOf(bool metric) { return metric ? UnitSystem::metric() : UnitSystem::english(); }

// A name as part of a file name: no folder separators.
std::string fileNamePart(std::string s) {
    for (char& c : s)
        if (c == '/' || c == '\\' || c == ':') c = '-';
    return s;
}

TableContents contentsOf(const TextTable& table, std::vector<std::vector<double>> keys) {
    TableContents c;
    if (table.empty()) return c;
    c.titles = table.front();
    c.cells.assign(table.begin() + 1, table.end());
    c.keys = std::move(keys);
    return c;
}

// What a fleet row sorts by in each column of fleetTable.
std::vector<double> fleetKeys(const FleetRow& row) {
    std::vector<double> keys = {kNoKey, row.recordWeightLb};
    if (!row.check) {
        keys.insert(keys.end(), {kNoKey, kNoKey, kNoKey, kNoKey, 3, kNoKey, kNoKey});
        return keys;
    }
    const AircraftCheck& c = *row.check;
    const auto weightKey = [&](const WeightSearchResult AllowableWeights::*search) {
        if (!c.allowable) return -1.0;
        return allowableWeightLb((*c.allowable).*search).value_or(0.0);
    };
    keys.insert(keys.end(), {c.rating, c.check.ratio, c.tirePressure.psi(), c.check.tireWithinLimit ? 1.0 : 0.0,
                             static_cast<double>(c.check.verdict), weightKey(&AllowableWeights::atPcn),
                             weightKey(&AllowableWeights::atOverloadLimit)});
    return keys;
}

}  // namespace

StrengthWindow::StrengthWindow(ProgramState& state, StrengthView& view) : state_(state), view_(view) { setRunning(false); }

void StrengthWindow::open() {
    follow();
    view_.showWindow();
}

void StrengthWindow::activate() {
    if (!running_) follow();
}

void StrengthWindow::showWeight(StrengthField field, double weightLb) {
    const UnitSystem& u = state_.units;
    const std::string text = formatNumber(weightLb * u.WeightFactor, u.WeightFormat);
    view_.setFieldText(field, text);
    shownWeights_[field] = {text, weightLb};
}

std::optional<double> StrengthWindow::weightIn(StrengthField field, const UnitSystem& u) const {
    const std::string text = view_.fieldText(field);
    if (const auto shown = shownWeights_.find(field); shown != shownWeights_.end() && shown->second.first == text)
        return shown->second.second;
    const std::optional<double> value = parseUserNumber(text);
    if (!value) return std::nullopt;
    return *value / u.WeightFactor;
}

bool StrengthWindow::follow() {
    const UnitSystem before = unitsOf(metric_);
    const int current = state_.CurAC >= 1 && state_.CurAC <= state_.library.LibCount ? state_.CurAC : 0;
    const bool aircraftChanged = current != record_;
    const bool unitsChanged = state_.Metric != metric_;
    metric_ = state_.Metric;
    record_ = current;
    if (record_ != 0) aircraft_ = aircraftFromRecord(state_.library, record_, true);
    if (aircraftChanged) {
        clearResults();
        if (record_ != 0) {
            const double weight = aircraft_.record.GrossWeight;
            const CurveRange range = defaultCurveRange(weight);
            showWeight(StrengthField::txtWeight, weight);
            showWeight(StrengthField::txtFrom, range.fromLb);
            showWeight(StrengthField::txtTo, range.toLb);
            showWeight(StrengthField::txtStep, range.stepLb);
        }
    } else if (unitsChanged) {
        // The weights typed stay the same weights in the new units; a text that is no number stays.
        for (const StrengthField f : {StrengthField::txtWeight, StrengthField::txtFrom, StrengthField::txtTo, StrengthField::txtStep})
            if (const auto lb = weightIn(f, before)) showWeight(f, *lb);
        showCheck();
        showCurve();
        showFleet();
    }
    showAircraft();
    return aircraftChanged;
}

void StrengthWindow::showAircraft() {
    const UnitSystem& u = state_.units;
    view_.setText(StrengthText::lblWeightUnit, u.WeightUnit);
    if (record_ == 0) {
        view_.setTitle("Pavement Strength");
        view_.setText(StrengthText::lblAircraft, "No aircraft is selected in the main window.");
        return;
    }
    const std::string& name = aircraft_.gear.ACName;
    view_.setTitle("Pavement Strength - " + name);
    std::string text = name + ": the library record, gross weight " + weightText(aircraft_.record.GrossWeight, u);
    if (GearChanged(state_, state_.ACNMode))
        text += "; the changes made in the main window and not saved in the library are not used";
    view_.setText(StrengthText::lblAircraft, text);
}

void StrengthWindow::clearResults() {
    checkedCode_.reset();
    check_.reset();
    curve_.clear();
    showCheck();
    showCurve();
}

void StrengthWindow::message(const std::string& text) { view_.setText(StrengthText::lblMessage, text); }

std::optional<StrengthCode> StrengthWindow::typedCode() {
    const ParsedStrengthCode parsed = parseStrengthCode(view_.fieldText(StrengthField::txtCode));
    if (!parsed.code) {
        message("The strength code cannot be read: " + parsed.fault + ".");
        return std::nullopt;
    }
    return parsed.code;
}

std::optional<double> StrengthWindow::typedWeight(StrengthField field, const std::string& what) {
    const UnitSystem& u = state_.units;
    const std::optional<double> weight = weightIn(field, u);
    if (!weight) {
        message(capitalised(what) + " \"" + view_.fieldText(field) + "\" is not a number.");
        return std::nullopt;
    }
    const double lb = *weight;
    const WeightRange range = grossWeightRange(aircraft_.record.GrossWeight);
    if (!range.holds(lb)) {
        message(capitalised(what) + " must lie between " + weightText(range.lowestLb, u) + " and " +
                weightText(range.highestLb, u) + ", a tenth of the record's gross weight and ten times it.");
        return std::nullopt;
    }
    return lb;
}

std::optional<std::vector<double>> StrengthWindow::typedCurveWeights() {
    const std::optional<double> from = typedWeight(StrengthField::txtFrom, "the lowest weight of the table");
    if (!from) return std::nullopt;
    const std::optional<double> to = typedWeight(StrengthField::txtTo, "the highest weight of the table");
    if (!to) return std::nullopt;
    const std::optional<double> step = weightIn(StrengthField::txtStep, state_.units);
    if (!step || !(*step > 0)) {
        message("The weight step of the table \"" + view_.fieldText(StrengthField::txtStep) + "\" is not a number greater than 0.");
        return std::nullopt;
    }
    try {
        return curveWeights({*from, *to, *step}, aircraft_.record.GrossWeight);
    } catch (const AnalysisError& e) {
        message(capitalised(e.what()) + ".");
        return std::nullopt;
    }
}

void StrengthWindow::setRunning(bool running) {
    running_ = running;
    for (const StrengthButton b : {StrengthButton::cmdCheck, StrengthButton::cmdTable, StrengthButton::cmdFleet,
                                   StrengthButton::cmdCopy, StrengthButton::cmdExport, StrengthButton::cmdPrint,
                                   StrengthButton::cmdSavePdf})
        view_.setEnabled(b, !running);
    view_.setEnabled(StrengthButton::cmdStop, running);
}

bool StrengthWindow::run(const std::string& text, size_t total, const std::function<void(const ParallelOptions&)>& work) {
    stop_ = false;
    finished_ = 0;
    setRunning(true);
    message("");
    ParallelOptions parallel;
    parallel.whileWaiting = [&] {
        view_.setText(StrengthText::lblProgress, text + ": " + std::to_string(finished_.load()) + " of " + std::to_string(total));
        view_.processEvents();
    };
    view_.setText(StrengthText::lblProgress, text + "...");
    bool done = false;
    try {
        work(parallel);
        done = true;
    } catch (const AnalysisStopped&) {
        message("Stopped; the window shows what it showed before.");
    } catch (const std::exception& e) {
        message(capitalised(faultText(e)) + ".");
    }
    setRunning(false);
    view_.setText(StrengthText::lblProgress, "");
    return done;
}

void StrengthWindow::checkClick() {
    if (running_) return;
    if (follow()) {
        if (record_ != 0)
            message("The main window's current aircraft is now " + aircraft_.gear.ACName +
                    "; the weights show its record's. Click Check again.");
        return;
    }
    if (record_ == 0) return;
    const std::optional<StrengthCode> code = typedCode();
    if (!code) return;
    const std::optional<double> weight = typedWeight(StrengthField::txtWeight, "the gross weight");
    if (!weight) return;
    const std::optional<std::vector<double>> weights = typedCurveWeights();
    if (!weights) return;

    const AnalysisAircraft aircraft = aircraft_;
    const AnalysisSettings settings = acnSettings(aircraft.record, state_.New06Alphas);
    const Rating rating = ratingOf(*code);
    std::optional<AircraftCheck> check;
    std::vector<CurvePoint> curve;
    const bool done = run("Checking " + aircraft.gear.ACName + " against " + strengthCodeText(*code), weights->size() + 1,
                          [&](const ParallelOptions& parallel) {
                              runBesideCaller(
                                  [&] {
                                      StopFlagControl control(stop_);
                                      check = checkAircraft(aircraft, settings, *code, *weight, control);
                                      ++finished_;
                                  },
                                  parallel.whileWaiting);
                              curve = ratingCurve(aircraft, settings, rating, *weights, {parallel, &stop_, &finished_});
                          });
    if (!done) return;
    checkedCode_ = code;
    check_ = check;
    showCheck();
    setCurve(std::move(curve), rating);
    view_.showPage(StrengthPage::Check);
}

void StrengthWindow::tableClick() {
    if (running_) return;
    if (follow()) {
        if (record_ != 0) message("The main window's current aircraft is now " + aircraft_.gear.ACName + ". Click Table again.");
        return;
    }
    if (record_ == 0) return;
    const std::optional<std::vector<double>> weights = typedCurveWeights();
    if (!weights) return;
    // The rating of the code typed; the ACN when there is none that can be read, without a
    // message: the table needs no code.
    const ParsedStrengthCode typed = parseStrengthCode(view_.fieldText(StrengthField::txtCode));
    const Rating rating = typed.code ? ratingOf(*typed.code) : Rating::ACN;
    const AnalysisAircraft aircraft = aircraft_;
    const AnalysisSettings settings = acnSettings(aircraft.record, state_.New06Alphas);
    std::vector<CurvePoint> curve;
    if (!run("Computing the " + std::string(ratingName(rating)) + " table of " + aircraft.gear.ACName, weights->size(),
             [&](const ParallelOptions& parallel) {
                 curve = ratingCurve(aircraft, settings, rating, *weights, {parallel, &stop_, &finished_});
             }))
        return;
    setCurve(std::move(curve), rating);
}

void StrengthWindow::setCurve(std::vector<CurvePoint> curve, Rating rating) {
    curve_ = std::move(curve);
    curveRating_ = rating;
    showCurve();
}

void StrengthWindow::fleetClick() {
    if (running_) return;
    follow();
    const std::optional<StrengthCode> code = typedCode();
    if (!code) return;
    const AircraftLibrary library = state_.library;
    const std::vector<int> records = libraryRecords(library);
    const bool alphas = state_.New06Alphas;
    std::vector<FleetRow> rows;
    if (!run("Checking the library against " + strengthCodeText(*code), records.size(), [&](const ParallelOptions& parallel) {
            rows = checkFleet(library, records, *code, alphas, {parallel, &stop_, &finished_});
        }))
        return;
    fleetCode_ = code;
    fleet_ = std::move(rows);
    showFleet();
    view_.showPage(StrengthPage::Fleet);

    int counts[4] = {0, 0, 0, 0};  // permitted, overload, not permitted, failed
    std::string failures;
    for (const FleetRow& row : fleet_) {
        if (row.check) {
            ++counts[static_cast<int>(row.check->check.verdict)];
            continue;
        }
        ++counts[3];
        if (counts[3] <= 3) failures += (failures.empty() ? "" : "; ") + row.name + ": " + row.error;
    }
    std::string text = std::to_string(fleet_.size()) + " aircraft against " + strengthCodeText(*code) + ": " +
                       std::to_string(counts[0]) + " permitted, " + std::to_string(counts[1]) + " overload, " +
                       std::to_string(counts[2]) + " not permitted";
    if (counts[3] > 0) text += ", " + std::to_string(counts[3]) + " not computed (" + failures + (counts[3] > 3 ? "; ..." : "") + ")";
    message(text + ".");
}

void StrengthWindow::stopClick() { stop_ = true; }

void StrengthWindow::closing() { stop_ = true; }

void StrengthWindow::redrawChart() {
    ChartMarks marks;
    if (check_ && checkedCode_) {
        marks.code = checkedCode_;
        if (check_->allowable && check_->allowable->atPcn.status == WeightSearchStatus::Found)
            marks.maxWeightLb = check_->allowable->atPcn.weightLb;
    }
    drawRatingChart(view_.chart(), record_ != 0 ? aircraft_.gear.ACName : std::string(), curve_, curveRating_, marks,
                    state_.units);
}

void StrengthWindow::showCheck() {
    if (!check_ || !checkedCode_) {
        view_.setText(StrengthText::txtReport, "");
        view_.setText(StrengthText::lblVerdict, "");
        return;
    }
    view_.setText(StrengthText::lblVerdict, capitalised(std::string(verdictText(check_->check.verdict))) + " on " +
                                                strengthCodeText(*checkedCode_) + " at " +
                                                weightText(check_->weightLb, state_.units));
    view_.setText(StrengthText::txtReport, reportText(checkReport(aircraft_.gear.ACName, *checkedCode_, *check_, state_.units), "\n"));
}

void StrengthWindow::showCurve() {
    const UnitSystem& u = state_.units;
    const std::string rated(ratingName(curveRating_));
    view_.setText(StrengthText::tabCurve, rated + " Table");
    std::vector<std::vector<double>> keys;
    std::string faults;
    int failed = 0;
    for (const CurvePoint& p : curve_) {
        std::vector<double> row = {p.weightLb};
        for (const auto* ratings : {&p.flexible, &p.rigid})
            for (size_t i = 0; i < 4; ++i) row.push_back(*ratings ? (**ratings)[i] : kNoKey);
        keys.push_back(std::move(row));
        if (!p.fault.empty() && ++failed <= 3) faults += (faults.empty() ? "" : "; ") + weightText(p.weightLb, u) + ": " + p.fault;
    }
    view_.setTable(StrengthTable::grdCurve, contentsOf(curveTable(curve_, u), std::move(keys)));
    redrawChart();
    if (failed > 0)
        message("An engine failed at " + std::to_string(failed) + (failed == 1 ? " weight" : " weights") +
                " of the " + rated + " table (\"-\" in the table): " + faults + (failed > 3 ? "; ..." : "") + ".");
}

void StrengthWindow::showFleet() {
    std::vector<std::vector<double>> keys;
    for (const FleetRow& row : fleet_) keys.push_back(fleetKeys(row));
    // Before the first fleet table, the titles of one against a PCN.
    view_.setTable(StrengthTable::grdFleet,
                   contentsOf(fleetTable(fleet_, fleetCode_.value_or(StrengthCode{}), state_.units), std::move(keys)));
}

TextTable StrengthWindow::fleetShown() const {
    const TextTable all = fleetTable(fleet_, *fleetCode_, state_.units);
    TextTable shown = {all.front()};
    for (const int i : view_.rowOrder(StrengthTable::grdFleet)) shown.push_back(all.at(static_cast<size_t>(i) + 1));
    return shown;
}

std::string StrengthWindow::fleetCsvShown() const {
    std::vector<FleetRow> rows;
    for (const int i : view_.rowOrder(StrengthTable::grdFleet)) rows.push_back(fleet_.at(static_cast<size_t>(i)));
    return fleetCsv(rows, ratingOf(*fleetCode_), kCrLf);
}

std::string StrengthWindow::suggestedName(const std::string& what) const {
    return fileNamePart((record_ != 0 ? aircraft_.gear.ACName + " " : std::string()) + what);
}

void StrengthWindow::copyClick() {
    if (running_) return;
    switch (view_.page()) {
    case StrengthPage::Check:
        if (!check_) return message("Nothing to copy yet: click Check.");
        view_.setClipboardText(view_.text(StrengthText::txtReport));
        break;
    case StrengthPage::Curve:
        if (curve_.empty()) return message("Nothing to copy yet: click Table.");
        view_.setClipboardText(separatedTable(curveTable(curve_, state_.units), "\t", "\n"));
        break;
    case StrengthPage::Fleet:
        if (fleet_.empty()) return message("Nothing to copy yet: click Fleet.");
        view_.setClipboardText(separatedTable(fleetShown(), "\t", "\n"));
        break;
    }
    message("Copied to the clipboard.");
}

void StrengthWindow::exportClick() {
    if (running_) return;
    const bool fleet = view_.page() == StrengthPage::Fleet;
    if (fleet ? fleet_.empty() : curve_.empty()) return message(fleet ? "Nothing to export yet: click Fleet." : "Nothing to export yet: click Check or Table.");
    const std::string suggested = fleet ? fileNamePart("Fleet " + strengthCodeText(*fleetCode_)) + ".csv"
                                        : suggestedName(std::string(ratingName(curveRating_)) + " table.csv");
    const std::string path = view_.askSaveFile("Export CSV", "CSV files (*.csv)", suggested);
    if (path.empty()) return;
    if (writeFileAnswering(view_, path, fleet ? fleetCsvShown() : curveCsv(curve_, curveRating_, kCrLf)))
        message("Written to " + path + ".");
}

PrintedReport StrengthWindow::printedReport() const {
    PrintedReport report{"Pavement Strength - " + aircraft_.gear.ACName, {}};
    // The lines as the window shows them, the labels in one column.
    const std::string text = reportText(checkReport(aircraft_.gear.ACName, *checkedCode_, *check_, state_.units), "\n");
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        report.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return report;
}

void StrengthWindow::printClick() {
    if (running_) return;
    if (!check_) return message("Nothing to print yet: click Check.");
    if (view_.printReport(printedReport(), "")) message("Printed.");
}

void StrengthWindow::savePdfClick() {
    if (running_) return;
    if (!check_) return message("Nothing to save yet: click Check.");
    const std::string path = view_.askSaveFile("Save the Report as PDF", "PDF files (*.pdf)", suggestedName("strength.pdf"));
    if (path.empty()) return;
    if (view_.printReport(printedReport(), path)) {
        message("Written to " + path + ".");
        return;
    }
    view_.messageBox("Pavement Strength", "The report could not be written to " + path + ".", Buttons::Ok, Icon::Exclamation);
}

}  // namespace dunaro
