#pragma once
// The "Pavement Evaluation" window, opened from the main window's Analyses menu and open beside
// it: the technical evaluation of a pavement (its PCN or its PCR) from its structure and the
// traffic it carries. The user sets the pavement (a PCN's flexible: evaluation thickness and
// subgrade CBR; rigid: slab thickness, k and flexural strength; a PCR's: its layers from the top,
// each of a usual material with its ACR values or of values typed, on the subgrade by its modulus
// or its CBR, and the concrete's flexural strength; or the ACR's reference pavement of the main
// window's current aircraft on a category), the life, the alpha factors and the tire pressure
// category (automatic: from the traffic), and builds the traffic table from the library (the
// external library's aircraft included) through a searchable picker, by pasting rows from a
// spreadsheet or by importing a CSV file; "Evaluate" gives the code in large type, the summary,
// the table of the aircraft with the critical one marked, the chart of the damage shares, the
// PCR's chart of what its damage comes from (the damage across the wander width, or the stress
// ratios) and the critical aircraft's CDF against its gross weight with its maximum allowable
// weight marked. A PCR's structure is in the ACR's own units, mm and MPa.
//
// The evaluation is kept in an evaluation file (Open, Save, Save As; written safely, the old file
// whole on any failure); closing the window with unsaved changes asks whether to save them. The
// window shows a result only for the inputs it was computed from: any change of an input clears
// it, visibly, until the next "Evaluate". Weights, lengths, k and strength are typed and shown in
// the main window's units, which the window follows each time it becomes the active one; a value
// keeps its exact number while its text stays as shown.
//
// The evaluation runs on a thread of its own while the window lets its events run, with its
// progress shown and "Stop" ending it; a traffic row's aircraft is its library record as it was
// when the row was added (or the file opened), until the window, becoming the active one, finds
// the library holding another record of it (the user's aircraft edited and saved): the row then
// takes that, and a result computed from the old record is cleared.
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/evaluation/Evaluation.h"
#include "logic/evaluation/LayerTable.h"
#include "logic/ports/EvaluationView.h"
#include "logic/report/ReportDocument.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

class EvaluationWindow {
public:
    EvaluationWindow(ProgramState& state, EvaluationView& view);

    // "Pavement Evaluation..." of the main window.
    void open();
    // The window became the active one: it follows the main window's units and its library (a
    // row's aircraft edited or removed there).
    void activate();
    // The user changed a field or a choice.
    void fieldEdited(EvaluationField f);
    void choiceChanged(EvaluationChoice c);
    // The user typed text into a cell of the traffic table (row 0-based).
    void trafficEdited(int row, TrafficColumn column, const std::string& text);
    // The user typed text into a cell of a PCR's layer table (row 0-based, from the top).
    void layerEdited(int row, LayerColumn column, const std::string& text);
    // "Add Layer": a layer of the material chosen, below the one selected (at the bottom when
    // none is); "Remove Layer": the layers selected.
    void addLayerClick();
    void removeLayerClick();
    // "Use the ACR reference pavement of the current aircraft": the structure the ACR designs for
    // the main window's current aircraft on the category chosen, flexible or rigid as the
    // pavement type says, in place of the layers and the subgrade.
    void acrReferenceClick();
    // "Add Aircraft...": an aircraft picked from the library at its record's gross weight.
    void addClick();
    void removeClick();
    // "Paste": rows copied from a spreadsheet, added below the table.
    void pasteClick();
    void openClick();
    void saveClick();
    void saveAsClick();
    // "Import CSV...": the traffic table of a CSV file in place of the table.
    void importClick();
    // "Export Traffic...": the traffic table as CSV.
    void exportTrafficClick();
    void evaluateClick();
    void stopClick();
    // Esc: stops a run; asks the window to close when none runs (unsaved changes asked about),
    // as the other windows beside the main window do.
    void escape();
    // "Export CSV...": the results, one row per aircraft, under the report's title block as
    // comment lines naming what they were computed from.
    void exportCsvClick();
    // "Print..." and "Save as PDF...": the report of the evaluation.
    void printClick();
    void savePdfClick();
    // The window is asked to close: false when it stays open (the user cancelled, or the save it
    // asked for failed). A running evaluation is stopped.
    bool closeRequested();

    // Opens the evaluation file at path (as "Open..." does after its question); false with the
    // message shown when it cannot be read.
    bool openFile(const std::string& path);
    // Saves the evaluation into path (as "Save As..." does after its question); false with the
    // message shown when it cannot be written.
    bool saveFile(const std::string& path) { return saveTo(path); }

    // The report of the result shown (print, PDF, and the title block of the CSV export); only
    // while there is a result.
    ReportDocument report() const;

    bool running() const { return running_; }
    bool modified() const { return modified_; }
    const std::optional<PavementEvaluation>& result() const { return result_; }

private:
    struct Shown {
        std::string text;
        double value = 0;  // English units
    };

    // The units the window shows (the main window's when it last became active).
    UnitSystem units() const;
    bool flexible() const;
    bool pcr() const;
    void showAll();
    void showLayers();
    void showSubgrade();
    void showPavementLabels();
    void showField(EvaluationField f, std::optional<double> value);
    std::optional<double> fieldValue(EvaluationField f) const;
    void showTraffic();
    void showTireChoices();
    void showTitle();
    void showResults();
    void changed();
    void clearResult();
    void followLibrary();
    void message(const std::string& text);
    // The inputs typed, or nothing with the message shown.
    std::optional<EvaluationInput> typedInput();
    // A PCR's pavement as typed, or nothing with the message shown.
    std::optional<EvaluatedPavement> typedPcrPavement();
    // The message for an input out of its limits, in the window's words.
    std::string faultMessage(const InputFault& fault) const;
    void load(const EvaluationInput& input, const std::string& path);
    bool saveTo(const std::string& path);
    bool askToSave();
    void setRunning(bool running);

    ProgramState& state_;
    EvaluationView& view_;
    bool metric_ = false;  // the units shown
    std::map<EvaluationField, Shown> shown_;
    std::vector<TrafficRow> traffic_;
    std::vector<LayerRow> layers_;  // a PCR's, from the top
    std::string path_;
    bool modified_ = false;
    std::optional<PavementEvaluation> result_;
    std::optional<EvaluationInput> resultInput_;  // what result_ was computed from
    std::chrono::system_clock::time_point resultTime_;
    std::vector<WeightDamage> curve_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> done_{0}, total_{0};
};

}  // namespace dunaro
