#pragma once
// The "Pavement Strength" window with real widgets: the aircraft, the strength code and gross
// weight fields with "Check", "Fleet" and "Stop", the progress and message lines, three pages
// ("Check" with the report and the chart, "ACN Table" or "ACR Table" with its weights, "Table"
// and the table, "Fleet" with the sortable fleet table), and "Copy", "Export CSV...", "Print...",
// "Save as PDF..." and "Close". It shows what the window logic sets through StrengthView and forwards the
// user's actions to the handlers connected with the on... functions. Modeless, beside the main
// window; the objectNames are the names in StrengthField, StrengthText and StrengthButton.
#include <functional>
#include <map>

#include "logic/ports/StrengthView.h"
#include "qt/QtModelessWindow.h"

class QLabel;
class QPainter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dunaro {

class QtCanvas;

using QtStrengthWindowBase = QtModelessWindow<StrengthView, StrengthButton>;

// Enter in the code or weight field is a click on "Check", in a field of the ACN table on "Table".
class QtStrengthWindow : public QtStrengthWindowBase {
    Q_OBJECT
public:
    explicit QtStrengthWindow(QWidget* parent = nullptr);

    // The chart changed its size and is to be drawn again.
    void onChartResized(Handler h) { chartResized_ = std::move(h); }
    QtCanvas& chartCanvas() { return *chart_; }

    // StrengthView
    std::string fieldText(StrengthField f) const override;
    void setFieldText(StrengthField f, std::string_view text) override;
    void setText(StrengthText t, std::string_view text) override;
    std::string text(StrengthText t) const override;
    void setEnabled(StrengthButton b, bool enabled) override;
    bool isEnabled(StrengthButton b) const override;
    Canvas& chart() override;
    void setTable(StrengthTable t, const TableContents& contents) override;
    std::vector<int> rowOrder(StrengthTable t) const override;
    StrengthPage page() const override;
    void showPage(StrengthPage p) override;
    void setClipboardText(std::string_view text) override;
    std::string askSaveFile(std::string_view title, std::string_view filter, std::string_view suggestedName) override;
    bool printReport(const PrintedReport& report, const std::string& pdfPath) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QTableWidget* table(StrengthTable t) const;
    // The report on one page: the title, the lines, the chart below them.
    void paintReport(QPainter& p, const QRect& page, const PrintedReport& report);

    std::map<StrengthField, QLineEdit*> fields_;
    QLabel* aircraft_;
    QLabel* weightUnits_[2];
    QLabel* message_;
    QLabel* verdict_;
    QLabel* progress_;
    QPlainTextEdit* report_;
    QtCanvas* chart_;
    QTabWidget* pages_;
    QTableWidget* curve_;
    QTableWidget* fleet_;
    Handler chartResized_;
};

}  // namespace dunaro
