/*
 * Turns what is typed and chosen in the evaluation window into an EvaluationInput, runs the
 * evaluation beside the caller and shows, prints or exports the result. Traffic and layers are
 * held here as rows, while the single numbers live in the view's fields, with shown_ keeping the
 * exact value behind each text the program wrote. Edits of an input end in changed(), which marks
 * the evaluation as modified and drops result_, resultInput_ and curve_ together. A long run sets
 * running_ and clears stop_ first, keeps the view's events going through a callback, and ends
 * early when stop_ is raised. The click handlers other than stopClick return at once while
 * running_ is set.
 */
#include "logic/evaluation/EvaluationWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/acr/AcrRun.h"
#include "engine/analysis/AcrAnalysis.h"
#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"
#include "engine/evaluation/CodeDerivation.h"
#include "engine/evaluation/EvaluationFile.h"
#include "engine/evaluation/EvaluationReport.h"
#include "engine/evaluation/PcrStructure.h"
#include "engine/evaluation/TrafficCsv.h"
#include "engine/strength/AcnAtWeight.h"
#include "engine/strength/StrengthAnalysis.h"
#include "engine/units/UnitSystem.h"
#include "logic/evaluation/EvaluationCharts.h"
#include "logic/evaluation/EvaluationDocument.h"
#include "logic/evaluation/PastedTraffic.h"
#include "logic/main/FileErrorBox.h"
#include "logic/main/InputNumber.h"
#include "logic/main/RatedAircraft.h"
#include "logic/main/RunSupport.h"
#include "logic/report/ReportText.h"

