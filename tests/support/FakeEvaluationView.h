#pragma once
// The "Pavement Evaluation" window without a display for the tests: it keeps what the logic sets,
// answers its dialogs, its picker and its file questions from a script, holds the clipboard and
// the rows a test selects, and records the reports printed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "logic/ports/EvaluationView.h"
#include "logic/report/ReportDocument.h"
#include "support/FakeModelessWindow.h"

namespace dunaro::testing {

class FakeEvaluationView : public FakeModelessWindow<EvaluationView> {
public:
    std::map<EvaluationField, std::string> fields;
    std::map<EvaluationField, bool> fieldEnabled;
    std::map<EvaluationChoice, std::vector<std::string>> choiceItems;
    std::map<EvaluationChoice, int> choices;
    std::map<EvaluationChoice, bool> choiceEnabled;
    std::map<EvaluationText, std::string> texts;
    std::map<EvaluationButton, bool> enabled;
    EvaluationTable traffic, results, layers;
    std::vector<ReportField> summary;
    std::vector<int> selected, selectedLayers;
    bool pcrShown = false;
    Chart shares, curve, pcr;
    std::string pcrPage;
    std::string pick;                  // the name the next pick takes; empty: cancelled
    std::vector<std::string> offered;  // the names the last picker offered
    std::string openPath;              // the answer to the next file to open; empty: cancelled

    std::string fieldText(EvaluationField f) const override { return fields.count(f) ? fields.at(f) : std::string(); }
    void setFieldText(EvaluationField f, std::string_view text) override { fields[f] = std::string(text); }
    void setFieldEnabled(EvaluationField f, bool on) override { fieldEnabled[f] = on; }
    void setChoices(EvaluationChoice c, const std::vector<std::string>& items) override { choiceItems[c] = items; }
    int choice(EvaluationChoice c) const override { return choices.count(c) ? choices.at(c) : 0; }
    void setChoice(EvaluationChoice c, int index) override { choices[c] = index; }
    void setChoiceEnabled(EvaluationChoice c, bool on) override { choiceEnabled[c] = on; }
    void setText(EvaluationText t, std::string_view text) override { texts[t] = std::string(text); }
    std::string text(EvaluationText t) const override { return texts.count(t) ? texts.at(t) : std::string(); }
    void setEnabled(EvaluationButton b, bool on) override { enabled[b] = on; }
    bool isEnabled(EvaluationButton b) const override { return enabled.count(b) && enabled.at(b); }
    void setTraffic(const EvaluationTable& t) override { traffic = t; }
    std::vector<int> selectedTrafficRows() const override { return selected; }
    void setResults(const EvaluationTable& t) override { results = t; }
    void setSummary(const std::vector<ReportField>& lines) override { summary = lines; }
    // The value of the summary's line labelled label; empty when there is none.
    std::string summaryLine(const std::string& label) const {
        for (const ReportField& l : summary)
            if (l.label == label) return l.value;
        return "";
    }
    void setPcrPavementShown(bool on) override { pcrShown = on; }
    void setLayers(const EvaluationTable& t) override { layers = t; }
    std::vector<int> selectedLayerRows() const override { return selectedLayers; }
    void setShareChart(const Chart& c) override { shares = c; }
    void setDamageCurve(const Chart& c) override { curve = c; }
    void setPcrChart(const Chart& c, std::string_view page) override {
        pcr = c;
        pcrPage = std::string(page);
    }
    std::optional<size_t> pickAircraft(const std::vector<std::string>& names) override {
        offered = names;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == pick) return i;
        return std::nullopt;
    }
    std::string askOpenFile(std::string_view t, std::string_view) override {
        fileQuestions.push_back(std::string(t));
        return openPath;
    }
    std::string clipboardText() const override { return clipboard; }
};

}  // namespace dunaro::testing
