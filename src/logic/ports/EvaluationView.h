#pragma once
// The "Pavement Evaluation" window as its logic sees it: the pavement fields and choices the user
// sets (a PCR's layer table among them), the traffic table (aircraft, weight, departures, growth) whose cells the user edits, the
// texts the logic sets (labels with their units, the code in large type, the summary, the
// message and progress lines), the table of the results with the critical row marked, the
// charts, the buttons it enables, the aircraft picker, the files asked for, the clipboard (for
// pasting rows from a spreadsheet), printing and the PDF, the dialogs and "let pending events
// run". The desktop program
// implements it with widgets; the tests with a fake.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/ports/ModelessWindowView.h"

namespace dunaro {

// The report layout's descriptions (logic/report), which draw on the canvas port's colours.
struct Chart;
struct ReportDocument;
struct ReportField;

// The PCN's pavement fields, the life, and the PCR's: the subgrade's modulus and Poisson's ratio,
// the CBR it may be given by, and the concrete's flexural strength in MPa.
enum class EvaluationField {
    txtThickness, txtCbr, txtK, txtStrength, txtLife,
    txtSubgradeModulus, txtSubgradePoisson, txtSubgradeCbr, txtStrengthMpa,
};

// Drop-down lists: the rating (PCN, PCR), the pavement type (flexible, rigid), the alpha factors
// (original, revised '06), the tire pressure category (automatic, W, X, Y, Z), the material of a
// layer added to a PCR's structure, and the category of the ACR reference pavement to take.
enum class EvaluationChoice { cboRating, cboPavement, cboAlpha, cboTire, cboMaterial, cboAcrCategory };

enum class EvaluationText {
    lblThickness, lblCbr, lblK, lblStrength,  // the field labels, with their units
    lblFile,       // the file the evaluation is kept in, and whether it has unsaved changes
    lblCode,       // the code, in large type; empty when there is no result
    lblResult,     // the full value, the CDF and the critical aircraft, or why there is no result
    lblMessage,    // what the last command did, or why it did nothing
    lblProgress,   // the progress of a run; empty when none runs
    lblSubgrade,   // a PCR's subgrade: its category, and the modulus of the CBR typed
};

enum class EvaluationButton {
    cmdAdd, cmdRemove, cmdPaste, cmdOpen, cmdSave, cmdSaveAs, cmdImport, cmdExportTraffic,
    cmdEvaluate, cmdStop, cmdExportCsv, cmdSavePdf, cmdPrint,
    cmdAddLayer, cmdRemoveLayer, cmdAcrReference,
};

// The columns of the traffic table.
enum class TrafficColumn { Aircraft, Weight, Departures, Growth };

// The columns of a PCR's layer table (the material is not edited in the table).
enum class LayerColumn { Material, Thickness, Modulus, Poisson };

// A table's texts; markedRow (the critical aircraft) is set apart, none when negative.
struct EvaluationTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> cells;
    int markedRow = -1;
};

class EvaluationView : public ModelessWindowView {
public:
    virtual std::string fieldText(EvaluationField f) const = 0;
    virtual void setFieldText(EvaluationField f, std::string_view text) = 0;
    virtual void setFieldEnabled(EvaluationField f, bool enabled) = 0;
    virtual void setChoices(EvaluationChoice c, const std::vector<std::string>& items) = 0;
    virtual int choice(EvaluationChoice c) const = 0;
    virtual void setChoice(EvaluationChoice c, int index) = 0;
    virtual void setChoiceEnabled(EvaluationChoice c, bool enabled) = 0;
    virtual void setText(EvaluationText t, std::string_view text) = 0;
    virtual std::string text(EvaluationText t) const = 0;
    virtual void setEnabled(EvaluationButton b, bool enabled) = 0;
    virtual bool isEnabled(EvaluationButton b) const = 0;

    // The traffic table: its titles and rows (the aircraft column is not edited by the user).
    virtual void setTraffic(const EvaluationTable& table) = 0;
    // The rows the user selected, in increasing order.
    virtual std::vector<int> selectedTrafficRows() const = 0;
    virtual void setResults(const EvaluationTable& table) = 0;
    // The summary: its lines and notes, a label and a value each (an empty label continues the
    // line before), the values wrapping with the box's width; none when there is no result.
    virtual void setSummary(const std::vector<ReportField>& lines) = 0;
    // Which pavement the window shows: the PCN's fields, or the PCR's layer table and subgrade.
    virtual void setPcrPavementShown(bool pcr) = 0;
    // A PCR's layer table: its titles and layers from the top (the material column not edited).
    virtual void setLayers(const EvaluationTable& table) = 0;
    virtual std::vector<int> selectedLayerRows() const = 0;
    // The charts; empty ones (no data) clear them. The PCR's chart (the damage across the wander
    // width, or the stress ratios) goes on a page of its own named pageTitle.
    virtual void setShareChart(const Chart& chart) = 0;
    virtual void setDamageCurve(const Chart& chart) = 0;
    virtual void setPcrChart(const Chart& chart, std::string_view pageTitle) = 0;

    // The aircraft the user picks from names (searchable); none when cancelled.
    virtual std::optional<size_t> pickAircraft(const std::vector<std::string>& names) = 0;
    // The file the user chooses to open; empty when cancelled. (The file to save into, the
    // clipboard's text set and the report printed are every modeless window's.)
    virtual std::string askOpenFile(std::string_view title, std::string_view filter) = 0;
    virtual std::string clipboardText() const = 0;
};

}  // namespace dunaro