namespace dunaro {

namespace {

constexpr const char* kTitle = "Pavement Evaluation";
constexpr const char* kFileFilter = "Evaluation files (*.json);;All files (*)";
constexpr const char* kCsvFilter = "CSV files (*.csv);;All files (*)";
// The choice list puts the automatic item in front of these, so choice 1 is W and choice 4 is Z;
// typedInput subtracts the one again.
constexpr const char* kTireItems[] = {"W", "X", "Y", "Z"};
// The position in this list is used as the index into acr::kAllCategories, so both must keep the
// same order.
constexpr const char* kCategoryItems[] = {"A", "B", "C", "D"};
// The critical aircraft's CDF against its weight: this many weights from half the lighter of its
// weight and W* to 1.3 times the heavier.
constexpr int kCurvePoints = 15;

// The cast to unsigned char is needed because std::toupper is undefined for the negative values a
// plain char can hold. An empty text is returned as it is.
std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

namespace fs = std::filesystem;

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// Splits off the first row as the titles. The marked row is counted without it, so marked 0 is the
// first row of data, t[1]. An empty table gives one without titles or cells.
EvaluationTable tableOf(const TextTable& t, int marked) {
    EvaluationTable table;
    if (t.empty()) return table;
    table.titles = t.front();
    table.cells.assign(t.begin() + 1, t.end());
    table.markedRow = marked;
    return table;
}

// The factor from the English unit of a field to the display unit, the format shown and the unit.
struct FieldUnit {
    double factor = 1;
    std::string format, unit;
};
// The factor multiplies a value on its way to the screen (showField) and divides a typed one on
// its way back (fieldValue), so both directions must take it from here. Fields whose unit does not
// follow the display units have the factor 1.
FieldUnit unitOf(EvaluationField f, const UnitSystem& u) {
    switch (f) {
    case EvaluationField::txtThickness: return {u.LengthFactor, u.LengthFormat, u.LengthUnit};
    case EvaluationField::txtK: return {u.KFactor, u.KFormat, u.KUnit};
    case EvaluationField::txtStrength: return {u.PressureFactor, u.PressureFormat, u.PressureUnit};
    case EvaluationField::txtCbr:
    case EvaluationField::txtSubgradeCbr: return {1, "0.0#", ""};
    // A PCR's structure is in the ACR's own units, whatever the display units.
    case EvaluationField::txtSubgradeModulus: return {1, "#,##0.##", "MPa"};
    case EvaluationField::txtSubgradePoisson: return {1, "0.00#", ""};
    case EvaluationField::txtStrengthMpa: return {1, "0.00", "MPa"};
    case EvaluationField::txtLife: break;
    }
    return {1, "0", "years"};
}

// Removes the rows of a table the user selected (0-based, in any order; those beyond it ignored).
template <typename Row>
void eraseRows(std::vector<Row>& table, std::vector<int> rows) {
    // Sorting through reverse iterators puts the highest row first, so an erased row does not
    // shift those still to go: of {1, 3}, 3 goes before 1. Each row must be listed once, since a
    // repeated number would take the row that moved up into its place.
    std::sort(rows.rbegin(), rows.rend());
    for (const int r : rows)
        if (r >= 0 && static_cast<size_t>(r) < table.size()) table.erase(table.begin() + r);
}

// A traffic row's field as the window names it.
std::string rowFieldName(const std::string& key) {
    // Only the start of the key is compared, so anything that follows it, such as a unit, does not
    // matter. A key that is neither a weight nor the departures is taken as the growth.
    if (key.rfind("gross_weight", 0) == 0) return "gross weight";
    if (key == "annual_departures") return "annual departures";
    return "annual growth";
}

}  // namespace

// The choices are filled before showAll, which reads them back through flexible() and pcr(). The
// tire list is not among them, as showTireChoices builds it from the pavement and the traffic.
EvaluationWindow::EvaluationWindow(ProgramState& state, EvaluationView& view) : state_(state), view_(view) {
    view_.setChoices(EvaluationChoice::cboRating, {"PCN (ACN method)", "PCR (ACR method, layered elastic)"});
    view_.setChoices(EvaluationChoice::cboPavement, {"Flexible", "Rigid"});
    view_.setChoices(EvaluationChoice::cboAlpha, {"Original (design chart)", "Revised '06"});
    view_.setChoices(EvaluationChoice::cboMaterial, layerMaterialNames());
    view_.setChoices(EvaluationChoice::cboAcrCategory, {std::begin(kCategoryItems), std::end(kCategoryItems)});
    // Set before the first showField, which formats its value in the units that metric_ selects.
    metric_ = state_.Metric;
    showField(EvaluationField::txtLife, kDefaultLifeYears);
    showField(EvaluationField::txtSubgradePoisson, acr::kFlexibleSubgradePoisson);
    showAll();
    setRunning(false);
}

// Reads metric_, the window's own copy of the setting, and not state_.Metric: the fields stay in
// the units they were written in until activate() has converted them.
UnitSystem EvaluationWindow::units() const { return metric_ ? UnitSystem::metric() : UnitSystem::english(); }

// This and pcr() compare positions in the lists set by the constructor, so the order of those
// items cannot change without these two tests, and load(), changing too.
bool EvaluationWindow::flexible() const { return view_.choice(EvaluationChoice::cboPavement) == 0; }

bool EvaluationWindow::pcr() const { return view_.choice(EvaluationChoice::cboRating) == 1; }

void EvaluationWindow::open() {
    activate();
    view_.showWindow();
}

// Brings the window up to date with the library and the units of the main window. During a run
// nothing is touched; the next activation catches up. The library is followed even when the units
// are unchanged, so that step comes before the early return.
void EvaluationWindow::activate() {
    if (running_) return;
    followLibrary();
    if (metric_ == state_.Metric) return;
    // The values stay the same in the new units; a text that is no number stays as typed.
    std::map<EvaluationField, std::optional<double>> values;
    // Only fields that are read before the switch keep their value. The PCR's fields are left out
    // because their units do not follow the display units.
    for (const EvaluationField f : {EvaluationField::txtThickness, EvaluationField::txtCbr, EvaluationField::txtK,
                                    EvaluationField::txtStrength, EvaluationField::txtLife})
        values[f] = fieldValue(f);
    // Switched only now, as fieldValue divides by the factor of the units in force. With a factor
    // of 25.4, 254 typed as mm is held as 10 in; read after the switch it would count as 254 in.
    metric_ = state_.Metric;
    for (const auto& [field, value] : values)
        if (value) showField(field, value);
    // The result is kept and only drawn again in the new units, since the values it was computed
    // from are the same.
    showAll();
}

// Draws everything that is derived from the rows, the choices and the result. The typed fields are
// not rewritten here, so a caller that changes their values or units calls showField for them
// first.
void EvaluationWindow::showAll() {
    showPavementLabels();
    showLayers();
    showSubgrade();
    showTraffic();
    showTitle();
    showResults();
}


// Fits the labels and the enabled fields to the pavement and the rating chosen. A disabled field
// keeps its text, so switching to the other pavement and back loses nothing.
void EvaluationWindow::showPavementLabels() {
    const UnitSystem u = units();
    const bool f = flexible();
    view_.setText(EvaluationText::lblThickness, std::string(f ? "Evaluation thickness, " : "Slab thickness, ") + u.LengthUnit);
    view_.setText(EvaluationText::lblCbr, "Subgrade CBR");
    view_.setText(EvaluationText::lblK, "k, " + u.KUnit);
    view_.setText(EvaluationText::lblStrength, "Flexural strength, " + u.PressureUnit);
    view_.setFieldEnabled(EvaluationField::txtCbr, f);
    view_.setFieldEnabled(EvaluationField::txtK, !f);
    view_.setFieldEnabled(EvaluationField::txtStrength, !f);
    view_.setFieldEnabled(EvaluationField::txtStrengthMpa, !f);
    view_.setPcrPavementShown(pcr());
    // The alpha choice is open for a flexible PCN alone, the one case in which typedInput reads
    // it.
    view_.setChoiceEnabled(EvaluationChoice::cboAlpha, f && !pcr());
    // The automatic tire category depends on the pavement type, so its text has to follow here
    // too.
    showTireChoices();
}

// The table is built with the subgrade's modulus, because the modulus shown for a base depends on
// it. A modulus that is missing or is no number is passed on as no value.
void EvaluationWindow::showLayers() {
    view_.setLayers(layerTable(layers_, fieldValue(EvaluationField::txtSubgradeModulus)));
    view_.setEnabled(EvaluationButton::cmdRemoveLayer, !running_ && !layers_.empty());
}

// The subgrade's category by its modulus, and the modulus a CBR typed gives.
void EvaluationWindow::showSubgrade() {
    // Both values may be absent. The CBR's part appears only when one is typed, and the category
    // only for a modulus above 0; a modulus of exactly 100 MPa is B by the limits in the text.
    const std::optional<double> modulus = fieldValue(EvaluationField::txtSubgradeModulus);
    const std::optional<double> cbr = fieldValue(EvaluationField::txtSubgradeCbr);
    std::string text = "E = " + formatNumber(kPsiPerCbr, "#,##0") + " x CBR psi (Heukelom and Klomp), " +
                       formatNumber(subgradeModulusOfCbr_mpa(1), "0.00") + " MPa per CBR point";
    if (cbr) text += ": CBR " + formatNumber(*cbr, "0.0#") + " gives " + formatNumber(subgradeModulusOfCbr_mpa(*cbr), "#,##0.##") + " MPa";
    if (modulus && *modulus > 0)
        text += std::string(text.empty() ? "" : ". ") + "Subgrade category " + subgradeCategoryOfModulus(*modulus) +
                " (A from 150 MPa, B from 100, C from 60, D below)";
    view_.setText(EvaluationText::lblSubgrade, text + ".");
}

// Builds the list anew, because the text of its first item changes with the traffic, and puts the
// choice back afterwards by position. This works because the list has the same five items each
// time.
void EvaluationWindow::showTireChoices() {
    std::vector<TirePressure> pressures;
    for (const TrafficRow& row : traffic_) pressures.push_back({row.record.TirePressure, PressureUnit::psi});
    // Before the list is first filled there may be no choice, given as a negative position; it
    // then becomes the automatic item.
    const int chosen = std::max(0, view_.choice(EvaluationChoice::cboTire));
    // The automatic category names the one the traffic needs once there is traffic.
    std::vector<std::string> items = {
        pressures.empty() && flexible() ? std::string("Automatic")
                                        : std::string("Automatic: ") + tireCategoryForTraffic(flexible() ? 'F' : 'R', pressures)};
    for (const char* c : kTireItems) items.push_back(c);
    view_.setChoices(EvaluationChoice::cboTire, items);
    view_.setChoice(EvaluationChoice::cboTire, chosen);
}

// Writes a value, given in the field's base unit, and remembers it beside the rounded text.
// Without a value both are cleared, so that fieldValue cannot return a number the field no longer
// shows.
void EvaluationWindow::showField(EvaluationField f, std::optional<double> value) {
    if (!value) {
        view_.setFieldText(f, "");
        shown_.erase(f);
        return;
    }
    const FieldUnit unit = unitOf(f, units());
    const std::string text = formatNumber(*value * unit.factor, unit.format);
    view_.setFieldText(f, text);
    shown_[f] = {text, *value};
}

// While the text is still the one showField wrote, the exact value behind it is returned and not
// the rounded one. A CBR of 8.456 is shown as 8.46, yet 8.456 goes into the evaluation and the
// file. Any other text is parsed and divided by the unit's factor, and one that is no number gives
// no value.
std::optional<double> EvaluationWindow::fieldValue(EvaluationField f) const {
    const std::string text = view_.fieldText(f);
    if (const auto it = shown_.find(f); it != shown_.end() && it->second.text == text) return it->second.value;
    const std::optional<double> typed = parseUserNumber(text);
    if (!typed) return std::nullopt;
    return *typed / unitOf(f, units()).factor;
}

// Redraws the whole table from traffic_. After a refused edit this is also what puts the old text
// back into the cell.
void EvaluationWindow::showTraffic() {
    const UnitSystem u = units();
    EvaluationTable t;
    t.titles = {"Aircraft", "Gross weight, " + u.WeightUnit, "Annual departures", "Annual growth, %"};
    for (const TrafficRow& row : traffic_)
        t.cells.push_back({row.record.ACName, formatNumber(row.grossWeightLb() * u.WeightFactor, u.WeightFormat),
                           formatNumber(row.annualDepartures, "#,###,##0.###"), formatNumber(row.annualGrowthPct, "0.###")});
    view_.setTraffic(t);
    // The removal button depends on the table as well as on the run, so it is set wherever either
    // changes: here and in setRunning.
    view_.setEnabled(EvaluationButton::cmdRemove, !running_ && !traffic_.empty());
}

// Shows path_ and modified_, so it has to be called after a change of either one.
void EvaluationWindow::showTitle() {
    const std::string name = path_.empty() ? std::string("untitled") : fileName(path_);
    view_.setTitle(std::string(kTitle) + " - " + name + (modified_ ? " *" : ""));
    view_.setText(EvaluationText::lblFile, path_.empty() ? std::string(modified_ ? "Not saved yet." : "")
                                                         : path_ + (modified_ ? " (unsaved changes)" : ""));
}

void EvaluationWindow::message(const std::string& text) { view_.setText(EvaluationText::lblMessage, text); }

// Any change of an input: the result it no longer gives is cleared, visibly.
void EvaluationWindow::changed() {
    modified_ = true;
    clearResult();
    showTitle();
}

// Without a result it returns at once, so the reason a failed run left in lblResult stays there
// while the inputs are being corrected.
void EvaluationWindow::clearResult() {
    if (!result_) return;
    result_.reset();
    resultInput_.reset();
    curve_.clear();
    showResults();
    // Written after showResults, which puts its own text into the same label.
    view_.setText(EvaluationText::lblResult, "The inputs changed since the last evaluation: click Evaluate.");
}

// A row names its aircraft, as the file keeps it: an aircraft the library holds another record of
// now (the user's external aircraft edited and saved) is taken as it now is, and a result
// computed from the record before is cleared; one no longer in the library keeps its record, and
// its result is cleared too, as the file would no longer open with it.
void EvaluationWindow::followLibrary() {
    std::vector<std::string> edited, gone;
    const auto note = [](std::vector<std::string>& names, const std::string& name) {
        // An aircraft can stand in several rows of the traffic; its name is listed once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (TrafficRow& row : traffic_) {
        // Record 0 means that the library has no aircraft of this name. The row is then left as it
        // is, and since nothing marks it as reported, the message comes again and a result is
        // cleared again at the next activation.
        const int record = findRecordByName(state_.library, row.record.ACName);
        if (record == 0) {
            note(gone, row.record.ACName);
            continue;
        }
        if (state_.library[record] == row.record) continue;
        // Only the record and its group are replaced. The weight, departures and growth typed for
        // the row stay as they were, even if the new record has another gross weight.
        row.record = state_.library[record];
        row.externalGroup = groupOfRecord(state_.library, record) == state_.library.LibExternalGroup;
        note(edited, row.record.ACName);
    }
    // Leaves without touching lblMessage, so an ordinary activation does not wipe out the message
    // that stands there.
    if (edited.empty() && gone.empty()) return;
    // Joins the names for a sentence: A, then "A and B", then "A, B and C".
    const auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return text;
    };
    std::string text;
    if (!edited.empty()) text = "The library holds " + list(edited) + " as changed since the rows were added: the rows take it as it now is.";
    if (!gone.empty())
        text += std::string(text.empty() ? "" : " ") + list(gone) +
                (gone.size() == 1 ? " is" : " are") + " no longer in the library: the rows keep the record as it was, and a file "
                "saved with them will not open until the aircraft is back.";
    message(text);
    showTraffic();
    showTireChoices();
    // clearResult is called directly and not through changed(), so modified_ stays as it was: the
    // rows still name the same aircraft.
    clearResult();
}

