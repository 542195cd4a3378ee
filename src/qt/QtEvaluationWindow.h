#pragma once
// The "Pavement Evaluation" window with real widgets: the pavement (rating, type; a PCN's
// thickness, CBR or k and flexural strength, or a PCR's layer table with its materials, subgrade
// (modulus, Poisson's ratio, or a CBR with its conversion shown), flexural strength and "Use the
// ACR reference pavement of the current aircraft" for a category; life, alpha factors, tire
// pressure category), the file with "Open...",
// "Save" and "Save As...", the traffic table (its weight, departures and growth edited in place)
// with "Add Aircraft...", "Remove", "Paste Rows", "Import CSV..." and "Export Traffic...",
// "Evaluate" and "Stop" with the progress and message lines, the code in large type with the
// result line, and the pages: the summary, the table of the aircraft (the critical one in bold),
// the chart of the damage shares, a PCR's chart of the damage across the wander or of the stress
// ratios (shown for a PCR only), and the critical aircraft's CDF against its gross weight; then
// "Export CSV...", "Save as PDF...", "Print..." and "Close". It shows what the window logic sets
// through EvaluationView and forwards the user's actions to the handlers connected with the on...
// functions. Modeless, beside the main window; the objectNames are the names of the port's enums.
#include <functional>
#include <map>

#include "logic/ports/EvaluationView.h"
#include "logic/report/ReportDocument.h"
#include "qt/QtModelessWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

namespace dunaro {

class QtChartView;

using QtEvaluationWindowBase = QtModelessWindow<EvaluationView, EvaluationButton>;

class QtEvaluationWindow : public QtEvaluationWindowBase {
    Q_OBJECT
public:
    explicit QtEvaluationWindow(QWidget* parent = nullptr);

    void onFieldEdited(std::function<void(EvaluationField)> h) { fieldEdited_ = std::move(h); }
    void onChoiceChanged(std::function<void(EvaluationChoice)> h) { choiceChanged_ = std::move(h); }
    void onTrafficEdited(std::function<void(int, TrafficColumn, const std::string&)> h) { trafficEdited_ = std::move(h); }
    void onLayerEdited(std::function<void(int, LayerColumn, const std::string&)> h) { layerEdited_ = std::move(h); }
    // Asked when the window is to close: false keeps it open.
    void onCloseRequested(std::function<bool()> h) { closeRequested_ = std::move(h); }

    // EvaluationView
    std::string fieldText(EvaluationField f) const override;
    void setFieldText(EvaluationField f, std::string_view text) override;
    void setFieldEnabled(EvaluationField f, bool enabled) override;
    void setChoices(EvaluationChoice c, const std::vector<std::string>& items) override;
    int choice(EvaluationChoice c) const override;
    void setChoice(EvaluationChoice c, int index) override;
    void setChoiceEnabled(EvaluationChoice c, bool enabled) override;
    void setText(EvaluationText t, std::string_view text) override;
    std::string text(EvaluationText t) const override;
    void setEnabled(EvaluationButton b, bool enabled) override;
    bool isEnabled(EvaluationButton b) const override;
    void setTraffic(const EvaluationTable& table) override;
    std::vector<int> selectedTrafficRows() const override;
    void setResults(const EvaluationTable& table) override;
    void setSummary(const std::vector<ReportField>& lines) override;
    void setPcrPavementShown(bool pcr) override;
    void setLayers(const EvaluationTable& table) override;
    std::vector<int> selectedLayerRows() const override;
    void setShareChart(const Chart& chart) override;
    void setDamageCurve(const Chart& chart) override;
    void setPcrChart(const Chart& chart, std::string_view pageTitle) override;
    std::optional<size_t> pickAircraft(const std::vector<std::string>& names) override;
    std::string askOpenFile(std::string_view title, std::string_view filter) override;
    std::string clipboardText() const override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::map<EvaluationField, QLineEdit*> fields_;
    std::map<EvaluationChoice, QComboBox*> choices_;
    std::map<EvaluationText, QLabel*> labels_;
    QTextBrowser* report_;
    QTableWidget* traffic_;
    QTableWidget* layers_;
    QTableWidget* results_;
    QTabWidget* pages_;
    QStackedWidget* pavementPages_;
    QtChartView* shares_;
    QtChartView* curve_;
    QtChartView* pcrChart_;
    bool settingTraffic_ = false;
    bool settingLayers_ = false;
    std::function<void(EvaluationField)> fieldEdited_;
    std::function<void(EvaluationChoice)> choiceChanged_;
    std::function<void(int, TrafficColumn, const std::string&)> trafficEdited_;
    std::function<void(int, LayerColumn, const std::string&)> layerEdited_;
    std::function<bool()> closeRequested_;
};

}  // namespace dunaro
