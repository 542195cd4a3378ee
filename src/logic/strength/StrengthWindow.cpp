#include "logic/strength/StrengthWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/TextFields.h"
#include "logic/export/PageExports.h"
#include "logic/main/InputNumber.h"
#include "logic/report/ReportText.h"
#include "logic/strength/StrengthCharts.h"

namespace dunaro {

namespace {

constexpr double kNoKey = std::numeric_limits<double>::quiet_NaN();
constexpr StrengthField kWeightFields[] = {StrengthField::txtWeight, StrengthField::txtFrom, StrengthField::txtTo,
                                           StrengthField::txtStep};

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

UnitSystem unitsOf(bool metric) { return metric ? UnitSystem::metric() : UnitSystem::english(); }

std::string unitsText(const UnitSystem& u) { return u.WeightUnit + ", " + u.PressureUnit + (u.WeightFactor == 1 ? " (English)" : " (metric)"); }

std::vector<ReportField> fieldsOf(const std::vector<ReportLine>& lines) {
    std::vector<ReportField> fields;
    for (const ReportLine& l : lines) fields.push_back({l.label, l.value});
    return fields;
}

TableContents contentsOf(const TextTable& table, std::vector<std::vector<double>> keys) {
    TableContents c;
    if (table.empty()) return c;
    c.titles = table.front();
    c.cells.assign(table.begin() + 1, table.end());
    c.keys = std::move(keys);
    return c;
}

ReportTable reportTableOf(const std::string& title, const TextTable& table) {
    ReportTable t;
    t.title = title;
    if (table.empty()) return t;
    t.columns = table.front();
    t.rows.assign(table.begin() + 1, table.end());
    return t;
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

constexpr int kVerdictColumn = 6;  // of fleetTable

Tone rowTone(const FleetRow& row) { return row.check ? verdictTone(row.check->check.verdict) : Tone::Muted; }

bool passes(const FleetRow& row, FleetFilter filter, const std::string& search) {
    if (!search.empty() && !containsIgnoringCase(row.name, search)) return false;
    switch (filter) {
    case FleetFilter::All: return true;
    case FleetFilter::NotComputed: return !row.check;
    case FleetFilter::Permitted: return row.check && row.check->check.verdict == Verdict::Permitted;
    case FleetFilter::Overload: return row.check && row.check->check.verdict == Verdict::Overload;
    case FleetFilter::NotPermitted: return row.check && row.check->check.verdict == Verdict::NotPermitted;
    }
    return true;
}

// "the ACN of ... at its weight": where the weights of a table against gross weight lie.
std::string weightsSpan(const std::vector<CurvePoint>& points, const UnitSystem& u) {
    if (points.empty()) return "";
    return std::to_string(points.size()) + (points.size() == 1 ? " weight, " : " weights, ") + weightText(points.front().weightLb, u) +
           (points.size() == 1 ? "" : " to " + weightText(points.back().weightLb, u));
}

}  // namespace

StrengthWindow::StrengthWindow(ProgramState& state, StrengthView& view, SelectAircraft select, Clock clock)
    : state_(state), view_(view), select_(std::move(select)), clock_(std::move(clock)),
      exports_(view, "Pavement Strength", [this](const std::string& text) { message(text); }) {
    setRunning(false);
}

std::optional<AircraftCheck> StrengthWindow::lastCheck() const {
    if (!check_) return std::nullopt;
    return check_->check;
}

// ---- Following the main window

void StrengthWindow::open() {
    opened_ = true;
    follow();
    view_.showWindow();
    view_.focusField(StrengthField::txtCode);
}

void StrengthWindow::activate() { follow(); }

void StrengthWindow::mainWindowChanged() {
    if (opened_) follow();
}

void StrengthWindow::follow() {
    // A run keeps the aircraft it was started for; the window follows once it has ended.
    if (running_) {
        followPending_ = true;
        return;
    }
    followPending_ = false;
    const UnitSystem before = unitsOf(metric_);
    const bool unitsChanged = state_.Metric != metric_;
    metric_ = state_.Metric;
    RatedSubject now = ratedAircraftOf(state_);
    const bool ratingsChanged = !sameRatings(subject_, now);
    // A new aircraft, or a new weight in the main window: the weight fields start from it again.
    const RatedAircraft* was = subject_.aircraft ? &*subject_.aircraft : nullptr;
    const RatedAircraft* is = now.aircraft ? &*now.aircraft : nullptr;
    const bool weightChanged = is != nullptr && (was == nullptr || was->name() != is->name() || was->weightLb() != is->weightLb());
    const bool renamed = !ratingsChanged && is != nullptr && was->edited != is->edited;
    subject_ = std::move(now);

    if (weightChanged) {
        showDefaultWeights();
    } else if (unitsChanged) {
        // The weights typed stay the same weights in the new units; a text that is no number stays.
        for (const StrengthField f : kWeightFields)
            if (const auto lb = weightIn(f, before)) showWeight(f, *lb);
    }
    if (renamed) {
        // Saved in the library (or edited back to it): the same ratings, now named as they are.
        const bool edited = subject_.aircraft->edited;
        if (check_) check_->aircraft.edited = edited;
        if (curve_) curve_->aircraft.edited = edited;
        showCheck();
        showCurve();
    }
    if (ratingsChanged) {
        const bool shown = check_ || curve_;
        clearCheck();
        clearCurve();
        if (subject_.aircraft && wanted_ != Wanted::Nothing) {
            message("The main window's aircraft changed: computing again for " + subject_.aircraft->name() + "...");
            scheduleRerun();
        } else {
            message(subject_.refusal + (shown && !subject_.refusal.empty() ? " The results shown before were cleared." : ""));
        }
    }
    if (fleet_ && (fleet_->library != state_.library || fleet_->alphas != state_.New06Alphas)) {
        clearFleet();
        message("The library or the '06 Alphas box changed since the fleet table was computed: it was cleared. Click Fleet "
                "to compute it again.");
    }
    if (unitsChanged) {
        showCheck();
        showCurve();
        showFleet();
    }
    showAircraft();
    showExports();
}

void StrengthWindow::scheduleRerun() {
    // Once, after the events waiting now: several changes in a row give one computation.
    if (rerunScheduled_) return;
    rerunScheduled_ = true;
    view_.later([this] {
        rerunScheduled_ = false;
        rerun();
    });
}

void StrengthWindow::rerun() {
    if (running_) {
        followPending_ = true;
        return;
    }
    if (!subject_.aircraft) return;
    if (wanted_ == Wanted::Check) runCheck();
    else if (wanted_ == Wanted::Table) runTable();
}

void StrengthWindow::showAircraft() {
    view_.setText(StrengthText::lblWeightUnit, state_.units.WeightUnit);
    if (!subject_.aircraft) {
        view_.setTitle("Pavement Strength");
        view_.setText(StrengthText::lblAircraft, subject_.refusal);
        return;
    }
    view_.setTitle("Pavement Strength - " + subject_.aircraft->name());
    view_.setText(StrengthText::lblAircraft, "Rated: " + ratedAircraftText(*subject_.aircraft, state_.units));
}

// ---- The fields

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

void StrengthWindow::showDefaultWeights() {
    if (!subject_.aircraft) return;
    const double weight = subject_.aircraft->weightLb();
    const CurveRange range = defaultCurveRange(weight);
    showWeight(StrengthField::txtWeight, weight);
    showWeight(StrengthField::txtFrom, range.fromLb);
    showWeight(StrengthField::txtTo, range.toLb);
    showWeight(StrengthField::txtStep, range.stepLb);
}

void StrengthWindow::fieldEdited(StrengthField f) {
    if (f == StrengthField::txtSearch) return fleetFilterChanged();
    if (f == StrengthField::txtCode || !subject_.aircraft) return;
    if (trimmedBlanks(view_.fieldText(f)).empty()) {
        // An empty weight goes back to its default: the main window's weight, the default range.
        const double weight = subject_.aircraft->weightLb();
        const CurveRange range = defaultCurveRange(weight);
        const double lb = f == StrengthField::txtWeight ? weight
                          : f == StrengthField::txtFrom ? range.fromLb
                          : f == StrengthField::txtTo   ? range.toLb
                                                        : range.stepLb;
        showWeight(f, lb);
        return;
    }
    if (const std::optional<double> lb = weightIn(f, state_.units)) showWeight(f, *lb);
}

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
    // A weight of 0 or less (a user's library record) gives no range: said as the check says it.
    if (const std::optional<std::string> fault = recordWeightFault(subject_.aircraft->weightLb())) {
        message(subject_.aircraft->name() + ": " + *fault + ".");
        return std::nullopt;
    }
    const WeightRange range = grossWeightRange(subject_.aircraft->weightLb());
    if (!range.holds(lb)) {
        message(capitalised(what) + " must lie between " + weightText(range.lowestLb, u) + " and " +
                weightText(range.highestLb, u) + ", a tenth of the main window's gross weight and ten times it.");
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
        return curveWeights({*from, *to, *step}, subject_.aircraft->weightLb());
    } catch (const AnalysisError& e) {
        message(capitalised(e.what()) + ".");
        return std::nullopt;
    }
}

// ---- Runs

void StrengthWindow::setRunning(bool running) {
    running_ = running;
    for (const StrengthButton b : {StrengthButton::cmdCheck, StrengthButton::cmdTable, StrengthButton::cmdFleet})
        view_.setEnabled(b, !running);
    view_.setEnabled(StrengthButton::cmdStop, running);
    showExports();
}

void StrengthWindow::message(const std::string& text) { view_.setText(StrengthText::lblMessage, text); }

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

void StrengthWindow::clearCheck() {
    check_.reset();
    showCheck();
    showCharts();
    showExports();
}

void StrengthWindow::clearCurve() {
    curve_.reset();
    showCurve();
    showExports();
}

void StrengthWindow::clearFleet() {
    fleet_.reset();
    showFleet();
    showExports();
}

void StrengthWindow::checkClick() {
    if (running_) return;
    follow();
    if (!subject_.aircraft) return message(subject_.refusal);
    runCheck();
}

void StrengthWindow::runCheck() {
    // An entry that cannot be read leaves nothing on screen that it no longer describes.
    const std::optional<StrengthCode> code = typedCode();
    std::optional<double> weight;
    std::optional<std::vector<double>> weights;
    if (code) weight = typedWeight(StrengthField::txtWeight, "the gross weight");
    if (weight) weights = typedCurveWeights();
    if (!weights) {
        clearCheck();
        clearCurve();
        return;
    }
    const RatedAircraft aircraft = *subject_.aircraft;
    const Rating rating = ratingOf(*code);
    const TirePressure tire{aircraft.aircraft.gear.TirePressure, PressureUnit::psi};
    std::optional<AircraftCheck> check;
    std::vector<CurvePoint> curve;
    const bool done = run("Checking " + aircraft.name() + " against " + strengthCodeText(*code), weights->size() + 1,
                          [&](const ParallelOptions& parallel) {
                              // The check and the table side by side; a check that fails ends the table.
                              std::exception_ptr checkFault;
                              try {
                                  parallelFor(
                                      2,
                                      [&](size_t task) {
                                          if (task == 1) {
                                              curve = ratingCurve(aircraft.aircraft, aircraft.acnSettings, rating, *weights,
                                                                  {ParallelOptions{}, &stop_, &finished_});
                                              return;
                                          }
                                          try {
                                              StopFlagControl control(stop_);
                                              check = checkAtWeight(ratingAtWeight(aircraft.aircraft, aircraft.acnSettings, rating,
                                                                                   code->pavement, code->subgrade, control),
                                                                    aircraft.weightLb(), tire, *code, *weight);
                                              ++finished_;
                                          } catch (const AnalysisStopped&) {
                                              throw;
                                          } catch (...) {
                                              checkFault = std::current_exception();
                                              stop_ = true;
                                          }
                                      },
                                      ParallelOptions{2, parallel.whileWaiting});
                              } catch (const AnalysisStopped&) {
                                  if (!checkFault) throw;
                              }
                              if (checkFault) std::rethrow_exception(checkFault);
                          });
    if (!done) return;
    const std::string date = timestampText(clock_());
    check_ = CheckShown{aircraft, *code, *check, date};
    curve_ = CurveShown{aircraft, rating, std::move(curve), date};
    wanted_ = Wanted::Check;
    showCheck();
    showCurve();
    view_.showPage(StrengthPage::Check);
    showExports();
    if (followPending_) follow();
}

void StrengthWindow::tableClick() {
    if (running_) return;
    follow();
    if (!subject_.aircraft) return message(subject_.refusal);
    runTable();
}

void StrengthWindow::runTable() {
    const std::optional<std::vector<double>> weights = typedCurveWeights();
    if (!weights) {
        clearCurve();
        return;
    }
    // The rating of the code typed; the ACN when there is none that can be read, without a
    // message: the table needs no code.
    const ParsedStrengthCode typed = parseStrengthCode(view_.fieldText(StrengthField::txtCode));
    const Rating rating = typed.code ? ratingOf(*typed.code) : Rating::ACN;
    const RatedAircraft aircraft = *subject_.aircraft;
    std::vector<CurvePoint> curve;
    if (!run("Computing the " + std::string(ratingName(rating)) + " table of " + aircraft.name(), weights->size(),
             [&](const ParallelOptions& parallel) {
                 curve = ratingCurve(aircraft.aircraft, aircraft.acnSettings, rating, *weights, {parallel, &stop_, &finished_});
             }))
        return;
    curve_ = CurveShown{aircraft, rating, std::move(curve), timestampText(clock_())};
    if (wanted_ == Wanted::Nothing) wanted_ = Wanted::Table;
    showCurve();
    showExports();
    if (followPending_) follow();
}

void StrengthWindow::fleetClick() {
    if (running_) return;
    follow();
    const std::optional<StrengthCode> code = typedCode();
    if (!code) {
        clearFleet();
        return;
    }
    const AircraftLibrary library = state_.library;
    const std::vector<int> records = libraryRecords(library);
    const bool alphas = state_.New06Alphas;
    std::vector<FleetRow> rows;
    if (!run("Checking the library against " + strengthCodeText(*code), records.size(), [&](const ParallelOptions& parallel) {
            rows = checkFleet(library, records, *code, alphas, {parallel, &stop_, &finished_});
        }))
        return;
    fleet_ = FleetShown{*code, std::move(rows), library, alphas, timestampText(clock_())};
    showFleet();
    view_.showPage(StrengthPage::Fleet);
    showExports();

    int counts[4] = {0, 0, 0, 0};  // permitted, overload, not permitted, failed
    std::string failures;
    for (const FleetRow& row : fleet_->rows) {
        if (row.check) {
            ++counts[static_cast<int>(row.check->check.verdict)];
            continue;
        }
        ++counts[3];
        if (counts[3] <= 3) failures += (failures.empty() ? "" : "; ") + row.name + ": " + row.error;
    }
    std::string text = std::to_string(fleet_->rows.size()) + " aircraft against " + strengthCodeText(*code) + ": " +
                       std::to_string(counts[0]) + " permitted, " + std::to_string(counts[1]) + " overload, " +
                       std::to_string(counts[2]) + " not permitted";
    if (counts[3] > 0) text += ", " + std::to_string(counts[3]) + " not computed (" + failures + (counts[3] > 3 ? "; ..." : "") + ")";
    message(text + ".");
    if (followPending_) follow();
}

void StrengthWindow::stopClick() { stop_ = true; }

void StrengthWindow::escape() {
    if (running_) stop_ = true;
    else view_.closeWindow();
}

void StrengthWindow::closing() {
    // A closed window follows nothing: it takes the main window's aircraft again when it opens.
    stop_ = true;
    opened_ = false;
}

// ---- What the window shows

void StrengthWindow::showCheck() {
    if (!check_) {
        view_.setVerdict("", Tone::Neutral);
        view_.setReportLines({});
        return;
    }
    const CheckShown& c = *check_;
    const UnitSystem& u = state_.units;
    const std::string weight = ratingOf(c.code) == Rating::ACR ? weightInBothUnits(c.check.weightLb, u) : weightText(c.check.weightLb, u);
    view_.setVerdict(capitalised(std::string(verdictText(c.check.check.verdict))) + " on " + strengthCodeText(c.code) + " at " + weight,
                     verdictTone(c.check.check.verdict));
    view_.setReportLines(fieldsOf(checkReport(ratedAircraftSource(c.aircraft), c.code, c.check, u, "the main window's")));
}

void StrengthWindow::showCurve() {
    const UnitSystem& u = state_.units;
    const Rating rating = curve_ ? curve_->rating : Rating::ACN;
    const std::string rated(ratingName(rating));
    view_.setText(StrengthText::tabCurve, rated + " Table");
    std::vector<std::vector<double>> keys;
    std::string faults;
    int failed = 0;
    const std::vector<CurvePoint> none;
    const std::vector<CurvePoint>& points = curve_ ? curve_->points : none;
    for (const CurvePoint& p : points) {
        std::vector<double> row = {p.weightLb};
        for (const auto* ratings : {&p.flexible, &p.rigid})
            for (size_t i = 0; i < 4; ++i) row.push_back(*ratings ? (**ratings)[i] : kNoKey);
        keys.push_back(std::move(row));
        if (!p.fault.empty() && ++failed <= 3) faults += (faults.empty() ? "" : "; ") + weightText(p.weightLb, u) + ": " + p.fault;
    }
    view_.setTable(StrengthTable::grdCurve, contentsOf(curveTable(points, u), std::move(keys)));
    view_.setText(StrengthText::lblCurveSource,
                  curve_ ? "The " + rated + " of " + ratedAircraftSource(curve_->aircraft) + " at " + weightsSpan(points, u) +
                               "; computed " + curve_->date + "."
                         : "No table: click Table or Check.");
    showCharts();
    if (failed > 0)
        message("An engine failed at " + std::to_string(failed) + (failed == 1 ? " weight" : " weights") + " of the " + rated +
                " table (\"-\" in the table): " + faults + (failed > 3 ? "; ..." : "") + ".");
}

void StrengthWindow::showCharts() {
    ChartMarks marks;
    if (check_ && curve_) {
        const AircraftCheck& c = check_->check;
        marks.code = check_->code;
        marks.checked = ChartPoint{c.weightLb, c.rating};
        if (c.allowable) {
            if (c.allowable->atPcn.status == WeightSearchStatus::Found) marks.maxWeightLb = c.allowable->atPcn.weightLb;
            if (c.allowable->atOverloadLimit.status == WeightSearchStatus::Found)
                marks.overloadWeightLb = c.allowable->atOverloadLimit.weightLb;
        }
    }
    const std::string name = curve_ ? curve_->aircraft.name() : subject_.aircraft ? subject_.aircraft->name() : std::string();
    view_.setChart(StrengthChart::picChart, ratingChart(name, curve_ ? curve_->points : std::vector<CurvePoint>{},
                                                        curve_ ? curve_->rating : Rating::ACN, marks, state_.units));
}

std::vector<size_t> StrengthWindow::filteredFleet() const {
    std::vector<size_t> rows;
    if (!fleet_) return rows;
    const FleetFilter filter = view_.fleetFilter();
    const std::string search = std::string(trimmedBlanks(view_.fieldText(StrengthField::txtSearch)));
    for (size_t i = 0; i < fleet_->rows.size(); ++i)
        if (passes(fleet_->rows[i], filter, search)) rows.push_back(i);
    return rows;
}

std::vector<const FleetRow*> StrengthWindow::fleetInTableOrder() const {
    std::vector<const FleetRow*> rows;
    if (!fleet_) return rows;
    for (const int i : view_.rowOrder(StrengthTable::grdFleet))
        if (i >= 0 && static_cast<size_t>(i) < fleetShown_.size()) rows.push_back(&fleet_->rows.at(fleetShown_[static_cast<size_t>(i)]));
    return rows;
}

std::string StrengthWindow::fleetSelection() const {
    if (!fleet_) return "";
    const std::string search = std::string(trimmedBlanks(view_.fieldText(StrengthField::txtSearch)));
    const FleetFilter filter = view_.fleetFilter();
    if (search.empty() && filter == FleetFilter::All) return "";
    std::string what;
    if (!search.empty()) what = "names containing \"" + search + "\"";
    if (filter != FleetFilter::All) what += (what.empty() ? "" : ", ") + std::string("verdict ") + kFleetFilterNames[static_cast<int>(filter)];
    return std::to_string(fleetShown_.size()) + " of " + std::to_string(fleet_->rows.size()) + " aircraft shown (" + what + ")";
}

void StrengthWindow::showFleet() {
    fleetShown_ = filteredFleet();
    std::vector<FleetRow> rows;
    std::vector<std::vector<double>> keys;
    TableContents contents;
    if (fleet_) {
        for (const size_t i : fleetShown_) {
            rows.push_back(fleet_->rows[i]);
            keys.push_back(fleetKeys(fleet_->rows[i]));
            contents.tones.push_back(rowTone(fleet_->rows[i]));
        }
    }
    // Before the first fleet table, the titles of one against a PCN.
    TableContents table = contentsOf(fleetTable(rows, fleet_ ? fleet_->code : StrengthCode{}, state_.units), std::move(keys));
    table.toneColumn = kVerdictColumn;
    table.tones = std::move(contents.tones);
    view_.setTable(StrengthTable::grdFleet, table);
    std::string source = "No fleet table: type a code and click Fleet.";
    if (fleet_) {
        source = "The library's " + std::to_string(fleet_->rows.size()) + " aircraft at their records' gross weights against " +
                 strengthCodeText(fleet_->code) + (state_.New06Alphas && ratingOf(fleet_->code) == Rating::ACN ? ", '06 alphas" : "") +
                 "; computed " + fleet_->date + ".";
        if (const std::string selection = fleetSelection(); !selection.empty()) source += " " + selection + ".";
    }
    view_.setText(StrengthText::lblFleetSource, source);
    showFleetChart();
}

void StrengthWindow::showFleetChart() {
    view_.setChart(StrengthChart::picFleet, fleetChart(fleetInTableOrder(), fleet_ ? fleet_->code : StrengthCode{}));
}

void StrengthWindow::fleetFilterChanged() {
    showFleet();
    showExports();
}

void StrengthWindow::fleetOrderChanged() { showFleetChart(); }

void StrengthWindow::fleetRowActivated(int row) {
    if (!fleet_ || row < 0 || static_cast<size_t>(row) >= fleetShown_.size() || !select_ || running_) return;
    const FleetRow& r = fleet_->rows[fleetShown_[static_cast<size_t>(row)]];
    if (r.record < 1 || r.record > state_.library.LibCount || state_.library[r.record].ACName != r.name) return;
    select_(r.record);
}

void StrengthWindow::pageChanged() { showExports(); }

bool StrengthWindow::hasResults(StrengthPage page) const {
    switch (page) {
    case StrengthPage::Check: return check_.has_value();
    case StrengthPage::Curve: return curve_.has_value();
    case StrengthPage::Fleet: return fleet_.has_value() && !fleetShown_.empty();
    }
    return false;
}

void StrengthWindow::showExports() {
    const bool on = !running_ && hasResults(view_.page());
    for (const StrengthButton b : {StrengthButton::cmdCopy, StrengthButton::cmdExport, StrengthButton::cmdPrint, StrengthButton::cmdSavePdf})
        view_.setEnabled(b, on);
}

// ---- Copy, CSV, print and PDF of the page shown

ReportTitleBlock StrengthWindow::titleBlock(const std::string& subject, const std::string& date) const {
    return {"Pavement Strength", subject, programTitle(), date, {}};
}

ReportDocument StrengthWindow::pageReport(StrengthPage page) const {
    const UnitSystem& u = state_.units;
    ReportDocument doc;
    const auto curveTableBlock = [&] {
        ReportTable t = reportTableOf("The " + std::string(ratingName(curve_->rating)) + " against gross weight (" +
                                          weightsSpan(curve_->points, u) + ")",
                                      curveTable(curve_->points, u));
        for (const CurvePoint& p : curve_->points)
            if (!p.flexible || !p.rigid) t.note = "\"-\": the engine failed at that weight.";
        return t;
    };
    const auto chartBlock = [&] {
        ChartMarks marks;
        if (check_ && page == StrengthPage::Check) {
            const AircraftCheck& c = check_->check;
            marks.code = check_->code;
            marks.checked = ChartPoint{c.weightLb, c.rating};
            if (c.allowable && c.allowable->atPcn.status == WeightSearchStatus::Found) marks.maxWeightLb = c.allowable->atPcn.weightLb;
            if (c.allowable && c.allowable->atOverloadLimit.status == WeightSearchStatus::Found)
                marks.overloadWeightLb = c.allowable->atOverloadLimit.weightLb;
        }
        return ReportChart{ratingChart(curve_->aircraft.name(), curve_->points, curve_->rating, marks, u)};
    };
    switch (page) {
    case StrengthPage::Check: {
        const CheckShown& c = *check_;
        const bool acr = ratingOf(c.code) == Rating::ACR;
        doc.titleBlock = titleBlock(c.aircraft.name() + " against " + strengthCodeText(c.code), c.date);
        doc.titleBlock.fields = {
            {"Aircraft", ratedAircraftSource(c.aircraft)},
            {"Gross weight", (acr ? weightInBothUnits(c.check.weightLb, u) : weightText(c.check.weightLb, u)) +
                                 (c.check.weightLb == c.check.recordWeightLb ? " (the main window's)" : "")},
            {"Strength code", strengthCodeText(c.code) + ": " + codeDescription(c.code)},
            {"Rated by", std::string(ratingName(ratingOf(c.code))) + (acr ? "" : c.aircraft.acnSettings.New06Alphas ? ", '06 alphas" : ", alphas before 2006")},
            {"Units", unitsText(u)},
        };
        doc.add(ReportVerdict{capitalised(std::string(verdictText(c.check.check.verdict))) + " on " + strengthCodeText(c.code),
                              verdictTone(c.check.check.verdict)});
        doc.add(ReportLines{fieldsOf(checkReport(ratedAircraftSource(c.aircraft), c.code, c.check, u, "the main window's"))});
        if (curve_) {
            doc.add(chartBlock());
            doc.add(ReportPageBreak{});
            doc.add(curveTableBlock());
        }
        return doc;
    }
    case StrengthPage::Curve: {
        const CurveShown& c = *curve_;
        doc.titleBlock = titleBlock("The " + std::string(ratingName(c.rating)) + " of " + c.aircraft.name() + " against gross weight", c.date);
        doc.titleBlock.fields = {
            {"Aircraft", ratedAircraftSource(c.aircraft)},
            {"Main window's gross weight", weightText(c.aircraft.weightLb(), u)},
            {"Weights", weightsSpan(c.points, u)},
            {"Rating", std::string(ratingName(c.rating)) + (c.rating == Rating::ACR ? "" : c.aircraft.acnSettings.New06Alphas ? ", '06 alphas" : ", alphas before 2006")},
            {"Units", unitsText(u)},
        };
        doc.add(chartBlock());
        doc.add(curveTableBlock());
        return doc;
    }
    case StrengthPage::Fleet: {
        const FleetShown& f = *fleet_;
        doc.titleBlock = titleBlock("The library against " + strengthCodeText(f.code), f.date);
        doc.titleBlock.fields = {
            {"Aircraft", "every aircraft of the library (" + std::to_string(f.rows.size()) + ") at its record's gross weight"},
            {"Strength code", strengthCodeText(f.code) + ": " + codeDescription(f.code)},
            {"Rated by", std::string(ratingName(ratingOf(f.code))) + (ratingOf(f.code) == Rating::ACR ? "" : f.alphas ? ", '06 alphas" : ", alphas before 2006")},
            {"Units", unitsText(u)},
        };
        std::vector<FleetRow> rows;
        std::vector<Tone> tones;
        for (const FleetRow* r : fleetInTableOrder()) {
            rows.push_back(*r);
            tones.push_back(rowTone(*r));
        }
        if (const std::string selection = fleetSelection(); !selection.empty()) doc.add(ReportParagraph{selection + "."});
        doc.add(ReportChart{fleetChart(fleetInTableOrder(), f.code)});
        ReportTable t = reportTableOf("The fleet against " + strengthCodeText(f.code), fleetTable(rows, f.code, u));
        t.toneColumn = kVerdictColumn;
        t.tones = std::move(tones);
        t.note = "\"> \": the rating stays within the target up to twice the record's gross weight; \"~ \": the search ended "
                 "before it closed in; \"-\": the tire pressure rules out every weight.";
        doc.add(std::move(t));
        for (const FleetRow* r : fleetInTableOrder())
            if (!r->check) doc.add(ReportParagraph{r->name + " was not computed: " + r->error});
        return doc;
    }
    }
    return doc;
}

std::string StrengthWindow::pageCsv(StrengthPage page) const {
    // The CSV of the command line, after lines that say what it was computed from.
    const std::string head = titleBlockText(pageReport(page).titleBlock, "# ", kCrLf);
    switch (page) {
    case StrengthPage::Check: {
        FleetRow row{0, check_->aircraft.name(), check_->aircraft.weightLb(), check_->check, {}};
        return head + fleetCsv({row}, ratingOf(check_->code), kCrLf);
    }
    case StrengthPage::Curve: return head + curveCsv(curve_->points, curve_->rating, kCrLf);
    case StrengthPage::Fleet: {
        std::vector<FleetRow> rows;
        for (const FleetRow* r : fleetInTableOrder()) rows.push_back(*r);
        return head + fleetCsv(rows, ratingOf(fleet_->code), kCrLf);
    }
    }
    return head;
}

std::string StrengthWindow::fileName(StrengthPage page) const {
    switch (page) {
    case StrengthPage::Check: return check_->aircraft.name() + " against " + strengthCodeText(check_->code);
    case StrengthPage::Curve: return curve_->aircraft.name() + " " + std::string(ratingName(curve_->rating)) + " table";
    case StrengthPage::Fleet: return "Fleet " + strengthCodeText(fleet_->code);
    }
    return "";
}

void StrengthWindow::copyClick() {
    if (!running_ && hasResults(view_.page())) exports_.copy(pageReport(view_.page()));
}

void StrengthWindow::exportClick() {
    const StrengthPage page = view_.page();
    if (!running_ && hasResults(page)) exports_.exportCsv(fileName(page), [&] { return pageCsv(page); });
}

void StrengthWindow::printClick() {
    if (!running_ && hasResults(view_.page())) exports_.print(pageReport(view_.page()));
}

void StrengthWindow::savePdfClick() {
    const StrengthPage page = view_.page();
    if (!running_ && hasResults(page)) exports_.savePdf(fileName(page), pageReport(page));
}

}  // namespace dunaro