void EvaluationWindow::fieldEdited(EvaluationField f) {
    // Leaving a field whose text is still the one the program wrote is no edit and must not clear
    // the result. A field without an entry in shown_ is compared with an empty text.
    if (view_.fieldText(f) == (shown_.count(f) ? shown_.at(f).text : std::string())) return;
    if (f == EvaluationField::txtSubgradeCbr) {
        // A CBR typed gives the subgrade its modulus; a modulus typed is no longer the CBR's.
        if (const std::optional<double> cbr = fieldValue(f); cbr && *cbr > 0)
            showField(EvaluationField::txtSubgradeModulus, subgradeModulusOfCbr_mpa(*cbr));
    } else if (f == EvaluationField::txtSubgradeModulus) {
        // Emptied through showField so that the stored value goes with the text. A CBR left
        // standing would name a modulus that the evaluation no longer uses.
        showField(EvaluationField::txtSubgradeCbr, std::nullopt);
    }
    // Done after the other field has been set, since both redraws read the subgrade's fields back.
    if (f == EvaluationField::txtSubgradeCbr || f == EvaluationField::txtSubgradeModulus) {
        showSubgrade();
        showLayers();  // a base's modulus follows the subgrade's
    }
    changed();
}

void EvaluationWindow::choiceChanged(EvaluationChoice c) {
    // The material of the next layer and the category of the reference pavement are no inputs.
    if (c == EvaluationChoice::cboMaterial || c == EvaluationChoice::cboAcrCategory) return;
    // Either choice decides which fields count, so the labels, the enabled fields and the tire
    // list are refreshed before the result is cleared.
    if (c == EvaluationChoice::cboPavement || c == EvaluationChoice::cboRating) showPavementLabels();
    changed();
}

// Takes a cell edit for a row that exists; the material column is not editable. Here the text only
// has to be a number. Limits are applied later, when typedInput gathers the layers to evaluate or
// save them.
void EvaluationWindow::layerEdited(int row, LayerColumn column, const std::string& text) {
    if (row < 0 || static_cast<size_t>(row) >= layers_.size() || column == LayerColumn::Material) return;
    const std::optional<double> value = parseUserNumber(text);
    if (!value) {
        message("Layer " + std::to_string(row + 1) + " from the top: \"" + text + "\" is not a number. The cell shows its value as before.");
        // The view still holds the refused text, so the table is drawn again from layers_ to bring
        // the old value back.
        showLayers();
        return;
    }
    setCell(layers_[static_cast<size_t>(row)], column, *value, fieldValue(EvaluationField::txtSubgradeModulus));
    message("");
    showLayers();
    changed();
}

