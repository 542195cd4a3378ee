#pragma once
// The "Pavement Strength" window with real widgets: the aircraft, the strength code and gross
// weight fields with "Check", "Fleet" and "Stop", the progress and message lines, three pages
// ("Check" with the report and the chart, "ACN Table" or "ACR Table" with its weights, "Table"
// and the table, "Fleet" with the sortable fleet table), and "Copy", "Export CSV...", "Print...",
// "Save as PDF..." and "Close". It shows what the window logic sets through StrengthView and forwards the
// user's actions to the handlers connected with the on... functions. Modeless, beside the main
// window; the objectNames are the names in StrengthField, StrengthText and StrengthButton.
#include <QWidget>
#include <functional>
#include <map>

#include "logic/ports/StrengthView.h"
#include "qt/QtDialogs.h"

class QLabel;
class QPainter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dunaro {

class QtCanvas;

class QtStrengthWindow : public QWidget, public StrengthView {
    Q_OBJECT
public:
    explicit QtStrengthWindow(QWidget* parent = nullptr);

    using Handler = std::function<void()>;
    // A click on a button; Enter in the code or weight field is "Check", in a field of the ACN
    // table "Table".
    void onClick(StrengthButton b, Handler h) { clickHandlers_[b] = std::move(h); }
    // The window became the active one.
    void onActivate(Handler h) { activate_ = std::move(h); }
    // The window closes ("Close" or its close box).
    void onClose(Handler h) { close_ = std::move(h); }
    // The chart changed its size and is to be drawn again.
    void onChartResized(Handler h) { chartResized_ = std::move(h); }

    // Message boxes go to these dialogs (real Qt dialogs unless replaced).
    void setDialogs(Dialogs& d) { dialogs_ = &d; }
    QtCanvas& chartCanvas() { return *chart_; }

    // StrengthView
    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override;
    std::string inputBox(std::string_view prompt, std::string_view title) override;
    void setTitle(std::string_view text) override;
    void showWindow() override;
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
    void processEvents() override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPushButton* button(StrengthButton b, const char* name, const QString& caption);
    QTableWidget* table(StrengthTable t) const;
    // The report on one page: the title, the lines, the chart below them.
    void paintReport(QPainter& p, const QRect& page, const PrintedReport& report);

    std::map<StrengthField, QLineEdit*> fields_;
    std::map<StrengthButton, QPushButton*> buttons_;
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
    QtDialogs qtDialogs_{this};
    Dialogs* dialogs_ = &qtDialogs_;

    std::map<StrengthButton, Handler> clickHandlers_;
    Handler activate_, close_, chartResized_;
};

}  // namespace dunaro
