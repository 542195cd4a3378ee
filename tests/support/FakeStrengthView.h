#pragma once
// The "Pavement Strength" window without a display for the tests: it keeps what the logic sets,
// answers its dialogs from a script, draws into a recording canvas, shows the rows of a table in
// an order the test sets (the user's sorting), and records the clipboard, the files asked for and
// the reports printed.
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "logic/ports/StrengthView.h"
#include "support/FakeModelessWindow.h"
#include "support/RecordingCanvas.h"

namespace dunaro::testing {

class FakeStrengthView : public FakeModelessWindow<StrengthView> {
public:
    RecordingCanvas canvas;
    std::string clipboard;
    std::map<StrengthField, std::string> fields;
    std::map<StrengthText, std::string> texts;
    std::map<StrengthButton, bool> enabled;
    std::map<StrengthTable, TableContents> tables;
    std::map<StrengthTable, std::vector<int>> order;  // as the user sorted; empty: as set
    StrengthPage shownPage = StrengthPage::Check;
    std::string savePath;  // the answer to the next file question; empty: cancelled
    std::vector<std::string> fileQuestions;
    std::vector<std::pair<PrintedReport, std::string>> printed;
    bool printSucceeds = true;

    std::string fieldText(StrengthField f) const override { return fields.count(f) ? fields.at(f) : std::string(); }
    void setFieldText(StrengthField f, std::string_view text) override { fields[f] = std::string(text); }
    void setText(StrengthText t, std::string_view text) override { texts[t] = std::string(text); }
    std::string text(StrengthText t) const override { return texts.count(t) ? texts.at(t) : std::string(); }
    void setEnabled(StrengthButton b, bool on) override { enabled[b] = on; }
    bool isEnabled(StrengthButton b) const override { return enabled.count(b) && enabled.at(b); }
    Canvas& chart() override { return canvas; }
    void setTable(StrengthTable t, const TableContents& contents) override {
        tables[t] = contents;
        order[t].clear();
    }
    std::vector<int> rowOrder(StrengthTable t) const override {
        if (order.count(t) && !order.at(t).empty()) return order.at(t);
        std::vector<int> rows(tables.count(t) ? tables.at(t).cells.size() : 0);
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    StrengthPage page() const override { return shownPage; }
    void showPage(StrengthPage p) override { shownPage = p; }
    void setClipboardText(std::string_view text) override { clipboard = std::string(text); }
    std::string askSaveFile(std::string_view t, std::string_view, std::string_view suggested) override {
        fileQuestions.push_back(std::string(t) + ": " + std::string(suggested));
        return savePath;
    }
    bool printReport(const PrintedReport& report, const std::string& pdfPath) override {
        printed.emplace_back(report, pdfPath);
        return printSucceeds;
    }
};

}  // namespace dunaro::testing