void EvaluationWindow::addLayerClick() {
    if (running_) return;
    // The clamp covers a list without a choice. The position is cast straight to LayerMaterial, so
    // layerMaterialNames must list the materials in the order of that enum.
    const int chosen = std::clamp(view_.choice(EvaluationChoice::cboMaterial), 0, static_cast<int>(layerMaterialNames().size()) - 1);
    const LayerRow layer = newLayer(static_cast<LayerMaterial>(chosen));
    const std::vector<int> selected = view_.selectedLayerRows();
    // The new layer goes below the last one selected, or to the bottom without a selection. With
    // three layers and row 0 selected, at is 1, and the message counts it from one as layer 2. The
    // minimum keeps a selection beyond the table from inserting past its end.
    const size_t at = selected.empty() ? layers_.size() : std::min(layers_.size(), static_cast<size_t>(selected.back()) + 1);
    layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(at), layer);
    const std::string name = layerMaterialNames()[static_cast<size_t>(chosen)];
    message("Added layer " + std::to_string(at + 1) + " from the top, " + name +
            (layer.thickness_mm ? std::string(": type its thickness if it is not ") + formatNumber(*layer.thickness_mm, "0") + " mm."
                                : layer.material == LayerMaterial::Other ? std::string(": type its thickness, modulus and Poisson's ratio.")
                                                                         : std::string(": type its thickness.")));
    showLayers();
    changed();
}

void EvaluationWindow::removeLayerClick() {
    if (running_) return;
    const std::vector<int> rows = view_.selectedLayerRows();
    if (rows.empty()) return message("Select the layers to remove first.");
    // Leaves the remaining layers in their order from the top, on which their meaning depends.
    eraseRows(layers_, rows);
    message("Removed " + std::to_string(rows.size()) + (rows.size() == 1 ? " layer." : " layers."));
    showLayers();
    changed();
}

// Fills the structure with the reference pavement that the ACR calculation designs for the current
// aircraft. The design runs beside the caller with the view's events kept going. The window's
// layers and subgrade are replaced only after a structure has come back, so a stop or a failure
// leaves them as they were.
void EvaluationWindow::acrReferenceClick() {
    if (running_) return;
    // Library records count from 1, so anything below 1 or above LibCount means that no aircraft
    // is selected.
    if (state_.CurAC < 1 || state_.CurAC > state_.library.LibCount)
        return message("No aircraft is current in the main window: select the aircraft whose reference pavement to take.");
    const acr::Category category = acr::kAllCategories[std::clamp(view_.choice(EvaluationChoice::cboAcrCategory), 0, 3)];
    const acr::Pavement type = flexible() ? acr::Pavement::Flexible : acr::Pavement::Rigid;
    const AnalysisAircraft aircraft = analysisAircraftOf(state_);
    // The gear on screen, as the ACR window rates it: said so when it is not the library's.
    const std::string name = gearNameAsEdited(aircraft.gear.ACName, GearChanged(state_, state_.ACNMode));
    acr::AcrOptions options;
    // Only the one pavement type and the one category needed are asked for, so nothing else is
    // designed along the way.
    options.flexible = type == acr::Pavement::Flexible;
    options.rigid = !options.flexible;
    options.categories = {category};
    std::optional<acr::AcrResult> result;
    std::string failure;
    // Cleared before each run; a flag left over from an earlier stop would end this one at once.
    stop_ = false;
    setRunning(true);
    view_.setText(EvaluationText::lblProgress, "Designing the ACR's reference pavement of " + name + "...");
    try {
        runBesideCaller(
            [&] {
                // Carries stop_ into the calculation. The callback below lets the view handle its
                // events meanwhile, and a click on Stop arrives through them.
                StopFlagControl control(stop_);
                result = acr::computeAcr(acrGearOf(aircraft), options, control);
            },
            [&] { view_.processEvents(); });
    } catch (const std::exception& e) {
        failure = faultText(e);
    }
    setRunning(false);
    view_.setText(EvaluationText::lblProgress, "");
    // No structure means either a failure or a stop. The two are told apart by the failure text,
    // which stays empty when no exception was caught.
    const std::optional<layered::Structure> structure = result ? acr::referenceStructure(*result, type, category) : std::nullopt;
    if (!structure) {
        return message("The layers are as they were: the ACR's reference pavement of " + name +
                       (failure.empty() ? std::string(" was not designed (stopped).") : " cannot be designed: " + failure + "."));
    }
    const PcrStructure s = pcrStructureOf(*structure);
    layers_ = layerRowsOf(s);
    showField(EvaluationField::txtSubgradeModulus, s.subgradeModulus_mpa);
    showField(EvaluationField::txtSubgradePoisson, s.subgradePoisson);
    // The modulus now comes from the design and not from a typed CBR, so the CBR is cleared, as it
    // is when a modulus is typed.
    showField(EvaluationField::txtSubgradeCbr, std::nullopt);
    const size_t i = static_cast<size_t>(acr::categoryIndex(category));
    // Reads the entry of the type and category that were requested. It is dereferenced without a
    // test, relying on the structure found above for that same entry.
    const double rating = options.flexible ? result->flexible[i]->acr : result->rigid[i]->acr;
    message("The structure is the ACR's " + std::string(options.flexible ? "flexible" : "rigid") + " reference pavement of " + name +
            " on category " + std::string(acr::categoryLetter(category)) + ", where its ACR is " + formatNumber(rating, "0.0") +
            (options.flexible ? "." : "; type the concrete's flexural strength."));
    showLayers();
    showSubgrade();
    changed();
}

void EvaluationWindow::trafficEdited(int row, TrafficColumn column, const std::string& text) {
    if (row < 0 || static_cast<size_t>(row) >= traffic_.size() || column == TrafficColumn::Aircraft) return;
    // The edit is made on a copy and tried there. traffic_ receives it only once no fault was
    // found, so a refused value never reaches the table.
    TrafficRow edited = traffic_[static_cast<size_t>(row)];
    const UnitSystem u = units();
    const std::optional<double> value = parseUserNumber(text);
    const std::string where = "Row " + std::to_string(row + 1) + " (" + edited.record.ACName + "): ";
    std::string fault;
    if (!value) {
        fault = "\"" + text + "\" is not a number.";
    } else if (column == TrafficColumn::Weight) {
        setTypedWeight(edited, *value, metric_);
        // The record's own weight is tested first, because the range allowed is derived from it. A
        // record of 100,000 lb allows 10,000 to 1,000,000 lb, shown in the display units.
        if (const std::optional<std::string> noWeight = recordWeightFault(edited.record.GrossWeight))
            fault = *noWeight + ".";
        else if (const WeightRange range = grossWeightRange(edited.record.GrossWeight); !range.holds(edited.grossWeightLb()))
            fault = "the gross weight must lie between " + weightText(range.lowestLb, u) + " and " + weightText(range.highestLb, u) +
                    ", a tenth to ten times the record's.";
    } else if (column == TrafficColumn::Departures) {
        edited.annualDepartures = *value;
        if (*value < 0) fault = "the annual departures must be 0 or more.";
    } else {
        edited.annualGrowthPct = *value;
        // Written as a negated comparison so that a NaN, which compares false with everything, is
        // refused too.
        if (!(*value > -100)) fault = "the annual growth must be above -100 %.";
    }
    if (!fault.empty()) {
        message(where + fault + " The cell shows its value as before.");
        // Drawn again from the unchanged traffic_, so the cell loses the refused text.
        showTraffic();
        return;
    }
    traffic_[static_cast<size_t>(row)] = edited;
    message("");
    showTraffic();
    showTireChoices();
    changed();
}

