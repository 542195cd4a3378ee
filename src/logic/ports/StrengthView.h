#pragma once
// The "Pavement Strength" window as its logic sees it: the fields the user types into (the
// strength code, the gross weight, and the weights of the ACN table), the texts the logic sets
// (the aircraft, the unit of each weight field, a message line, the report of the check, the
// progress of a run and the caption of the table's page), the buttons it enables, the chart (a canvas), the ACN table and the fleet
// table (which the user may sort by any column), the page shown, the clipboard, a file name asked
// for, printing and the PDF, the dialogs, and "let pending events run". The desktop program
// implements it with widgets; the tests with a fake.
#include <string>
#include <string_view>
#include <vector>

#include "logic/ports/Canvas.h"
#include "logic/ports/ModelessWindowView.h"

namespace dunaro {

enum class StrengthField { txtCode, txtWeight, txtFrom, txtTo, txtStep };

enum class StrengthText {
    lblAircraft,    // the aircraft and where its data come from
    lblWeightUnit,  // the unit of the weight fields
    lblMessage,     // why the last command did nothing, or what it found beside the report
    lblVerdict,     // the verdict of the check, in a word or three
    txtReport,      // the check, one line each
    lblProgress,    // the progress of a run; empty when none runs
    tabCurve,       // the caption of the page of the table against gross weight: "ACN Table", "ACR Table"
};

enum class StrengthButton { cmdCheck, cmdTable, cmdFleet, cmdStop, cmdCopy, cmdExport, cmdPrint, cmdSavePdf };

enum class StrengthTable { grdCurve, grdFleet };

// The pages of the window: the check with its chart, the table against gross weight and the fleet
// table.
enum class StrengthPage { Check, Curve, Fleet };

// A table's texts with the value each cell sorts by (a NaN key sorts by the text).
struct TableContents {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> cells;
    std::vector<std::vector<double>> keys;
};

// What a printed report holds: a title, lines of text, and the chart below them.
struct PrintedReport {
    std::string title;
    std::vector<std::string> lines;
};

class StrengthView : public ModelessWindowView {
public:
    virtual std::string fieldText(StrengthField f) const = 0;
    virtual void setFieldText(StrengthField f, std::string_view text) = 0;
    virtual void setText(StrengthText t, std::string_view text) = 0;
    virtual std::string text(StrengthText t) const = 0;
    virtual void setEnabled(StrengthButton b, bool enabled) = 0;
    virtual bool isEnabled(StrengthButton b) const = 0;

    virtual Canvas& chart() = 0;
    // Fills a table; sorting by the user starts again from the rows in this order.
    virtual void setTable(StrengthTable t, const TableContents& contents) = 0;
    // The rows as the table shows them now, by their index in the contents last set.
    virtual std::vector<int> rowOrder(StrengthTable t) const = 0;
    virtual StrengthPage page() const = 0;
    virtual void showPage(StrengthPage p) = 0;

    virtual void setClipboardText(std::string_view text) = 0;
    // The file the user chooses to save into; empty when the user cancelled.
    virtual std::string askSaveFile(std::string_view title, std::string_view filter, std::string_view suggestedName) = 0;
    // Prints the report on one page with the chart: on a printer the user chooses (pdfPath empty;
    // false also when the user cancelled), or into the PDF file pdfPath. False when it failed.
    virtual bool printReport(const PrintedReport& report, const std::string& pdfPath) = 0;
};

}  // namespace dunaro