void EvaluationWindow::addClick() {
    if (running_) return;
    const AircraftLibrary& lib = state_.library;
    // The names are listed in the order of these record numbers, so the position picked in the
    // dialog leads back to the library's record through this vector.
    const std::vector<int> records = libraryRecords(lib);
    std::vector<std::string> names;
    for (const int r : records) names.push_back(lib[r].ACName);
    const std::optional<size_t> picked = view_.pickAircraft(names);
    if (!picked || *picked >= records.size()) return;
    TrafficRow row;
    const int record = records[*picked];
    // A record of 0 lb or less (a user's library) gives no weight to take the aircraft at.
    if (const std::optional<std::string> fault = recordWeightFault(lib[record].GrossWeight))
        return message(lib[record].ACName + " is not added: " + *fault + ".");
    row.record = lib[record];
    // The group is kept with the row, as followLibrary does when it takes over a changed record.
    row.externalGroup = groupOfRecord(lib, record) == lib.LibExternalGroup;
    // The row starts at the record's own weight, which lies within the range of a tenth to ten
    // times that trafficEdited allows.
    row.grossWeight = row.record.GrossWeight;
    traffic_.push_back(row);
    message("Added " + row.record.ACName + " at its record's gross weight: type its annual departures.");
    showTraffic();
    showTireChoices();
    changed();
}

void EvaluationWindow::removeClick() {
    if (running_) return;
    const std::vector<int> rows = view_.selectedTrafficRows();
    if (rows.empty()) return message("Select the rows to remove first.");
    // The tire list has to follow as well: without the removed aircraft the traffic may need
    // another category.
    eraseRows(traffic_, rows);
    message("Removed " + std::to_string(rows.size()) + (rows.size() == 1 ? " row." : " rows."));
    showTraffic();
    showTireChoices();
    changed();
}

// Appends the rows on the clipboard to the traffic, all of them or none. The text is read in the
// window's current units.
void EvaluationWindow::pasteClick() {
    if (running_) return;
    const PastedTraffic pasted = pastedTraffic(view_.clipboardText(), state_.library, metric_);
    if (const auto* fault = std::get_if<std::string>(&pasted)) return message("Nothing pasted. " + *fault);
    const auto& rows = std::get<std::vector<TrafficRow>>(pasted);
    // Every row is checked before the first is added, so a fault in the last one still leaves the
    // table unchanged. The record's weight comes first, as it does when a single aircraft is
    // added.
    for (const TrafficRow& row : rows) {
        if (const std::optional<std::string> fault = recordWeightFault(row.record.GrossWeight))
            return message("Nothing pasted. " + row.record.ACName + ": " + *fault + ".");
        if (const std::optional<InputFault> fault = checkTrafficRow(row))
            return message("Nothing pasted. " + row.record.ACName + ": the " + rowFieldName(fault->key) + " " + fault->problem + ".");
    }
    traffic_.insert(traffic_.end(), rows.begin(), rows.end());
    message("Pasted " + std::to_string(rows.size()) + (rows.size() == 1 ? " row." : " rows."));
    showTraffic();
    showTireChoices();
    changed();
}

// Gathers the input from the fields, the choices and the rows, and stops at the first fault with a
// message that names it. Evaluating and saving both go through here, so they accept the same
// inputs. Without a value the caller has nothing more to report.
std::optional<EvaluationInput> EvaluationWindow::typedInput() {
    EvaluationInput in;
    const auto value = [&](EvaluationField f, const std::string& what) -> std::optional<double> {
        const std::optional<double> v = fieldValue(f);
        // Tells an empty field from one holding a text that is no number, as fieldValue gives no
        // value for either.
        if (!v) message(capitalised(what) + (view_.fieldText(f).empty() ? " is empty." : " \"" + view_.fieldText(f) + "\" is not a number."));
        return v;
    };
    if (pcr()) {
        const std::optional<EvaluatedPavement> pavement = typedPcrPavement();
        if (!pavement) return std::nullopt;
        in.pavement = *pavement;
    } else {
        const std::optional<double> thickness =
            value(EvaluationField::txtThickness, flexible() ? "the evaluation thickness" : "the slab thickness");
        if (!thickness) return std::nullopt;
        if (flexible()) {
            const std::optional<double> cbr = value(EvaluationField::txtCbr, "the subgrade CBR");
            if (!cbr) return std::nullopt;
            in.pavement = FlexiblePcnPavement{*thickness, *cbr};
            // Set for this pavement only; for the others the input keeps its default alpha.
            in.alpha = view_.choice(EvaluationChoice::cboAlpha) == 1 ? AlphaFamily::Revised06 : AlphaFamily::Original;
        } else {
            const std::optional<double> k = value(EvaluationField::txtK, "the k");
            if (!k) return std::nullopt;
            const std::optional<double> strength = value(EvaluationField::txtStrength, "the flexural strength");
            if (!strength) return std::nullopt;
            in.pavement = RigidPcnPavement{*thickness, *k, *strength};
        }
    }
    const std::optional<double> life = value(EvaluationField::txtLife, "the life");
    if (!life) return std::nullopt;
    // The size is limited before the cast, because converting a double beyond the range of int is
    // undefined. 12.5 fails the first test, and so does a NaN, which differs even from itself. The
    // real limits of 1 to 100 years are left to checkEvaluationInput.
    if (*life != std::floor(*life) || std::fabs(*life) > 1e6) {
        message("The life must be a whole number of years.");
        return std::nullopt;
    }
    in.lifeYears = static_cast<int>(*life);
    // Choice 0, the automatic one, leaves the category unset. Choice 2 gives kTireItems[1], which
    // is X.
    if (const int tire = view_.choice(EvaluationChoice::cboTire); tire >= 1 && tire <= 4) in.tireCategory = kTireItems[tire - 1][0];
    in.traffic = traffic_;
    // The checks across the whole input come last, once each field is known to hold a number.
    if (const std::optional<InputFault> fault = checkEvaluationInput(in)) {
        message(faultMessage(*fault));
        return std::nullopt;
    }
    return in;
}

// The part of typedInput for a PCR, with the same rule: the first fault is shown and no value
// returned. It takes the structure from layers_ and the subgrade from its fields, all in mm and
// MPa.
std::optional<EvaluatedPavement> EvaluationWindow::typedPcrPavement() {
    const auto value = [&](EvaluationField f, const std::string& what) -> std::optional<double> {
        const std::optional<double> v = fieldValue(f);
        if (!v) message(capitalised(what) + (view_.fieldText(f).empty() ? " is empty." : " \"" + view_.fieldText(f) + "\" is not a number."));
        return v;
    };
    // Tested first, so that an untouched window gets a hint on where to begin and not a complaint
    // about some other field.
    if (layers_.empty()) {
        message(flexible() ? "The structure has no layer: add its layers from the top, or use the ACR reference pavement."
                           : "The structure has no layer: add the concrete slab as the first layer, or use the ACR reference pavement.");
        return std::nullopt;
    }
    PcrStructure s;
    const std::optional<double> modulus = value(EvaluationField::txtSubgradeModulus, "the subgrade modulus");
    if (!modulus) return std::nullopt;
    const std::optional<double> poisson = value(EvaluationField::txtSubgradePoisson, "the subgrade's Poisson's ratio");
    if (!poisson) return std::nullopt;
    s.subgradeModulus_mpa = *modulus;
    s.subgradePoisson = *poisson;
    // The subgrade's modulus has to be known before the layers are gathered, as a base's modulus
    // follows it. The answer is either the layers or a text that says what is wrong.
    auto layers = layersOf(layers_, modulus);
    if (const auto* fault = std::get_if<std::string>(&layers)) {
        message(*fault);
        return std::nullopt;
    }
    s.layers = std::move(std::get<std::vector<PcrLayer>>(layers));
    if (flexible()) return FlexiblePcrPavement{std::move(s)};
    // Only a rigid pavement asks for the concrete's strength; a flexible one has returned above,
    // so a field it does not use cannot block it.
    const std::optional<double> strength = value(EvaluationField::txtStrengthMpa, "the flexural strength");
    if (!strength) return std::nullopt;
    return RigidPcrPavement{std::move(s), *strength};
}

// Puts a fault, named by the key of the evaluation file, into the words of the window. Keys
// without a case of their own reach the general text at the end, so a new key still gets a
// message.
std::string EvaluationWindow::faultMessage(const InputFault& fault) const {
    // The limits in the units shown; the file's own names for the traffic.
    const UnitSystem u = units();
    // Limits are held in the field's base unit and multiplied like a shown value, so the message
    // gives them in the unit in which the user types.
    const auto range = [&](EvaluationField f, InputRange r) {
        const FieldUnit unit = unitOf(f, u);
        return formatNumber(r.lowest * unit.factor, "#,##0.##") + " and " + formatNumber(r.highest * unit.factor, "#,##0.##") +
               (unit.unit.empty() ? "" : " " + unit.unit);
    };
    const std::string& key = fault.key;
    if (key == "pavement.thickness_in") return "The thickness must be a number above 0.";
    if (key == "pavement.cbr") return "The subgrade CBR must lie between " + range(EvaluationField::txtCbr, kEvaluationCbr) + ".";
    if (key == "pavement.k_pci") return "The k must lie between " + range(EvaluationField::txtK, kEvaluationK) + ".";
    if (key == "pavement.flexural_strength_psi")
        return "The flexural strength must lie between " + range(EvaluationField::txtStrength, kEvaluationFlexuralStrength) + ".";
    if (key == "pavement.flexural_strength_mpa")
        return "The flexural strength must lie between " + range(EvaluationField::txtStrengthMpa, kEvaluationFlexuralStrengthMpa) + ".";
    if (key == "pavement.subgrade_modulus_mpa") return "The subgrade modulus " + fault.problem + ".";
    if (key == "pavement.subgrade_poisson") return "The subgrade's Poisson's ratio " + fault.problem + ".";
    // A layer's fault names the layer as the table counts them: "Layer 2 from the top: its
    // thickness must be a number above 0, not -5."
    if (const std::string layers = "pavement.layers["; key.rfind(layers, 0) == 0) {
        // For "pavement.layers[1].thickness_mm" the prefix is 16 characters long and the bracket
        // closes at 17. The field's name starts at 19, and the index 1 becomes layer 2, counted
        // from one.
        const size_t close = key.find("].");
        const std::string field = key.substr(close + 2);
        const std::string what = field == "thickness_mm" ? "thickness" : field == "modulus_mpa" ? "modulus" : "Poisson's ratio";
        // Cuts off a remark in brackets at the end of the problem. Without one, rfind gives npos
        // and the text stays whole.
        const std::string problem = fault.problem.substr(0, fault.problem.rfind(" ("));
        return "Layer " + std::to_string(std::stoul(key.substr(layers.size(), close - layers.size())) + 1) + " from the top: its " + what +
               " " + problem + ".";
    }
    if (key == "life_years") return "The life must be a whole number of years from 1 to 100.";
    if (key == "traffic") return "The traffic table is empty: add the aircraft that use the pavement.";
    return capitalised(inputFaultText(fault)) + ".";
}

// Sets running_ and the buttons together, so that Stop is available exactly while the others are
// not. Each run must reach setRunning(false) on every way out, which is why exceptions are caught
// before it.
void EvaluationWindow::setRunning(bool running) {
    running_ = running;
    for (const EvaluationButton b : {EvaluationButton::cmdAdd, EvaluationButton::cmdPaste, EvaluationButton::cmdOpen,
                                     EvaluationButton::cmdSave, EvaluationButton::cmdSaveAs, EvaluationButton::cmdImport,
                                     EvaluationButton::cmdExportTraffic, EvaluationButton::cmdEvaluate,
                                     EvaluationButton::cmdExportCsv, EvaluationButton::cmdSavePdf, EvaluationButton::cmdPrint,
                                     EvaluationButton::cmdAddLayer, EvaluationButton::cmdAcrReference})
        view_.setEnabled(b, !running);
    // These two also need rows to remove, so the end of a run does not enable them for an empty
    // table.
    view_.setEnabled(EvaluationButton::cmdRemove, !running && !traffic_.empty());
    view_.setEnabled(EvaluationButton::cmdRemoveLayer, !running && !layers_.empty());
    view_.setEnabled(EvaluationButton::cmdStop, running);
}

// Evaluates a copy of the inputs taken before the run, then computes the damage curve of the
// critical aircraft. The result, its input, the time and the curve are stored together once both
// parts have succeeded. A stop or failure during the curve therefore discards the evaluation as
// well.
void EvaluationWindow::evaluateClick() {
    if (running_) return;
    const std::optional<EvaluationInput> input = typedInput();
    if (!input) return;
    stop_ = false;
    done_ = 0;
    // The scale of the progress text: two steps for each row and one for each point of the curve,
    // so three rows give 2 * 3 + 15 = 21.
    total_ = static_cast<int>(2 * input->traffic.size()) + kCurvePoints;
    setRunning(true);
    message("");
    view_.setText(EvaluationText::lblProgress, "Evaluating...");
    std::optional<PavementEvaluation> result;
    std::vector<WeightDamage> curve;
    std::string failure;
    try {
        runBesideCaller(
            [&] {
                StopFlagControl control(stop_);
                // The callback only stores the step count; the text is written by the second
                // function below, which also handles the view's events. The total it is passed is
                // ignored, as it does not include the curve.
                result = evaluatePavement(*input, control, [&](int done, int, const std::string&) { done_ = done; });
                const EvaluatedRow& c = result->rows[result->criticalRow];
                // The range takes in both the aircraft's weight and W*, whichever is heavier. For
                // 400,000 and 500,000 lb it runs from 200,000 to 650,000 lb.
                const double lo = 0.5 * std::min(c.grossWeightLb, result->maxAllowableWeightLb);
                const double hi = 1.3 * std::max(c.grossWeightLb, result->maxAllowableWeightLb);
                std::vector<double> weights;
                // Dividing by one less than the number of points puts the first exactly on lo and
                // the last on hi.
                for (int i = 0; i < kCurvePoints; ++i) weights.push_back(lo + (hi - lo) * i / (kCurvePoints - 1));
                curve = criticalDamageAgainstWeight(*input, *result, weights, control);
                // The curve reports no steps of its own, so the count jumps to the end here.
                done_ = total_.load();
            },
            [&] {
                view_.setText(EvaluationText::lblProgress,
                              "Evaluating: step " + std::to_string(done_.load()) + " of " + std::to_string(total_.load()));
                view_.processEvents();
            });
    } catch (const AnalysisStopped&) {
        // The particular exceptions are caught before std::exception, which would otherwise take
        // those derived from it and lose their own wording.
        failure = "Stopped; the window shows no result.";
    } catch (const NoStrengthError& e) {
        failure = "No strength can be derived from these inputs: " + std::string(e.what()) + ".";
    } catch (const std::exception& e) {
        failure = capitalised(faultText(e)) + ".";
    }
    setRunning(false);
    view_.setText(EvaluationText::lblProgress, "");
    // The old result goes even when the run failed, so that no earlier figures stand beside the
    // reason for the failure.
    result_.reset();
    resultInput_.reset();
    curve_.clear();
    if (failure.empty()) {
        result_ = std::move(result);
        // The input is kept with the result, because the summary and the report describe what was
        // evaluated and not what the fields hold later.
        resultInput_ = input;
        resultTime_ = std::chrono::system_clock::now();
        curve_ = std::move(curve);
    }
    showResults();
    if (!failure.empty()) {
        // Comes after showResults, which has just written its own text for a missing result into
        // this label.
        view_.setText(EvaluationText::lblResult, failure);
        message(failure);
    }
}

// Only raises the flag. The run ends when the calculation next looks at it, and evaluateClick or
// acrReferenceClick then cleans up.
void EvaluationWindow::stopClick() { stop_ = true; }

// During a run this stops the calculation and leaves the window open; it takes another press,
// after the run, to close it.
void EvaluationWindow::escape() {
    if (running_) stop_ = true;
    else view_.closeWindow();
}

void EvaluationWindow::showResults() {
    const UnitSystem u = units();
    // The two are set and cleared together. Without them each output is emptied, charts included,
    // so nothing of an earlier result stays on screen.
    if (!result_ || !resultInput_) {
        view_.setText(EvaluationText::lblCode, "");
        view_.setText(EvaluationText::lblResult, "No result yet: click Evaluate.");
        view_.setSummary({});
        view_.setResults({});
        view_.setShareChart({});
        view_.setDamageCurve({});
        view_.setPcrChart({}, "");
        return;
    }
    const PavementEvaluation& r = *result_;
    const EvaluatedRow& c = r.rows[r.criticalRow];
    view_.setText(EvaluationText::lblCode, strengthCodeText(r.code));
    view_.setText(EvaluationText::lblResult, std::string(methodName(r.method)) + " " + formatNumber(r.value, "0.00") +
                                                 " computed; CDF " + cdfText(r.cdf) + "; critical aircraft " +
                                                 c.aircraft + " (row " + std::to_string(r.criticalRow + 1) + ")");
    view_.setSummary(evaluationSummaryLines(*resultInput_, r, u));
    // The critical row is counted without the titles, as tableOf expects.
    view_.setResults(tableOf(evaluationTable(r, u), static_cast<int>(r.criticalRow)));

    view_.setShareChart(damageShareChart(r));
    view_.setDamageCurve(damageCurveChart(r, curve_, u));
    // A PCN gives an empty chart and title, which also replace those of an earlier PCR.
    const auto [chart, page] = pcrChart(r);
    view_.setPcrChart(chart, page);
}

// Replaces everything the window holds with an evaluation already read, and marks it as
// unmodified. It sets the state directly and not through changed(), which would mark the opened
// file as edited.
void EvaluationWindow::load(const EvaluationInput& in, const std::string& path) {
    // The fields of the other rating are cleared: the window shows the file's pavement alone.
    for (const EvaluationField f : {EvaluationField::txtThickness, EvaluationField::txtCbr, EvaluationField::txtK,
                                    EvaluationField::txtStrength, EvaluationField::txtSubgradeModulus,
                                    EvaluationField::txtSubgradePoisson, EvaluationField::txtSubgradeCbr,
                                    EvaluationField::txtStrengthMpa})
        showField(f, std::nullopt);
    layers_.clear();
    view_.setChoice(EvaluationChoice::cboRating, ratingOf(in.pavement) == StrengthMethod::PCR ? 1 : 0);
    view_.setChoice(EvaluationChoice::cboPavement, isRigid(in.pavement) ? 1 : 0);
    if (const auto* f = std::get_if<FlexiblePcnPavement>(&in.pavement)) {
        showField(EvaluationField::txtThickness, f->thicknessIn);
        showField(EvaluationField::txtCbr, f->cbr);
    } else if (const auto* r = std::get_if<RigidPcnPavement>(&in.pavement)) {
        showField(EvaluationField::txtThickness, r->thicknessIn);
        showField(EvaluationField::txtK, r->kPci);
        showField(EvaluationField::txtStrength, r->flexuralStrengthPsi);
    } else {
        // Both PCN pavements are dealt with above, so what is left is one of the two PCR types,
        // which share the structure and differ in the flexural strength.
        const auto* rigid = std::get_if<RigidPcrPavement>(&in.pavement);
        const PcrStructure& s = rigid ? rigid->structure : std::get<FlexiblePcrPavement>(in.pavement).structure;
        layers_ = layerRowsOf(s);
        showField(EvaluationField::txtSubgradeModulus, s.subgradeModulus_mpa);
        showField(EvaluationField::txtSubgradePoisson, s.subgradePoisson);
        if (rigid) showField(EvaluationField::txtStrengthMpa, rigid->flexuralStrength_mpa);
    }
    showField(EvaluationField::txtLife, in.lifeYears);
    view_.setChoice(EvaluationChoice::cboAlpha, in.alpha == AlphaFamily::Revised06 ? 1 : 0);
    // The reverse of typedInput: X is found at 1 and becomes choice 2, while no category becomes
    // choice 0, the automatic one.
    view_.setChoice(EvaluationChoice::cboTire, in.tireCategory ? 1 + static_cast<int>(std::string("WXYZ").find(*in.tireCategory)) : 0);
    traffic_ = in.traffic;
    path_ = path;
    modified_ = false;
    result_.reset();
    resultInput_.reset();
    curve_.clear();
    // Comes last, as it draws from all the state set above.
    showAll();
}

bool EvaluationWindow::openFile(const std::string& path) {
    try {
        // The file is read completely before load is entered, so an error thrown while reading
        // leaves the window's contents untouched.
        load(readEvaluationFile(path, state_.library), path);
    } catch (const EvaluationFileError& e) {
        view_.messageBox(kTitle, "The evaluation file cannot be opened:\n" + std::string(e.what()), Buttons::Ok, Icon::Exclamation);
        message("Not opened; the window shows what it showed before.");
        return false;
    }
    message("Opened " + path + ".");
    return true;
}

// Asks whether to save unsaved changes; false when the user cancelled (or the save failed).
bool EvaluationWindow::askToSave() {
    if (!modified_) return true;
    const Answer a = view_.messageBox(kTitle, "The evaluation has changes that are not saved. Save them first?", Buttons::YesNoCancel,
                                      Icon::Question);
    if (a == Answer::Cancel) return false;
    if (a == Answer::No) return true;
    // saveClick returns nothing, so modified_ tells how it went. It is still set when an input was
    // refused, the file dialog was cancelled or the writing failed, and the caller must then not
    // go on to discard the changes.
    saveClick();
    return !modified_;
}

void EvaluationWindow::openClick() {
    // The question about unsaved changes comes before the file dialog, and a cancel there ends the
    // whole action.
    if (running_ || !askToSave()) return;
    const std::string path = view_.askOpenFile("Open Evaluation", kFileFilter);
    if (!path.empty()) openFile(path);
}

// Writes only an input that passes all the checks of typedInput, so a half-filled window cannot be
// saved. The path and modified_ change only after the writing has succeeded; a failed save under a
// new name keeps the old file as the current one.
bool EvaluationWindow::saveTo(const std::string& path) {
    const std::optional<EvaluationInput> input = typedInput();
    if (!input) return false;
    if (const std::error_code error = writeEvaluationFile(path, *input)) {
        view_.messageBox(kTitle, "The evaluation could not be written to " + path + ": " + error.message() + ".\nA file there is as it was.",
                         Buttons::Ok, Icon::Exclamation);
        return false;
    }
    path_ = path;
    modified_ = false;
    showTitle();
    message("Saved to " + path + ".");
    return true;
}

void EvaluationWindow::saveClick() {
    if (running_) return;
    // Without a file yet, saving turns into Save As.
    if (path_.empty()) return saveAsClick();
    saveTo(path_);
}

void EvaluationWindow::saveAsClick() {
    if (running_) return;
    const std::string path =
        view_.askSaveFile("Save Evaluation As", kFileFilter, path_.empty() ? std::string("evaluation.json") : fileName(path_));
    if (!path.empty()) saveTo(path);
}

void EvaluationWindow::importClick() {
    if (running_) return;
    const std::string path = view_.askOpenFile("Import Traffic (CSV)", kCsvFilter);
    if (path.empty()) return;
    try {
        // The imported rows replace the traffic, whereas pasted ones are added to it. An exception
        // leaves the function before the assignment, so the table survives a file that cannot be
        // read.
        traffic_ = readTrafficCsvFile(path, state_.library);
    } catch (const EvaluationFileError& e) {
        view_.messageBox(kTitle, "The traffic cannot be imported:\n" + std::string(e.what()), Buttons::Ok, Icon::Exclamation);
        return message("Nothing imported; the traffic table is as it was.");
    }
    message("Imported " + std::to_string(traffic_.size()) + " rows from " + path + ".");
    showTraffic();
    showTireChoices();
    changed();
}

void EvaluationWindow::exportTrafficClick() {
    if (running_) return;
    if (traffic_.empty()) return message("Nothing to export: the traffic table is empty.");
    const std::string path = view_.askSaveFile("Export Traffic (CSV)", kCsvFilter, "traffic.csv");
    if (path.empty()) return;
    // The weights are written in the unit the window shows, kg or lb.
    if (writeFileAnswering(view_, path, trafficCsvText(traffic_, metric_ ? WeightUnit::Kg : WeightUnit::Lb)))
        message("Written to " + path + ".");
}

// Needs a result: result_ and resultInput_ are dereferenced without a test, so each caller checks
// result_ first.
ReportDocument EvaluationWindow::report() const {
    // Any edit clears the result: changes not saved now were there when it was computed, and the
    // file does not hold what it was computed from.
    const std::string file = path_.empty() || !modified_ ? path_ : path_ + " (with changes not saved)";
    // The source refers to the window's members without copying them, which holds because the
    // document is finished before this call returns.
    return evaluationDocument({*resultInput_, *result_, curve_, file, resultTime_, metric_});
}

void EvaluationWindow::exportCsvClick() {
    if (running_) return;
    if (!result_) return message("Nothing to export yet: click Evaluate.");
    const std::string path = view_.askSaveFile("Export Results (CSV)", kCsvFilter, "evaluation results.csv");
    if (path.empty()) return;
    // The title block comes from the same report() as the print, so the CSV states the same
    // origin. Its lines start with "# " to set them apart from the data, and both parts use the
    // same line ends.
    const std::string text = titleBlockText(report().titleBlock, "# ", kCrLf) + evaluationCsv(*result_, kCrLf);
    if (writeFileAnswering(view_, path, text)) message("Written to " + path + ".");
}

void EvaluationWindow::printClick() {
    if (running_) return;
    if (!result_) return message("Nothing to print yet: click Evaluate.");
    // The message is shown only when the view answers that it printed.
    if (view_.printReport(report(), "")) message("Printed.");
}

void EvaluationWindow::savePdfClick() {
    if (running_) return;
    if (!result_) return message("Nothing to save yet: click Evaluate.");
    // Suggests the evaluation file's name with the other extension: runway.json gives runway.pdf.
    const std::string path = view_.askSaveFile("Save the Report as PDF", "PDF files (*.pdf)",
                                               path_.empty() ? std::string("evaluation.pdf")
                                                             : fs::path(path_).stem().string() + ".pdf");
    if (path.empty()) return;
    // Uses the same call as printClick, but with the path of the file to write. Here a refusal is
    // told in a box, as the user has named a file and expects it to exist.
    if (view_.printReport(report(), path)) return message("Written to " + path + ".");
    view_.messageBox(kTitle, "The report could not be written to " + path + ".", Buttons::Ok, Icon::Exclamation);
}

// Answers whether the window may close. During a run it always raises the stop flag. Without
// unsaved changes it lets the window close at once; with them it stays open, and the question
// about saving comes at the next attempt, when the run has ended.
bool EvaluationWindow::closeRequested() {
    if (running_) {
        stop_ = true;
        if (!modified_) return true;
        message("The evaluation was stopped; close the window again to save or discard the changes.");
        return false;
    }
    return askToSave();
}

}  // namespace dunaro
